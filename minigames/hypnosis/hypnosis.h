#pragma once
// The hypnosis game: a needle sweeps over a dial on which an arc marks the target. A touch while the
// needle is inside the arc stops it, brakes the pendulum, streams particles to the patient and fills
// the arc while the finger stays down; a full arc completes one step, reveals a line and moves the
// arc. A touch outside shakes the camera. Enough steps hypnotise the patient.
#include <glm/glm.hpp>
#include <vector>

#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "minigames/framework/master_controller.h"
#include "minigames/framework/text_revealer.h"

namespace game::hypnosis {

// The arc of one step: its local Euler angles and the needle angles that count as inside.
struct GreenCircleInfo {
    glm::vec3 rot{0};
    float minZ = 0;
    float maxZ = 0;
};

// The dial: needle, arc and fill.
class CircleUIController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _needleAnimator;
    engine::Ref<engine::Animator> _characterAnimator;
    engine::Ref<engine::Transform> _needleTransform;
    engine::Ref<engine::Image> greenCircleImage;
    engine::Ref<engine::Transform> greenCircleTransform;
    engine::Ref<engine::Transform> darkGreenCircle;
    std::vector<GreenCircleInfo> infos;
    float fillMultiplier = 1;
    float maxFill = 0.15f;   // the fill at the start of each step
    float minFill = 0.333f;  // the fill beyond which the step is complete

    engine::Event<> OnHit, OnMiss, OnStepComplete, OnFirstTimeInside, OnFirstTimeOutside;

    void Initialize();
    // The needle angle in (−180, 180].
    float NeedleAngle() const;
    // The touch: a hit inside the current arc stops the needle and starts the fill.
    void HitTest();
    void StopFill() { isDecreasing = false; }
    void ResumeNeedle();
    // The dial scales to zero in this time.
    void Dispose(float disposeTime);

    float FillMultiplier() const { return fillMultiplier; }
    void SetFillMultiplier(float value) { fillMultiplier = value; }
    int Index() const { return index; }
    float FillValue() const { return fillValue; }
    bool IsFilling() const { return isDecreasing; }
    bool Tutoring() const { return tutoring; }
    // The arc of the current step; null once the last step is done.
    const GreenCircleInfo* CurrentInfo() const;

    void Update() override;

  private:
    void NextStep();
    void WriteFill();

    int index = 0;
    float fillValue = 0;
    float prevSpeed = 1;
    bool isDecreasing = false;
    bool isStepCompleted = false;
    bool tutoring = true;
    bool firstTimeInside = false;
};

// The swinging pendulum.
class Pendulum : public engine::Behaviour {
  public:
    // Authored.
    float _angle = 90;
    float _speed = 2;

    float Angle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }
    float Speed() const { return _speed; }
    void Initialize();
    void ResetTimer() { _currentLifeTime = 0; }
    void FixedUpdate() override;

  private:
    float _currentLifeTime = 0;
    glm::quat startQuat{1, 0, 0, 0};
};

// Brakes and speeds up the pendulum by tweening its amplitude.
class PendulumBehaviourController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<Pendulum> _pendulumForManipulate;
    float stopPendulumInSecs = 1;
    float maxAngle = 60;
    float minAngle = 5;

    void Initialize(float delay);
    void Brake();
    void SpeedUp();
    // The pendulum's z angle wrapped into (−180, 180].
    float PendulumWrappedAngle() const;

  private:
    void TweenAngle(float to, float time);
    engine::TweenDescriptor _brakeTween, _speedTween;
};

// Finger down and up.
class PlayerController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<GenericInputHandler> _inputHandler;

    engine::Event<> OnFingerDown, OnFingerUp;

    void Initilalize(float delay);
    void DisableForSeconds(float time);
    void DisableInput() { inputDisabledFlag = true; }
    void EnableInput();
    float Timer() const { return _timer; }
    void ResetTimer() { _timer = 0; }
    bool IsFingerDown() const { return _isFingerDown; }
    bool InputDisabled() const { return inputDisabledFlag; }
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void OnTap(const engine::PointerEventData&);
    void OnRelease(const engine::PointerEventData&);

    bool inputDisabledFlag = false;
    float _timer = 0;
    bool _isFingerDown = false;
    engine::TweenDescriptor _enableCall;
    engine::SubscriptionSet _subscriptions;
};

// The big and the small tutorial text of variant 0.
class TutorialBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<CircleUIController> _circleUIController;
    engine::Ref<engine::Animator> _circleAnimator;
    float targetTimeScale = 0.3f;
    bool useTimeScale = true;
    engine::Ref<engine::GameObject> bigTutText;
    engine::Ref<engine::GameObject> smallTutText;

    void Initialize();
    void StartBigTutorial();
    void FinishBigTutorial();
    void CloseBigTut();
    void ShowSmallTut();
    void OnDestroy() override;

  private:
    bool lockTut = false;
    engine::TweenDescriptor _hideSmall;
    engine::SubscriptionSet _subscriptions;
};

// A particle stream from the pendulum to the patient.
class ParticleBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::ParticleSystem> particle;
    float moveTime = 0.5f;
    float delay = 0;

    void StartParticle();
    void StopParticle();

  private:
    engine::TweenDescriptor _moveTween;
};

// Shakes the game's camera along x.
class CameraShaker : public engine::Behaviour {
  public:
    // Authored.
    float shakeIntensity = 0.2f;
    float shakeHalfTime = 0.1f;

    engine::Camera* CameraToShake() const { return _camera.get(); }
    void SetCameraToShake(engine::Camera* camera) { _camera = camera; }
    void Shake();
    bool IsShaking() const { return isShaking; }

  private:
    engine::Ref<engine::Camera> _camera;
    bool isShaking = false;
};

// Moves its object from one local position to another.
class SimplePosTweener : public engine::Behaviour {
  public:
    // Authored.
    glm::vec3 _startPos{0};
    glm::vec3 _finalPos{0};

    // The argument is the duration of the move in seconds.
    void Tween(float delay);
    void TweenReverse(float delay);
};

// The rules: touch, hold, steps and the finish.
class HypnosisController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<TextRevealer> _revealer;
    std::vector<engine::Ref<ParticleBehaviour>> _particleBehaviours;
    engine::Ref<TutorialBehaviour> _tutorial;
    engine::Ref<PendulumBehaviourController> _pendulumBehaviourController;
    engine::Ref<CircleUIController> _circleUIController;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<CameraShaker> _shaker;
    int requiredStepsForCompleteHypnosis = 3;

    engine::Event<> OnGameFinish;

    void Initialize();
    int CurrentHypnosisStep() const { return currentHypnosisStep; }
    bool IsHypnotising() const { return isHypnotising; }
    void Update() override;
    void OnDestroy() override;

  private:
    void TryToHipnotise();
    void StopHypnotise();
    void Hypnotise();
    void MissHypnotise();
    void StepOver();
    void ResumeSwing();
    void StopParticles();

    int currentHypnosisStep = 0;
    float internalHypnosisTimer = 0;
    bool isHypnotising = false;
    engine::SubscriptionSet _subscriptions;
};

// The root of one level template.
class MasterController : public MasterControllerBase {
  public:
    // Authored.
    engine::Ref<HypnosisController> _hypnosisController;
    engine::Ref<CameraShaker> _cameraShaker;
    engine::Ref<engine::Canvas> _canvas;

    CameraShaker* Shaker() const { return _cameraShaker.get(); }
    void StartGame() override;
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game::hypnosis
