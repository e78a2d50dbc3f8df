#pragma once
// The empty mini-game from which a new one is started: it supplies its authored camera and canvas,
// has no fail screen, no own key collection or restart, and does nothing in its phase hooks.
#include "core/flow/mini_game_manager.h"

namespace game {

class TemplateMiniGameManager : public MiniGameManager {
  public:
    // Authored.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;

    engine::Camera* MiniGameCamera() const override { return _camera.get(); }
    engine::Canvas* MiniGameCanvas() const override { return _canvas.get(); }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

  protected:
    void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace game
