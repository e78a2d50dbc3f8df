/*
 * Tells the engine which fields of the heart puzzle's components can be authored and which of
 * their methods can be called by name. RegisterHeartPuzzleTypes is the one way in: framework and
 * physics types go first, then the methods, then the components with their bases. The strings are
 * the names authored data uses, so a member renamed in C++ has to keep its string.
 */
#include "minigames/heartpuzzle/heart_puzzle_types.h"

#include "engine/core/methods.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/reflect.h"
#include "engine/render/renderer.h"
#include "minigames/framework/framework_types.h"
#include "minigames/heartpuzzle/heart_puzzle_helpers.h"
#include "minigames/heartpuzzle/heart_puzzle_mini_game_manager.h"
#include "minigames/heartpuzzle/magnifier_controller.h"
#include "minigames/heartpuzzle/poi.h"

namespace game {

namespace {
using namespace heartpuzzle;

void RegisterMethods() {
    // The static's initialiser runs once per process, so a second call adds no method twice. It
    // guards the methods alone; the Reflect calls further down run on each call.
    static const bool registered = [] {
        engine::RegisterMethod("Initialize", &POIMaster::Initialize);
        engine::RegisterMethod("InitPois", &POIMaster::InitPois);
        engine::RegisterMethod("Initialize", &MagnifierBehaviour::Initialize);
        engine::RegisterMethod("Dispose", &MagnifierBehaviour::Dispose);
        engine::RegisterMethod("Initialize", &MagnifierController::Initialize);
        engine::RegisterMethod("Dispose", &MagnifierController::Dispose);
        engine::RegisterMethod("Activate", &HeartPuzzleCameraFollower::Activate);
        engine::RegisterMethod("Deactivate", &HeartPuzzleCameraFollower::Deactivate);
        engine::RegisterMethod("Reset", &HeartPuzzleCameraFollower::Reset);
        engine::RegisterMethod("FadeOutAll", &SpriteFadeOutter::FadeOutAll);
        return true;
    }();
    (void)registered;
}
}  // namespace

void RegisterHeartPuzzleTypes() {
    RegisterMiniGameFrameworkTypes();
    engine::RegisterPhysicsTypes();
    RegisterMethods();
    engine::Reflect<engine::SpriteRenderer>("SpriteRenderer").Field("color", &engine::SpriteRenderer::color);
    engine::Reflect<PointOfInterest>("PointOfInterest")
        .Ref("tick", &PointOfInterest::tick)
        .Ref("smallOne", &PointOfInterest::smallOne);
    // requestedTimeForCollection divides the dwell timer, so an authored value has to stay above
    // 0.
    engine::Reflect<MagnifierBehaviour>("MagnifierBehaviour")
        .Ref("_spriteRenderer", &MagnifierBehaviour::_spriteRenderer)
        .Ref("_animator", &MagnifierBehaviour::_animator)
        .Field("requestedTimeForCollection", &MagnifierBehaviour::requestedTimeForCollection);
    // The rule asks for a point because the end is tested only after a collection: with an empty
    // list that test is never reached and the level could not finish.
    engine::Reflect<POIMaster>("POIMaster")
        .Ref("_pois", &POIMaster::_pois)
        .Rule([](const engine::AuthoredComponent& level) { RequireOne(level, "_pois", "points to find"); })
        .Ref("collector", &POIMaster::collector);
    // Registered from the inside out: RotationValue is made of two Limit3, and MagnifierController
    // holds a RotationValue.
    engine::Reflect<Limit3>("Limit3").Field("x", &Limit3::x).Field("y", &Limit3::y).Field("z", &Limit3::z);
    engine::Reflect<RotationValue>("RotationValue")
        .Field("Max", &RotationValue::Max)
        .Field("Min", &RotationValue::Min);
    engine::Reflect<MagnifierController>("MagnifierController")
        .Base<DragFollowController>()
        .Ref("_magnifierPivot", &MagnifierController::_magnifierPivot)
        .Field("_rotationValue", &MagnifierController::_rotationValue);
    // The list carries no numbers, so the names have to stand in the order of the enum's values:
    // Rigid 0, Lerp 1, Slerp 2.
    engine::RegisterEnum<FollowType>("FollowType", {"Rigid", "Lerp", "Slerp"});
    engine::Reflect<HeartPuzzleCameraFollower>("HeartPuzzleCameraFollower")
        .Ref("TargetToFollow", &HeartPuzzleCameraFollower::TargetToFollow)
        .Field("FollowOffset", &HeartPuzzleCameraFollower::FollowOffset)
        .Field("FollowSpeed", &HeartPuzzleCameraFollower::FollowSpeed)
        .Field("FollowMethod", &HeartPuzzleCameraFollower::FollowMethod)
        .Ref("_initialTransform", &HeartPuzzleCameraFollower::_initialTransform)
        .Ref("_animator", &HeartPuzzleCameraFollower::_animator)
        .Field("_xMin", &HeartPuzzleCameraFollower::_xMin)
        .Field("_xMax", &HeartPuzzleCameraFollower::_xMax)
        .Field("_yMin", &HeartPuzzleCameraFollower::_yMin)
        .Field("_yMax", &HeartPuzzleCameraFollower::_yMax);
    engine::Reflect<SpriteFadeOutter>("SpriteFadeOutter").Ref("sprites", &SpriteFadeOutter::sprites);
    // The prefix tells this root from the class of the same name in the hypnosis game.
    engine::Reflect<heartpuzzle::MasterController>("HeartPuzzle.MasterController")
        .Base<MasterControllerBase>()
        .Ref("_poiMaster", &heartpuzzle::MasterController::_poiMaster)
        .Ref("camera", &heartpuzzle::MasterController::camera)
        .Ref("canvas", &heartpuzzle::MasterController::canvas);
    engine::Reflect<HeartPuzzleMiniGameManager>("HeartPuzzleMiniGameManager")
        .Base<LevelRootMiniGameManager>();
}

}  // namespace game
