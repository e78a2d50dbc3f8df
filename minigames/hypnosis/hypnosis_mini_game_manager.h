#pragma once
// The hypnosis game's manager: a level root per play, variant 0 the tutorial until the game has been
// finished once; it starts the root, hands its own camera to the root's shaker, and hands back with
// success 2 s after the root's end.
#include "engine/render/camera.h"
#include "minigames/framework/level_root_mini_game_manager.h"
#include "minigames/hypnosis/hypnosis.h"

namespace game {

class HypnosisMiniGameManager : public LevelRootMiniGameManager {
  public:
    // Authored.
    engine::Ref<engine::Camera> _camera;

    engine::Camera* MiniGameCamera() const override { return _camera.get(); }
    engine::Canvas* MiniGameCanvas() const override;

    void FinishGame();

  protected:
    const TutorialRule* Tutorial() const override { return &_tutorial; }
    void OnJustBeforeMiniGameActivated(int levelIndex) override { InstantiateLevelRoot(levelIndex); }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    TutorialRule _tutorial{FirstTimeKey(MiniGameTypes::Hypnosis), 1};
    bool _finished = false;
};

void RegisterHypnosisTypes();

}  // namespace game
