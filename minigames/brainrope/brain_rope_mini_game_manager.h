#pragma once
// The rope game as an inner mini-game: one level root per play with the tutorial rule (variant 0 is
// the tutorial until the game's first finish), the manager's own camera given to the root; at the end
// the camera's finish trigger after 1 s and the hand-back with success at 2 s.
#include "minigames/brainrope/sinaps.h"
#include "minigames/framework/level_root_mini_game_manager.h"

namespace game {

class BrainRopeMiniGameManager : public LevelRootMiniGameManager {
  public:
    static constexpr float kCameraTriggerDelay = 1;
    static constexpr float kFinishDelay = 2;

    // Authored.
    engine::Ref<engine::Camera> _camera;

    engine::Camera* MiniGameCamera() const override { return _camera.get(); }
    engine::Canvas* MiniGameCanvas() const override;
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    brainrope::MasterController* Root() const { return MasterController<brainrope::MasterController>(); }
    void FinishGame();

  protected:
    const TutorialRule* Tutorial() const override { return &_tutorial; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override {
        InstantiateLevelRoot(minigameLevelIndex);
    }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    TutorialRule _tutorial{FirstTimeKey(MiniGameTypes::BrainRope), 1};
    bool _finished = false;
};

}  // namespace game
