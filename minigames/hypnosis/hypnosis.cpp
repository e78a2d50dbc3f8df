/*
 * Runs the hypnosis game as a chain of events. A tap goes from PlayerController through
 * HypnosisController to the dial's HitTest; a hit stops the needle, brakes the pendulum and lets
 * the dial's fill run, and a full run raises OnStepComplete, which leads to the next arc or to the
 * end. Lifting the finger breaks the hypnosis off and sets everything swinging again. The parts
 * know each other through Refs that may be empty, so each use tests them. The Initialize methods
 * make the subscriptions and have to run before input counts.
 */
#include "minigames/hypnosis/hypnosis.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game::hypnosis {

namespace {
// Brings an angle into the range above -180 up to and including 180: 270 becomes -90 and -190
// becomes 170. An arc can then straddle zero; with limits -20 and 20, a needle read as 350 counts
// as -10 and is inside.
float Wrap180(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a > 180.0f ? a - 360.0f : a;
}
}  // namespace

// --- dial ---------------------------------------------------------------------------------------

void CircleUIController::Initialize() {
    fillValue = maxFill;
    // A hit sets the needle's speed to 0, so the authored speed is kept here for ResumeNeedle.
    // This has to happen before the first hit, or 0 would be remembered.
    if (engine::Animator* needle = _needleAnimator.get()) prevSpeed = needle->speed;
    WriteFill();
}

void CircleUIController::WriteFill() {
    if (engine::Image* arc = greenCircleImage.get()) {
        // An image without a material gets a new one, so the fill has somewhere to go.
        if (!arc->sharedMaterial()) arc->SetMaterial(std::make_shared<engine::Material>());
        arc->sharedMaterial()->SetFloat("_Fill", fillValue);
    }
}

float CircleUIController::NeedleAngle() const {
    const engine::Transform* needle = _needleTransform.get();
    if (!needle) return 0.0f;
    // To a ten-thousandth of a degree: the turn is kept as a rotation, whose angle reads back with
    // rounding noise, and a needle set on an edge of the arc is on it.
    return std::round(Wrap180(needle->localEulerAngles().z) * 1e4f) / 1e4f;
}

const GreenCircleInfo* CircleUIController::CurrentInfo() const {
    // An index equal to the number of arcs is the finished state, and callers read the null as
    // nothing left to hit.
    if (index < 0 || index >= static_cast<int>(infos.size())) return nullptr;
    return &infos[static_cast<std::size_t>(index)];
}

void CircleUIController::HitTest() {
    // The first tap ends the tutoring wherever the needle stands, and the event closes the big
    // tutorial. It comes before the hit is handled, so a speed the tutorial sets back to 1 cannot
    // undo the needle's stop below, should both use the same animator.
    if (tutoring) {
        tutoring = false;
        OnFirstTimeOutside.Raise();
    }
    // After the last arc there is nothing left to hit.
    const GreenCircleInfo* info = CurrentInfo();
    if (!info) return;
    const float angle = NeedleAngle();
    // Both limits belong to the arc, so a needle exactly on an edge is a hit.
    if (info->minZ <= angle && angle <= info->maxZ) {
        OnHit.Raise();
        if (engine::Animator* needle = _needleAnimator.get()) needle->speed = 0;
        isDecreasing = true;
    } else {
        OnMiss.Raise();
    }
}

void CircleUIController::ResumeNeedle() {
    if (engine::Animator* needle = _needleAnimator.get()) needle->speed = prevSpeed;
    StopFill();
}

void CircleUIController::Dispose(float disposeTime) {
    engine::Tween::Scale(gameObject(), glm::vec3(0), disposeTime);
}

