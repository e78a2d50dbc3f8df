/*
 * Describes the look-at-the-patient game's components to the reflection system, so that a template
 * can create them by name and fill in their members. Each chain pairs a string with a member
 * pointer: Field carries plain tuning values, Ref carries links to other objects. The strings are
 * lookup keys separate from the C++ identifiers, so renaming a member does not rename its key. One
 * method is registered by name as well, because a delayed call looks it up that way.
 */
#include "engine/core/methods.h"
#include "engine/reflect/reflect.h"
#include "minigames/lookcrazyone/look_crazy_one_minigame_manager.h"

namespace game {

// The member pointers are taken from outside the classes, so every member listed here has to stay
// accessible to this function.
void RegisterLookCrazyOneTypes() {
    using namespace lookcrazyone;
    engine::Reflect<BlindController>("BlindController")
        .Ref("_inputManager", &BlindController::_inputManager)
        .Field("_rotationMin", &BlindController::_rotationMin)
        .Field("_rotationMax", &BlindController::_rotationMax)
        .Field("_movementSpeed", &BlindController::_movementSpeed)
        .Ref("_cameraTransform", &BlindController::_cameraTransform)
        .Ref("_camera", &BlindController::_camera)
        .Ref("_blindsAnimator", &BlindController::_blindsAnimator)
        .Ref("_cameraAnimator", &BlindController::_cameraAnimator)
        .Field("_blindsMotionSpeed", &BlindController::_blindsMotionSpeed);
    using Bar = LookCrazyOne_FillerBarBehaviour;
    engine::Reflect<Bar>("LookCrazyOne_FillerBarBehaviour")
        .Field("_fillSpeed", &Bar::_fillSpeed)
        .Ref("_blindController", &Bar::_blindController)
        .Ref("_crazyController", &Bar::_crazyController)
        .Ref("_fillBar", &Bar::_fillBar);
    using Patient = LookCrazyOne_CrazyController;
    // The patient registers a link to the filler bar and the bar registers one to the patient, so
    // the links run both ways.
    engine::Reflect<Patient>("LookCrazyOne_CrazyController")
        .Field("_barFillTime", &Patient::_barFillTime)
        .Field("_alertTime", &Patient::_alertTime)
        .Ref("_animator", &Patient::_animator)
        .Ref("_blindController", &Patient::_blindController)
        .Ref("_redAlertImage", &Patient::_redAlertImage)
        .Ref("_particleSystem", &Patient::_particleSystem)
        .Field("_maxEmission", &Patient::_maxEmission)
        .Ref("_fillerBarBehaviour", &Patient::_fillerBarBehaviour);
    using Bystander = LookCrazyOneNormalPeopleController;
    engine::Reflect<Bystander>("LookCrazyOneNormalPeopleController")
        .Ref("_animator", &Bystander::_animator)
        .Ref("_gameplayManager", &Bystander::_gameplayManager)
        .Ref("_particleSystem", &Bystander::_particleSystem)
        .Ref("_blindController", &Bystander::_blindController)
        .Field("_maxEmission", &Bystander::_maxEmission);
    using Gameplay = LookCrazyOne_GameplayManager;
    engine::Reflect<Gameplay>("LookCrazyOne_GameplayManager")
        .Ref("_fillerBarBehaviour", &Gameplay::_fillerBarBehaviour)
        .Ref("_blindController", &Gameplay::_blindController)
        .Ref("_crazyPerson", &Gameplay::_crazyPerson)
        .Ref("_normalLeft", &Gameplay::_normalLeft)
        .Ref("_normalRight", &Gameplay::_normalRight);
    // Base names the parent type, so this is the one chain here that builds on another registered
    // class.
    engine::Reflect<LookCrazyOne_MinigameManager>("LookCrazyOne_MinigameManager")
        .Base<MiniGameManager>()
        .Ref("_miniGameCamera", &LookCrazyOne_MinigameManager::_miniGameCamera)
        .Ref("_miniGameCanvas", &LookCrazyOne_MinigameManager::_miniGameCanvas)
        .Ref("_gameplayManager", &LookCrazyOne_MinigameManager::_gameplayManager);
    // The patient's alert is started by name as a delayed call.
    static const bool methods = [] {
        // The string must match the name used by the delayed call exactly; the compiler cannot
        // check it.
        engine::RegisterMethod("FailureEffect", &Patient::FailureEffect);
        // The value is unused. Initialising a function-local static runs the lambda once, even if
        // the types are registered again.
        return true;
    }();
    (void)methods;
}

}  // namespace game
