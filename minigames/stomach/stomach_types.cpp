/*
 * Makes the stomach game's components known by name to the reflection system and adds a check of
 * authored levels. RegisterStomachTypes registers the framework and physics types, then the game's
 * enum and components, and hangs CheckParchmentsAndSlots on the level type as its rule. The rule
 * reads raw authored fields by name, partly through TypeOf, and not live components, so the field
 * names in the checks and in the registrations have to agree.
 */
#include "minigames/stomach/stomach_types.h"

#include <string>
#include <variant>

#include "engine/physics/physics_types.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/framework_types.h"
#include "minigames/stomach/stomach_mini_game_manager.h"

namespace game {

namespace {
using stomach::ObjectType;

ObjectType TypeOf(const engine::AuthoredComponent* object) {
    // A missing object, a missing field and a value that is not an integer all end as
    // kDefaultType, a burger, the same type a component has when none is authored.
    const engine::Value* type = object ? object->Field("_objectType") : nullptr;
    const auto* value = type ? std::get_if<std::int64_t>(&type->data) : nullptr;
    return value ? static_cast<ObjectType>(*value) : stomach::ObjectBehaviour::kDefaultType;
}

// A level ends once every parchment has flown to its slot: it needs a parchment, and a slot for each.
void CheckParchmentsAndSlots(const engine::AuthoredComponent& level) {
    std::size_t parchments = 0;
    // Controller::Init makes the same count at run time, so the two must agree on what a parchment
    // is.
    for (engine::RefTarget object : level.Targets("_objectBehaviours"))
        if (TypeOf(level.Target(object).get()) == ObjectType::Parchment) ++parchments;
    if (parchments == 0) {
        level.Fault("_objectBehaviours", "a level without parchments has nothing to do and never ends");
        return;
    }
    const engine::Value* slots = level.Field("_lastTargetTransforms");
    const auto* list = slots ? std::get_if<std::vector<engine::Value>>(&slots->data) : nullptr;
    for (std::size_t slot = 0; slot < parchments; ++slot) {
        const engine::RefTarget* target =
            list && slot < list->size() ? std::get_if<engine::RefTarget>(&(*list)[slot].data) : nullptr;
        // A slot is missing when the list is absent or too short, or when its entry is no
        // reference or has a negative object index. Three parchments with two slots fail at slot
        // 2, since slots count from 0. The first gap ends the check, and slots beyond the
        // parchment count are not looked at.
        if (!target || target->object < 0) {
            level.Fault("_lastTargetTransforms", std::to_string(parchments) + " parchments need " +
                                                     std::to_string(parchments) + " slots; slot " +
                                                     std::to_string(slot) + " is missing");
            return;
        }
    }
}
}  // namespace

void RegisterStomachTypes() {
    using namespace stomach;
    RegisterMiniGameFrameworkTypes();
    engine::RegisterPhysicsTypes();
    // The names go by position: Burger is 0 and Parchment is 1, as in the enum, so both lists must
    // keep one order.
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
        .Ref("_particles", &StomachLevelManager::_particles)
        .Rule(CheckParchmentsAndSlots);
    engine::Reflect<StomachController>("StomachController")
        .Field("_stepSize", &StomachController::_stepSize)
        .Field("_dampRatio", &StomachController::_dampRatio);
    // The current level, the counters and the activation flag are left out of the authored fields:
    // Init sets them for each round.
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
