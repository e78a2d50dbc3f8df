#pragma once
// The stomach game as an inner mini-game: the template's controller plays the level and the manager
// hands back with success half a second after the controller's end.
#include "core/flow/mini_game_manager.h"
#include "minigames/stomach/stomach.h"

namespace game {

class StomachMiniGameManager : public MiniGameManager {
  public:
    static constexpr float kReturnDelay = 0.5f;

    // Authored.
    engine::Ref<stomach::Controller> _controller;

    engine::Camera* MiniGameCamera() const override;
    engine::Canvas* MiniGameCanvas() const override;
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    stomach::Controller* Controller() const { return _controller.get(); }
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