// Moves the dial to its next arc. With three arcs, the step after index 2 finds no info and leaves
// the index at 3; isStepCompleted then stays true, which keeps Update from filling again.
void CircleUIController::NextStep() {
    ++index;
    const GreenCircleInfo* info = CurrentInfo();
    if (!info) {
        // Stops at the final step: the patient is hypnotised and the dial keeps its last arc.
        index = static_cast<int>(infos.size());
        if (engine::Animator* character = _characterAnimator.get()) character->SetTrigger("Hypnosis");
        return;
    }
    fillValue = maxFill;
    WriteFill();
    // Both circles take the same rotation, so the dark one stays lined up with the arc to be hit.
    if (engine::Transform* arc = greenCircleTransform.get()) arc->SetLocalEulerAngles(info->rot);
    if (engine::Transform* dark = darkGreenCircle.get()) dark->SetLocalEulerAngles(info->rot);
    isStepCompleted = false;
}

void CircleUIController::Update() {
    if (tutoring) {
        if (const GreenCircleInfo* info = CurrentInfo()) {
            const float angle = NeedleAngle();
            const bool inside = info->minZ <= angle && angle <= info->maxZ;
            // firstTimeInside remembers the side the needle was on, so each event is raised on
            // crossing an edge and not in every frame.
            if (inside && !firstTimeInside) {
                firstTimeInside = true;
                OnFirstTimeInside.Raise();
            } else if (!inside && firstTimeInside) {
                firstTimeInside = false;
                OnFirstTimeOutside.Raise();
            }
        }
    }
    if (!isDecreasing || isStepCompleted) return;
    // The fill climbs from maxFill to minFill, so despite the names maxFill has to be the smaller
    // number and fillMultiplier positive. If they were 0.2, 0.7 and 0.5, a step would take about
    // one second.
    const float next = fillValue + engine::Time::deltaTime() * fillMultiplier;
    if (next <= minFill) {
        fillValue = next;
        WriteFill();
        return;
    }
    isStepCompleted = true;
    isDecreasing = false;
    // Clears isStepCompleted again if another arc follows. It runs before the event, so listeners
    // already find the dial on its new arc.
    NextStep();
    OnStepComplete.Raise();
}

// --- pendulum -----------------------------------------------------------------------------------

void Pendulum::Initialize() {
    // The swing is worked out around this rotation, so it has to be taken while the pendulum is at
    // rest.
    startQuat = transform()->localRotation();
}

void Pendulum::FixedUpdate() {
    const glm::vec3 start = glm::degrees(glm::eulerAngles(startQuat));
    auto extreme = [&](float sign) {
        glm::vec3 e = start;
        // The clamp makes a single turn of 360 enough to bring the angle within -180 and 180: 200
        // becomes -160, and the limit 540 becomes 180.
        e.z = std::clamp(start.z + sign * _angle, -540.0f, 540.0f);
        if (e.z > 180) e.z -= 360;
        if (e.z < -180) e.z += 360;
        return glm::quat(glm::radians(e));
    };
    const glm::quat from = extreme(1), to = extreme(-1);
    _currentLifeTime += static_cast<float>(engine::Time::fixedDeltaTime());
    // The sine is mapped from -1..1 to 0..1, so the swing starts midway between the extremes and
    // slows towards each of them. A full cycle takes 4 / _speed seconds, which is 2 s at a speed
    // of 2.
    const float t = (std::sin(_currentLifeTime * _speed * 3.14159265f / 2) + 1) / 2;
    // Slerp takes the shorter way between the extremes, which leads through the rest position as
    // long as _angle is below 90.
    transform()->SetLocalRotation(glm::slerp(from, to, t));
}

void PendulumBehaviourController::TweenAngle(float to, float time) {
    // Both tweens are cancelled first, so braking and speeding up never drive the angle together.
    // The new one starts from the current angle, and a change halfway makes no jump.
    engine::Tween::Cancel(gameObject(), _brakeTween);
    engine::Tween::Cancel(gameObject(), _speedTween);
    Pendulum* pendulum = _pendulumForManipulate.get();
    if (!pendulum) return;
    engine::Ref<Pendulum> ref(pendulum);
    auto tween =
        engine::Tween::Value(gameObject(), pendulum->Angle(), to, time).SetOnUpdate([ref](float value) {
            // The pendulum is a separate object and may go before the tween ends, hence the Ref.
            if (Pendulum* p = ref.get()) p->SetAngle(value);
        });
    (to == minAngle ? _brakeTween : _speedTween) = tween;
}

