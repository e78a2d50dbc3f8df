/*
 * Makes the rope game usable from authored level templates. It registers the framework, physics
 * and rope types first, then the methods that templates call by name, then the game's own
 * components with their authored fields, and last the manager that runs them.
 */
#include "minigames/brainrope/brain_rope_types.h"

#include "engine/core/methods.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/reflect.h"
#include "engine/rope/rope_types.h"
#include "minigames/brainrope/brain_rope_mini_game_manager.h"
#include "minigames/framework/framework_types.h"

namespace game {

void RegisterBrainRopeTypes() {
    using namespace brainrope;
    RegisterMiniGameFrameworkTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRopeTypes();
    // The initializer of a local static runs once, so calling this function again does not
    // register the methods again. The type registrations below are outside it and run on each
    // call.
    static const bool methods = [] {
        engine::RegisterMethod("Initialize", &MasterOfSinaps::Initialize);
        engine::RegisterMethod("OpenAllSinaps", &MasterOfSinaps::OpenAllSinaps);
        engine::RegisterMethod("InitializeTutorial", &TutorialBehaviour::InitializeTutorial);
        return true;
    }();
    (void)methods;
    // The registered name carries a prefix that the C++ class name lacks, and templates must use
    // the prefixed form. TutorialBehaviour below follows the same pattern.
    engine::Reflect<brainrope::MasterController>("BrainRope.MasterController")
        .Base<MasterControllerBase>()
        .Ref("_canvas", &brainrope::MasterController::_canvas)
        .Ref("camera", &brainrope::MasterController::camera);
    engine::Reflect<ElectricityEffect>("ElectricityEffect")
        .Ref("rope", &ElectricityEffect::rope)
        .Ref("particleTransform", &ElectricityEffect::particleTransform)
        .Ref("_particle", &ElectricityEffect::_particle)
        .Field("travelTime", &ElectricityEffect::travelTime)
        .Field("travelDelay", &ElectricityEffect::travelDelay)
        .Ref("_bigSnaps", &ElectricityEffect::_bigSnaps)
        .Ref("_smallSinaps", &ElectricityEffect::_smallSinaps);
    // Only the members added by this class are listed; what it takes from DragFollowController
    // comes through Base.
    engine::Reflect<SinapsController>("SinapsController")
        .Base<DragFollowController>()
        .Field("id", &SinapsController::id)
        .Ref("_effect", &SinapsController::_effect);
    // raycastForID ties three components together. For a pole with 3, the controller needs id 3 to
    // be grabbed by it, and the snap area needs requestedID 3 to accept it.
    engine::Reflect<PoleRaycastingCollider>("PoleRaycastingCollider")
        .Field("raycastForID", &PoleRaycastingCollider::raycastForID)
        .Ref("sinapsController", &PoleRaycastingCollider::sinapsController);
    engine::Reflect<SinapSnapArea>("SinapSnapArea")
        .Field("requestedID", &SinapSnapArea::requestedID)
        .Ref("_snapPoint", &SinapSnapArea::_snapPoint);
    engine::Reflect<MasterOfSinaps>("MasterOfSinaps")
        .Ref("_masterController", &MasterOfSinaps::_masterController)
        .Ref("_revealer", &MasterOfSinaps::_revealer)
        .Ref("sinapses", &MasterOfSinaps::sinapses)
        .Rule([](const engine::AuthoredComponent& level) { RequireOne(level, "sinapses", "synapses"); });
    engine::Reflect<TutorialCircle>("TutorialCircle").Field("isDeactivated", &TutorialCircle::isDeactivated);
    engine::Reflect<TutorialBehaviour>("BrainRope.TutorialBehaviour")
        .Ref("_tutorialSinaps", &TutorialBehaviour::_tutorialSinaps)
        .Ref("_inputHandler", &TutorialBehaviour::_inputHandler)
        .Field("dragThreshold", &TutorialBehaviour::dragThreshold)
        .Ref("_nonTutorialGame", &TutorialBehaviour::_nonTutorialGame)
        .Ref("_circle", &TutorialBehaviour::_circle)
        .Ref("_targetCircle", &TutorialBehaviour::_targetCircle)
        .Ref("_hand", &TutorialBehaviour::_hand);
    engine::Reflect<BrainRopeMiniGameManager>("BrainRopeMiniGameManager")
        .Base<LevelRootMiniGameManager>()
        .Ref("_camera", &BrainRopeMiniGameManager::_camera);
}

}  // namespace game
