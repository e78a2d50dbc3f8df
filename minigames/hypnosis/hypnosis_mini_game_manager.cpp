/*
 * Ties the hypnosis level root to the mini-game framework and registers the game's types by name.
 * Activation starts the root, lends its shaker the manager's camera and listens for the root's end
 * event. That event leads to FinishGame, which records the completion and returns to the main
 * world. The registration function binds strings to C++ members, so those strings, not the C++
 * names, are what level templates depend on.
 */
#include "minigames/hypnosis/hypnosis_mini_game_manager.h"

#include "engine/core/methods.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/inner_game.h"

namespace game {

// The canvas belongs to the level root, not to this manager, so the result is null while there is
// no root as well as when the root has no canvas set.
engine::Canvas* HypnosisMiniGameManager::MiniGameCanvas() const {
    const auto* root = MasterController<hypnosis::MasterController>();
    return root ? root->_canvas.get() : nullptr;
}

void HypnosisMiniGameManager::OnJustAfterMiniGameActivated() {
    auto* root = RootToStart<hypnosis::MasterController>();
    if (!root) return;
    root->StartGame();
    // The shaker's camera is not among its reflected fields, because the camera lives on this
    // manager; it is handed over here. A root without a shaker simply plays without one.
    if (hypnosis::CameraShaker* shaker = root->Shaker()) shaker->SetCameraToShake(_camera.get());
    // Added after StartGame, so FinishGame relies on the end event being raised later than that
    // call.
    root->OnGameEnd.AddListener(this, &HypnosisMiniGameManager::FinishGame);
}

void HypnosisMiniGameManager::FinishGame() {
    if (_finished) return;  // one hand-back per play
    // Set before the calls below, so that a second end event stops at the check above even if it
    // arrives while they run.
    _finished = true;
    // Tutorial() hands out the same rule whose key is marked here, so this mark is what ends the
    // preference for the tutorial variant.
    MarkFirstTimeFinished(_tutorial.firstTimeKey);
    ReturnToMainWorld(*this, true, 2);
}

// Field entries bind plain values and Ref entries bind references to other objects. Running state
// such as the fill value, the timers and the subscriptions is left out and starts from its C++
// initialisers.
void RegisterHypnosisTypes() {
    using namespace hypnosis;
    engine::Reflect<GreenCircleInfo>("GreenCircleInfo")
        .Field("rot", &GreenCircleInfo::rot)
        .Field("minZ", &GreenCircleInfo::minZ)
        .Field("maxZ", &GreenCircleInfo::maxZ);
    using C = CircleUIController;
    engine::Reflect<C>("CircleUIController")
        .Ref("_needleAnimator", &C::_needleAnimator)
        .Ref("_characterAnimator", &C::_characterAnimator)
        .Ref("_needleTransform", &C::_needleTransform)
        .Ref("greenCircleImage", &C::greenCircleImage)
        .Ref("greenCircleTransform", &C::greenCircleTransform)
        .Ref("darkGreenCircle", &C::darkGreenCircle)
        .Field("infos", &C::infos)
        .Field("fillMultiplier", &C::fillMultiplier)
        .Field("maxFill", &C::maxFill)
        .Field("minFill", &C::minFill);
    engine::Reflect<Pendulum>("Pendulum")
        .Field("_angle", &Pendulum::_angle)
        .Field("_speed", &Pendulum::_speed);
    using P = PendulumBehaviourController;
    engine::Reflect<P>("PendulumBehaviourController")
        .Ref("_pendulumForManipulate", &P::_pendulumForManipulate)
        .Field("stopPendulumInSecs", &P::stopPendulumInSecs)
        .Field("maxAngle", &P::maxAngle)
        .Field("minAngle", &P::minAngle);
    // The prefix is part of the registered name. The tutorial and the master controller of this
    // game are registered in the same form.
    engine::Reflect<PlayerController>("Hypnosis.PlayerController")
        .Ref("_inputHandler", &PlayerController::_inputHandler);
    using T = TutorialBehaviour;
    engine::Reflect<T>("Hypnosis.TutorialBehaviour")
        .Ref("_circleUIController", &T::_circleUIController)
        .Ref("_circleAnimator", &T::_circleAnimator)
        .Field("targetTimeScale", &T::targetTimeScale)
        .Field("useTimeScale", &T::useTimeScale)
        .Ref("bigTutText", &T::bigTutText)
        .Ref("smallTutText", &T::smallTutText);
    engine::Reflect<ParticleBehaviour>("ParticleBehaviour")
        .Ref("startPos", &ParticleBehaviour::startPos)
        .Ref("endPos", &ParticleBehaviour::endPos)
        .Ref("particle", &ParticleBehaviour::particle)
        .Field("moveTime", &ParticleBehaviour::moveTime)
        .Field("delay", &ParticleBehaviour::delay);
    engine::Reflect<CameraShaker>("CameraShaker")
        .Field("shakeIntensity", &CameraShaker::shakeIntensity)
        .Field("shakeHalfTime", &CameraShaker::shakeHalfTime);
    engine::Reflect<SimplePosTweener>("SimplePosTweener")
        .Field("_startPos", &SimplePosTweener::_startPos)
        .Field("_finalPos", &SimplePosTweener::_finalPos);
    using H = HypnosisController;
    // _particleBehaviours is bound with Ref although it is a vector, because its elements are
    // references to components and not values.
    engine::Reflect<H>("HypnosisController")
        .Ref("_revealer", &H::_revealer)
        .Ref("_particleBehaviours", &H::_particleBehaviours)
        .Ref("_tutorial", &H::_tutorial)
        .Ref("_pendulumBehaviourController", &H::_pendulumBehaviourController)
        .Ref("_circleUIController", &H::_circleUIController)
        .Ref("_playerController", &H::_playerController)
        .Ref("_shaker", &H::_shaker)
        .Field("requiredStepsForCompleteHypnosis", &H::requiredStepsForCompleteHypnosis);
    // Only the fields this class adds are listed; the inherited part is covered by naming the
    // base.
    engine::Reflect<MasterController>("Hypnosis.MasterController")
        .Base<MasterControllerBase>()
        .Ref("_hypnosisController", &MasterController::_hypnosisController)
        .Ref("_cameraShaker", &MasterController::_cameraShaker)
        .Ref("_canvas", &MasterController::_canvas);
    engine::Reflect<HypnosisMiniGameManager>("HypnosisMiniGameManager")
        .Base<LevelRootMiniGameManager>()
        .Ref("_camera", &HypnosisMiniGameManager::_camera);
    // What the level templates' start lists call.
    static const bool methods = [] {
        // The initialiser of a function-local static runs once, so a repeated call of
        // RegisterHypnosisTypes adds no second set of methods. Several types share the name
        // Initialize; the class in the member pointer is what differs between those entries.
        engine::RegisterMethod("Initialize", &HypnosisController::Initialize);
        engine::RegisterMethod("Initialize", &CircleUIController::Initialize);
        engine::RegisterMethod("Dispose", &CircleUIController::Dispose);
        // The string is the name the start lists use, so it cannot be respelled here alone.
        engine::RegisterMethod("Initilalize", &PlayerController::Initilalize);
        engine::RegisterMethod("DisableForSeconds", &PlayerController::DisableForSeconds);
        engine::RegisterMethod("Initialize", &PendulumBehaviourController::Initialize);
        engine::RegisterMethod("Initialize", &Pendulum::Initialize);
        engine::RegisterMethod("ResetTimer", &Pendulum::ResetTimer);
        engine::RegisterMethod("Initialize", &TutorialBehaviour::Initialize);
        engine::RegisterMethod("CloseBigTut", &TutorialBehaviour::CloseBigTut);
        engine::RegisterMethod("Tween", &SimplePosTweener::Tween);
        engine::RegisterMethod("TweenReverse", &SimplePosTweener::TweenReverse);
        return true;
    }();
    (void)methods;
}

}  // namespace game