void PendulumBehaviourController::Initialize(float delay) {
    engine::Tween::DelayedCall(gameObject(), delay, [this] { TweenAngle(maxAngle, 0.3f); });
}

void PendulumBehaviourController::Brake() {
    TweenAngle(minAngle, stopPendulumInSecs);
}

void PendulumBehaviourController::SpeedUp() {
    // Regaining the swing takes twice as long as braking: with stopPendulumInSecs at 0.5, it is 1
    // s against 0.5 s.
    TweenAngle(maxAngle, 2 * stopPendulumInSecs);
}

float PendulumBehaviourController::PendulumWrappedAngle() const {
    const Pendulum* pendulum = _pendulumForManipulate.get();
    return pendulum ? Wrap180(pendulum->transform()->localEulerAngles().z) : 0.0f;
}

// --- player -------------------------------------------------------------------------------------

void PlayerController::Initilalize(float delay) {
    engine::Tween::DelayedCall(gameObject(), delay, [this] {
        // Cleared first, so initialising again does not make one tap count twice.
        _subscriptions.Clear();
        if (GenericInputHandler* input = _inputHandler.get()) {
            _subscriptions.Add(input->OnSelect, this, &PlayerController::OnTap);
            _subscriptions.Add(input->OnRelease, this, &PlayerController::OnRelease);
        }
    });
}

void PlayerController::OnTap(const engine::PointerEventData&) {
    // Only taps are blocked. Releases pass even while input is disabled, since a hit disables
    // input with the finger still down and lifting it has to reach StopHypnotise.
    if (inputDisabledFlag) return;
    _isFingerDown = true;
    OnFingerDown.Raise();
}

void PlayerController::OnRelease(const engine::PointerEventData&) {
    _isFingerDown = false;
    OnFingerUp.Raise();
}

void PlayerController::DisableForSeconds(float time) {
    inputDisabledFlag = true;
    // The newest call decides the end: two calls of 2 s, one second apart, give input back 3 s
    // after the first.
    engine::Tween::Cancel(gameObject(), _enableCall);
    _enableCall = engine::Tween::DelayedCall(gameObject(), time, [this] { inputDisabledFlag = false; });
}

void PlayerController::EnableInput() {
    // A timer left running could switch input back on in the middle of a later block.
    engine::Tween::Cancel(gameObject(), _enableCall);
    inputDisabledFlag = false;
}

void PlayerController::Update() {
    // Adds up the time held over several presses; a release alone does not set it back.
    if (_isFingerDown) _timer += static_cast<float>(engine::Time::deltaTime());
}

// --- tutorial -----------------------------------------------------------------------------------

void TutorialBehaviour::Initialize() {
    _subscriptions.Clear();
    if (CircleUIController* dial = _circleUIController.get()) {
        _subscriptions.Add(dial->OnFirstTimeInside, this, &TutorialBehaviour::StartBigTutorial);
        _subscriptions.Add(dial->OnFirstTimeOutside, this, &TutorialBehaviour::FinishBigTutorial);
    }
}

void TutorialBehaviour::OnDestroy() {
    _subscriptions.Clear();
    // The time scale applies to the whole engine, so a tutorial destroyed while slowing the game
    // has to restore it.
    if (lockTut && useTimeScale) engine::Time::SetTimeScale(1);
}

void TutorialBehaviour::StartBigTutorial() {
    // While this is set, ShowSmallTut returns at once, so the small hint does not appear over the
    // big text.
    lockTut = true;
    if (useTimeScale) {
        engine::Time::SetTimeScale(targetTimeScale);
    } else if (engine::Animator* circle = _circleAnimator.get()) {
        circle->speed = targetTimeScale;
    }
    if (engine::GameObject* big = bigTutText.get()) big->SetActive(true);
}

