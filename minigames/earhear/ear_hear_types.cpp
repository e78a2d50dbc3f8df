/*
 * Registers the ear-hear components under string names, so that templates can name them and fill
 * in their members. The framework's mini-game types and the physics types go in first, then the
 * maze pieces, the character's parts, the level, the controller and the manager. Each chain pairs
 * a name with a member pointer: Ref for links to other objects, Field for values such as speeds,
 * flags and ids. A collectible's collected flag and a button's running wait are not registered, so
 * they start from their initialisers.
 */
#include "minigames/earhear/ear_hear_types.h"

#include "engine/physics/physics_types.h"
#include "engine/reflect/reflect.h"
#include "minigames/earhear/ear_hear_mini_game_manager.h"
#include "minigames/framework/framework_types.h"

namespace game {

void RegisterEarHearTypes() {
    using namespace earhear;
    RegisterMiniGameFrameworkTypes();
    engine::RegisterPhysicsTypes();
    engine::Reflect<CollectibleTrigger>("CollectibleTrigger")
        .Ref("_collectible", &CollectibleTrigger::_collectible);
    engine::Reflect<Collectible>("Collectible")
        .Ref("_collectibleTrigger", &Collectible::_collectibleTrigger)
        .Ref("_waveParticle", &Collectible::_waveParticle)
        .Ref("_collectibleAnimator", &Collectible::_collectibleAnimator)
        .Field("_collectibleId", &Collectible::_collectibleId);
    // The authored _isOpen is the door's starting state: Door::Start sets the blocker from it, and
    // Open and Close change it afterwards.
    engine::Reflect<Door>("Door")
        .Ref("_doorAnimator", &Door::_doorAnimator)
        .Ref("_blocker", &Door::_blocker)
        .Field("_isOpen", &Door::_isOpen);
    engine::Reflect<DoorButton>("DoorButton")
        .Ref("_animator", &DoorButton::_animator)
        .Ref("_doorsWillOpen", &DoorButton::_doorsWillOpen)
        .Ref("_doorsWillClose", &DoorButton::_doorsWillClose)
        .Field("_clickWaitDuration", &DoorButton::_clickWaitDuration);
    engine::Reflect<ExitDoor>("ExitDoor")
        .Ref("_doorAnimator", &ExitDoor::_doorAnimator)
        .Ref("_exitTrigger", &ExitDoor::_exitTrigger)
        .Ref("_blocker", &ExitDoor::_blocker);
    // This type and the next two have no authored members, but they need a name so that a template
    // can put them on an object. PlayerTrigger recognises the exit by finding an ExitTrigger on
    // what it touched.
    engine::Reflect<ExitTrigger>("ExitTrigger");
    engine::Reflect<SoundwaveSource>("SoundwaveSource");
    engine::Reflect<PlayerTrigger>("PlayerTrigger");
    engine::Reflect<earhear::AnimationController>("EarHear.AnimationController")
        .Ref("_characterAnimator", &earhear::AnimationController::_characterAnimator);
    // The CharacterController and AnimationController links may stay empty, since
    // PlayerController::Control_Enabled fills them in. The input axes are left out because the
    // player controller writes them before each movement step.
    engine::Reflect<MovementController>("EarHear.MovementController")
        .Field("_moveSpeed", &MovementController::_moveSpeed)
        .Field("_turnSmoothTime", &MovementController::_turnSmoothTime)
        .Field("_minControlSpeed", &MovementController::_minControlSpeed)
        .Field("_gravityOn", &MovementController::_gravityOn)
        .Field("_gravity", &MovementController::_gravity)
        .Ref("CharacterController", &MovementController::CharacterController)
        .Ref("AnimationController", &MovementController::AnimationController);
    engine::Reflect<earhear::PlayerController>("EarHear.PlayerController")
        .Ref("_movementController", &earhear::PlayerController::_movementController)
        .Ref("_animationController", &earhear::PlayerController::_animationController)
        .Ref("_joystick", &earhear::PlayerController::_joystick);
    engine::Reflect<Level>("EarHear.Level")
        .Ref("_playerController", &Level::_playerController)
        .Ref("_collectibles", &Level::_collectibles)
        .Ref("_exitDoor", &Level::_exitDoor)
        .Rule([](const engine::AuthoredComponent& level) {
            RequireOne(level, "_collectibles", "collectibles");
        });
    engine::Reflect<Controller>("EarHear.Controller")
        .Ref("_gameCamera", &Controller::_gameCamera)
        .Ref("_gameCanvas", &Controller::_gameCanvas)
        .Ref("_joystick", &Controller::_joystick)
        .Ref("_cameraAnimator", &Controller::_cameraAnimator)
        .Ref("_uiWavesAnimator", &Controller::_uiWavesAnimator)
        .Field("_levels", &Controller::_levels);
    engine::Reflect<EarHearMiniGameManager>("EarHearMiniGameManager")
        .Base<MiniGameManager>()
        .Ref("_controller", &EarHearMiniGameManager::_controller);
}

}  // namespace game
