#pragma once
// The ear-hear game as an inner mini-game (restart button hidden): the template's controller plays
// the level and the manager hands back with success as soon as the controller finishes.
#include "core/flow/mini_game_manager.h"
#include "minigames/earhear/ear_hear_controller.h"

namespace game {

class EarHearMiniGameManager : public MiniGameManager {
  public:
    // Authored.
    engine::Ref<earhear::Controller> _controller;

    engine::Camera* MiniGameCamera() const override;
    engine::Canvas* MiniGameCanvas() const override;
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    earhear::Controller* Controller() const { return _controller.get(); }
    void FinishFromController();

  protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    int _levelIndex = 0;
};

}  // namespace game