void TutorialBehaviour::FinishBigTutorial() {
    lockTut = false;
    if (useTimeScale) {
        engine::Time::SetTimeScale(1);
    } else if (engine::Animator* circle = _circleAnimator.get()) {
        circle->speed = 1;
    }
    CloseBigTut();
}

void TutorialBehaviour::CloseBigTut() {
    if (engine::GameObject* big = bigTutText.get()) big->SetActive(false);
}

void TutorialBehaviour::ShowSmallTut() {
    if (lockTut) return;
    engine::GameObject* small = smallTutText.get();
    if (!small) return;
    small->SetActive(true);
    // Each call restarts the 0.8 s: with calls at 0 s and 0.5 s the hint goes at 1.3 s, where the
    // first timer would have hidden it at 0.8 s.
    engine::Tween::Cancel(gameObject(), _hideSmall);
    engine::Ref<engine::GameObject> ref(small);
    _hideSmall = engine::Tween::DelayedCall(gameObject(), 0.8f, [ref] {
        if (engine::GameObject* s = ref.get()) s->SetActive(false);
    });
}

// --- particles, shake, tweener ------------------------------------------------------------------

void ParticleBehaviour::StartParticle() {
    engine::Tween::DelayedCall(gameObject(), delay, [this] {
        engine::ParticleSystem* system = particle.get();
        if (!system) return;
        system->Play();
        if (engine::Transform* from = startPos.get()) system->transform()->SetPosition(from->position());
        if (engine::Transform* to = endPos.get())
            _moveTween = engine::Tween::Move(system->gameObject(), to->position(), moveTime);
    });
}

void ParticleBehaviour::StopParticle() {
    // This also drops a start still waiting for its delay. The move belongs to the particle
    // system's own object, so it needs its own cancel below.
    engine::Tween::CancelAll(gameObject());
    if (engine::ParticleSystem* system = particle.get()) {
        engine::Tween::Cancel(system->gameObject(), _moveTween);
        system->Stop();
    }
}

void CameraShaker::Shake() {
    engine::Camera* camera = _camera.get();
    // A second shake begun midway would take the displaced x as its start and leave the camera
    // there, so calls during a shake are ignored.
    if (!camera || isShaking) return;
    isShaking = true;
    const float startX = camera->transform()->position().x;
    engine::GameObject* target = camera->gameObject();
    engine::Tween::MoveX(target, startX + shakeIntensity, shakeHalfTime)
        .SetEase(engine::Ease::Shake)
        .SetOnComplete([this, target, startX] {
            // The second half returns to the remembered x, and only its end allows another shake,
            // so the whole takes twice shakeHalfTime.
            engine::Tween::MoveX(target, startX, shakeHalfTime)
                .SetEase(engine::Ease::Shake)
                .SetOnComplete([this] { isShaking = false; });
        });
}

void SimplePosTweener::Tween(float delay) {
    transform()->SetLocalPosition(_startPos);
    // Despite its name, delay is the duration of the move; the object jumps to the start and sets
    // off without waiting.
    engine::Tween::MoveLocal(gameObject(), _finalPos, delay);
}

void SimplePosTweener::TweenReverse(float delay) {
    transform()->SetLocalPosition(_finalPos);
    engine::Tween::MoveLocal(gameObject(), _startPos, delay);
}

// --- rules --------------------------------------------------------------------------------------

void HypnosisController::Initialize() {
    // Dropping the earlier subscriptions lets Initialize run again without doubling the handlers.
    _subscriptions.Clear();
    if (PlayerController* player = _playerController.get()) {
        _subscriptions.Add(player->OnFingerDown, this, &HypnosisController::TryToHipnotise);
        _subscriptions.Add(player->OnFingerUp, this, &HypnosisController::StopHypnotise);
    }
    if (CircleUIController* dial = _circleUIController.get()) {
        _subscriptions.Add(dial->OnHit, this, &HypnosisController::Hypnotise);
        _subscriptions.Add(dial->OnMiss, this, &HypnosisController::MissHypnotise);
        _subscriptions.Add(dial->OnStepComplete, this, &HypnosisController::StepOver);
    }
}

