#include "minigames/stomach/stomach_types.h"

#include "engine/physics/physics_types.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/framework_types.h"
#include "minigames/stomach/stomach_mini_game_manager.h"

namespace game {

void RegisterStomachTypes() {
    using namespace stomach;
    RegisterMiniGameFrameworkTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterEnum<stomach::ObjectType>("StomachObjectType", {"Burger", "Parchment"});
    engine::Reflect<ObjectBehaviour>("Stomach.ObjectBehaviour")
        .Ref("_rb", &ObjectBehaviour::_rb)
        .Ref("_collider", &ObjectBehaviour::_collider)
        .Field("_objectType", &ObjectBehaviour::_objectType)
        .Ref("_animator", &ObjectBehaviour::_animator)
        .Field("_scaleFactor", &ObjectBehaviour::_scaleFactor)
        .Field("_tweenTime", &ObjectBehaviour::_tweenTime);
    engine::Reflect<StomachLevelManager>("StomachLevelManager")
        .Ref("_objectBehaviours", &StomachLevelManager::_objectBehaviours)
        .Ref("_shortTargetTransforms", &StomachLevelManager::_shortTargetTransforms)
        .Ref("_longTargetTransforms", &StomachLevelManager::_longTargetTransforms)
        .Ref("_lastTargetTransforms", &StomachLevelManager::_lastTargetTransforms)
        .Ref("_indicators", &StomachLevelManager::_indicators)
        .Ref("_particles", &StomachLevelManager::_particles);
    engine::Reflect<StomachController>("StomachController")
        .Field("_stepSize", &StomachController::_stepSize)
        .Field("_dampRatio", &StomachController::_dampRatio);
    engine::Reflect<Controller>("Stomach.Controller")
        .Ref("_gameCamera", &Controller::_gameCamera)
        .Ref("_gameCanvas", &Controller::_gameCanvas)
        .Ref("_input", &Controller::_input)
        .Ref("_inputHandler", &Controller::_inputHandler)
        .Ref("_stomachController", &Controller::_stomachController)
        .Ref("_tutorialHand", &Controller::_tutorialHand)
        .Ref("_camAnimator", &Controller::_camAnimator)
        .Ref("_messageAnimators", &Controller::_messageAnimators)
        .Field("_startAnimDelay", &Controller::_startAnimDelay)
        .Field("_finishAnimDelay", &Controller::_finishAnimDelay)
        .Field("_lastTargetTweenTime", &Controller::_lastTargetTweenTime)
        .Field("_targetTweenTime", &Controller::_targetTweenTime)
        .Field("_scaleFactor", &Controller::_scaleFactor)
        .Ref("_levels", &Controller::_levels);
    engine::Reflect<StomachMiniGameManager>("StomachMiniGameManager")
        .Base<MiniGameManager>()
        .Ref("_controller", &StomachMiniGameManager::_controller);
}

}  // namespace game
