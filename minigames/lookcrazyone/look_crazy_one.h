#pragma once
// The look-at-the-patient game: the player watches a patient through window blinds. Holding a finger
// on the screen opens the blinds and fills a progress bar, dragging turns the view. A patient watched
// longer than it tolerates builds up a red alert and, once it is complete, gets angry: the level is
// lost. Letting go closes the blinds; the unobserved patient acts crazy and a building alert is
// cancelled. The level is won when the bar is full.
#include <glm/glm.hpp>

#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"

namespace game::lookcrazyone {

class LookCrazyOne_FillerBarBehaviour;
class LookCrazyOne_CrazyController;
class LookCrazyOne_GameplayManager;

// The blinds and the view behind them: holding opens the blinds and reports looking, dragging turns
// the view within its bounds, letting go closes them and turns the camera back.
class BlindController : public engine::Behaviour {
  public:
    static constexpr float kCameraAnimatorTime = 2.5f;  // the opening camera move, then the drags
    static constexpr float kCameraReturnTime = 0.3f;
    static constexpr glm::vec3 kCameraRestAngles{0, -180, 0};

    // Authored.
    engine::Ref<GenericInputHandler> _inputManager;
    glm::vec2 _rotationMin{0};                        // x: lowest pitch, y: lowest yaw (degrees)
    glm::vec2 _rotationMax{0};                        // x: highest pitch, y: highest yaw
    float _movementSpeed = 0.1f;                      // degrees of view turn per pixel of drag
    engine::Ref<engine::Transform> _cameraTransform;  // turned by drags
    engine::Ref<engine::Transform> _camera;           // turned back on release
    engine::Ref<engine::Animator> _blindsAnimator;
    engine::Ref<engine::Animator> _cameraAnimator;
    float _blindsMotionSpeed = 1;  // opening (and closing) per second

    engine::Event<> LookingStarted;
    engine::Event<> LookingStopped;

    void Initilize();
    // A drag event of the touch surface turns the view by the pointer's movement.
    void OpenBlinds(const engine::PointerEventData& data);
    // The finger lifted: the camera turns back to its rest; the accumulated view is kept.
    void Release(const engine::PointerEventData& data);
    void CloseCameraAnimator();
    // No more looking events or view turns; the blinds keep their last opening.
    void Dispose();

    float BlindsMotionValue() const { return _blindsMotionValue; }
    glm::vec3 DeltaRotation() const { return _deltaRotation; }
    bool IsLooking() const { return _isLooking; }
    bool Initialized() const { return _initialized; }

    void Update() override;

  private:
    float _blindsMotionValue = 0;  // 0 closed, 1 open
    glm::vec3 _deltaRotation{0};   // pitch, yaw, roll of the view
    bool _initialized = false;
    bool _isLooking = false;
};

// The progress bar: fills while the player looks and the patient is not mad; full wins the level.
class LookCrazyOne_FillerBarBehaviour : public engine::Behaviour {
  public:
    // Authored.
    float _fillSpeed = 0.2f;  // fill per second of looking
    engine::Ref<BlindController> _blindController;
    engine::Ref<LookCrazyOne_CrazyController> _crazyController;
    engine::Ref<engine::Image> _fillBar;

    engine::Event<bool> EndTheGame;  // (isSuccess)

    void Initialize();
    void StartedLooking();
    void StoppedLooking();
    void CrazyGotMad();
    void CrazyCalmedDown();
    void Dispose();

    float FillAmount() const { return _fillAmount; }
    bool IsMad() const { return _isMad; }

    void Update() override;

  private:
    float _fillAmount = 0;
    bool _isLooking = false;
    bool _isMad = false;
};

// The watched patient: acts normal while watched, notices a look that lasts longer than it tolerates
// and builds the alert, acts crazy when not watched.
class LookCrazyOne_CrazyController : public engine::Behaviour {
  public:
    static constexpr float kEmissionFadeTime = 2;

    // Authored.
    float _barFillTime = 3;  // seconds of looking the patient tolerates
    float _alertTime = 1;    // seconds the alert takes to build
    engine::Ref<engine::Animator> _animator;
    engine::Ref<BlindController> _blindController;
    engine::Ref<engine::Image> _redAlertImage;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _maxEmission = 30;  // particles per second at full alert
    engine::Ref<LookCrazyOne_FillerBarBehaviour> _fillerBarBehaviour;

    engine::Event<bool> CrazyGotMad;  // (isSuccess), false: the level is lost
    engine::Event<> StopBarfilling;
    engine::Event<> StartBarFilling;

    void Initialize();
    void ActNormal();
    void ActCrazy();
    // The look lasted too long: the bar stops and the alert builds.
    void FailureEffect();
    void LevelFailed();
    void Dispose(bool isSuccess);

    float CurrentEmission() const { return currentEmission; }

  private:
    void SetEmission(float rate);
    void SetAlertAlpha(float alpha);

    float currentEmission = 0;
};

// A bystander: its particles grow while the player looks and fade when the blinds close.
class LookCrazyOneNormalPeopleController : public engine::Behaviour {
  public:
    static constexpr float kEmissionRiseTime = 6;
    static constexpr float kEmissionFadeTime = 2;

    // Authored.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<LookCrazyOne_GameplayManager> _gameplayManager;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<BlindController> _blindController;
    float _maxEmission = 10;

    void Initialize();
    void LookingStarted();
    void LookingStopped();
    void EndingAnimation(bool isSuccess);

    float CurrentEmission() const { return currentEmission; }

  private:
    void SetEmission(float rate);

    float currentEmission = 0;
};

// Wires the blinds, the bar, the patient and the bystanders together and reports the outcome.
class LookCrazyOne_GameplayManager : public engine::Behaviour {
  public:
    static constexpr float kFinishDelay = 0.01f;

    // Authored.
    engine::Ref<LookCrazyOne_FillerBarBehaviour> _fillerBarBehaviour;
    engine::Ref<BlindController> _blindController;
    engine::Ref<LookCrazyOne_CrazyController> _crazyPerson;
    engine::Ref<LookCrazyOneNormalPeopleController> _normalLeft;
    engine::Ref<LookCrazyOneNormalPeopleController> _normalRight;

    engine::Event<bool> GameFinished;  // (isSuccess)

    void StartCheckingLevel();
    void FinishCheckingLevel(bool isSuccess);
    void Dispose();
};

}  // namespace game::lookcrazyone