void HypnosisController::OnDestroy() {
    _subscriptions.Clear();
}

void HypnosisController::TryToHipnotise() {
    if (CircleUIController* dial = _circleUIController.get()) dial->HitTest();
}

void HypnosisController::Hypnotise() {
    VibrationManager::ContinuousHaptic(0.76f, 0.09f, 10, this);
    isHypnotising = true;
    for (const auto& stream : _particleBehaviours)
        if (ParticleBehaviour* p = stream.get()) p->StartParticle();
    if (PendulumBehaviourController* pendulum = _pendulumBehaviourController.get()) pendulum->Brake();
    // Blocks a second tap during the fill. StepOver enables input again when more steps remain,
    // and StopHypnotise does so on release.
    if (PlayerController* player = _playerController.get()) player->DisableInput();
}

void HypnosisController::MissHypnotise() {
    VibrationManager::Vibrate(engine::HapticType::Failure);
    if (CameraShaker* shaker = _shaker.get()) shaker->Shake();
}

void HypnosisController::Update() {
    // Runs from the hit until the finger is lifted, also past the end of a step, as StepOver
    // leaves isHypnotising set.
    if (isHypnotising) internalHypnosisTimer += static_cast<float>(engine::Time::deltaTime());
}

void HypnosisController::StepOver() {
    ++currentHypnosisStep;
    if (TextRevealer* revealer = _revealer.get()) revealer->ShowNextStep();
    // On the last required step the swing and the input are not resumed here; the end is announced
    // instead.
    if (currentHypnosisStep == requiredStepsForCompleteHypnosis) {
        OnGameFinish.Raise();
    } else {
        ResumeSwing();
        if (PlayerController* player = _playerController.get()) player->EnableInput();
    }
    StopParticles();
}

void HypnosisController::StopHypnotise() {
    VibrationManager::StopContinuousHaptic();
    // A hit let go within 0.3 s counts as a tap where a hold was needed: 0.2 s shows the hint, 0.5
    // s does not. After a miss isHypnotising is false, so no hint appears.
    if (isHypnotising && internalHypnosisTimer < 0.3f) {
        if (TutorialBehaviour* tutorial = _tutorial.get()) tutorial->ShowSmallTut();
        if (PlayerController* player = _playerController.get()) player->ResetTimer();
    }
    isHypnotising = false;
    internalHypnosisTimer = 0;
    StopParticles();
    ResumeSwing();
    if (PlayerController* player = _playerController.get()) player->EnableInput();
}

// Shared by a finished step and a release. The pendulum speeds up from whatever angle braking has
// reached.
void HypnosisController::ResumeSwing() {
    VibrationManager::StopContinuousHaptic();
    if (CircleUIController* dial = _circleUIController.get()) dial->ResumeNeedle();
    if (PendulumBehaviourController* pendulum = _pendulumBehaviourController.get()) pendulum->SpeedUp();
}

void HypnosisController::StopParticles() {
    for (const auto& stream : _particleBehaviours)
        if (ParticleBehaviour* p = stream.get()) p->StopParticle();
}

// --- root ---------------------------------------------------------------------------------------

void MasterController::StartGame() {
    _subscriptions.Clear();
    // Hooked up before the base start, so an early finish is heard. The cast gives the
    // subscription an object of the class that FinishGame's pointer names.
    if (HypnosisController* controller = _hypnosisController.get())
        _subscriptions.Add(controller->OnGameFinish, static_cast<MasterControllerBase*>(this),
                           &MasterControllerBase::FinishGame);
    MasterControllerBase::StartGame();
}

}  // namespace game::hypnosis
