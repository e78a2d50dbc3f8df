#pragma once
// The heart-puzzle magnifier game as an inner mini-game: one level root per play, level index i plays
// levels[i mod n]; 1.5 s after the root's end it hands back to the dialogue with success.
#include "minigames/framework/level_root_mini_game_manager.h"
#include "minigames/heartpuzzle/poi.h"

namespace game {

class HeartPuzzleMiniGameManager : public LevelRootMiniGameManager {
  public:
    static constexpr float kFinishDelay = 1.5f;

    engine::Camera* MiniGameCamera() const override;
    engine::Canvas* MiniGameCanvas() const override;
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    heartpuzzle::MasterController* Root() const { return MasterController<heartpuzzle::MasterController>(); }
    void FinishMiniGameWithDelay();

  protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace game
