#pragma once
// The in-eye laser game as an inner mini-game: its camera and canvas are its own fields, its game is
// the template's InEyeManager, and the game's finish sequence returns through the static instance.
#include "core/flow/mini_game_manager.h"
#include "minigames/ineye/in_eye_manager.h"

namespace game {

class InEyeMiniGameManager : public MiniGameManager {
  public:
    // Authored.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<ineye::InEyeManager> _inEyeManager;
    bool _hasFailScreen = false;
    bool _hideRestartButton = false;
    bool _hasOwnKeyCollectionImplementation = false;
    bool _hasOwnRestartSystem = false;

    // The running in-eye game's manager; null before its first activation.
    static InEyeMiniGameManager* Instance();

    engine::Camera* MiniGameCamera() const override { return _camera.get(); }
    engine::Canvas* MiniGameCanvas() const override { return _canvas.get(); }
    bool HasFailScreen() const override { return _hasFailScreen; }
    bool HideRestartButton() const override { return _hideRestartButton; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

    ineye::InEyeManager* Game() const { return _inEyeManager.get(); }

  protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace game
