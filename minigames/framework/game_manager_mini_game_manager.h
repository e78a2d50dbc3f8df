#pragma once
// The base of the managers whose game lives in a manager object of its own inside the template (erase
// the fears, in-eye laser, tap on brain): the camera and canvas are authored on the manager, and the
// four flags are stored per instance, false unless the template sets them.
#include "core/flow/mini_game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game {

class GameManagerMiniGameManager : public MiniGameManager {
  public:
    // Authored.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    bool _hasFailScreen = false;
    bool _hideRestartButton = false;
    bool _hasOwnKeyCollectionImplementation = false;
    bool _hasOwnRestartSystem = false;

    engine::Camera* MiniGameCamera() const override { return _camera.get(); }
    engine::Canvas* MiniGameCanvas() const override { return _canvas.get(); }
    bool HasFailScreen() const override { return _hasFailScreen; }
    bool HideRestartButton() const override { return _hideRestartButton; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
};

}  // namespace game
