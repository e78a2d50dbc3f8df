#pragma once
// The ear-hear game in its template: the chosen level variant placed under the controller, the
// character given control a second after the start, the collectibles counted towards opening the
// exit, and the finish (camera outro, the character's finish, `OnFinish` one second later).
#include <vector>

#include "core/input/modular_dynamic_joystick.h"
#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "minigames/earhear/maze.h"
#include "minigames/earhear/player.h"

namespace game::earhear {

class Level : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<earhear::PlayerController> _playerController;
    std::vector<engine::Ref<Collectible>> _collectibles;
    engine::Ref<earhear::ExitDoor> _exitDoor;

    earhear::PlayerController* PlayerController() const { return _playerController.get(); }
    const std::vector<engine::Ref<Collectible>>& Collectibles() const { return _collectibles; }
    earhear::ExitDoor* ExitDoor() const { return _exitDoor.get(); }
};

class Controller : public engine::Behaviour {
  public:
    static constexpr float kControlDelay = 1;
    static constexpr float kFinishDelay = 1;

    // Authored.
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Canvas> _gameCanvas;
    engine::Ref<ModularDynamicJoystick> _joystick;
    engine::Ref<engine::Animator> _cameraAnimator;
    engine::Ref<engine::Animator> _uiWavesAnimator;
    std::vector<engine::AssetReference> _levels;

    engine::Event<> OnFinish;

    static Controller* Instance();

    engine::Camera* GameCamera() const { return _gameCamera.get(); }
    engine::Canvas* GameCanvas() const { return _gameCanvas.get(); }
    ModularDynamicJoystick* Joystick() const { return _joystick.get(); }
    Level* CurrentLevel() const { return _currentLevel.get(); }
    int CollectedCount() const { return _collectedCounter; }
    int TotalCount() const { return _totalCollectibleCount; }
    bool IsFinished() const { return _gameFinished; }

    // Places the level variant of `levelIndex`; false (logged) when none could be placed.
    bool Init(int levelIndex);
    void OnCollectibleCollected(Collectible& collected);
    void OnDoorButtonClicked();
    void FinishGame();

  private:
    engine::Ref<Level> _currentLevel;
    engine::Ref<earhear::PlayerController> _playerController;
    bool _gameFinished = false;
    int _totalCollectibleCount = 0;
    int _collectedCounter = 0;
};

}  // namespace game::earhear
