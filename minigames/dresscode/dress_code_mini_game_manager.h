#pragma once
// The dress-code game's manager: a level root per play (index modulo the variants), started after
// activation; it hands back with success 0.75 s after the root's end.
#include "minigames/dresscode/dress_code.h"
#include "minigames/framework/level_root_mini_game_manager.h"

namespace game {

class DressCodeMiniGameManager : public LevelRootMiniGameManager {
  public:
    engine::Camera* MiniGameCamera() const override;
    engine::Canvas* MiniGameCanvas() const override;

    void FinishGame();

  protected:
    void OnJustBeforeMiniGameActivated(int levelIndex) override { InstantiateLevelRoot(levelIndex); }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    bool _finished = false;
};

void RegisterDressCodeTypes();

}  // namespace game
