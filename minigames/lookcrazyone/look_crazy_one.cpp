/*
 * Runs a watching game as a chain of events that starts in BlindController::Update, where touching
 * or lifting the finger becomes LookingStarted or LookingStopped. The bar, the patient and the
 * bystanders react to those two events; the patient also pauses and resumes the bar. A full bar
 * raises EndTheGame, a completed alert raises CrazyGotMad, and both reach FinishCheckingLevel,
 * which reports GameFinished. StartCheckingLevel has to run first, since it sets up these
 * subscriptions. The effects of patient and bystanders are tweens bound to their own game object,
 * so CancelAll on it stops them together.
 */
#include "minigames/lookcrazyone/look_crazy_one.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace game::lookcrazyone {

namespace {
// The angle equal to `target` (modulo a turn) nearest to `current`, so that a tween of Euler angles as
// plain numbers takes the short way and does not spin the camera a whole turn to the same orientation.
float NearestTurn(float current, float target) {
    // For current 170 and target -180 the difference 350 / 360 rounds to 1, giving 180: a turn of
    // 10 degrees instead of 350.
    return target + 360.0f * std::round((current - target) / 360.0f);
}

engine::TweenDescriptor LinearValue(engine::GameObject* target, float from, float to, float time) {
    return engine::Tween::Value(target, from, to, time).SetEase(engine::Ease::Linear);
}
}  // namespace

// --- blinds ------------------------------------------------------------------------------------

void BlindController::Initilize() {
    if (engine::Animator* blinds = _blindsAnimator.get()) blinds->SetTrigger("ShowHand");
    _initialized = true;
    // The view starts straight ahead; the first drag moves it from there.
    _deltaRotation = glm::vec3(0);
    if (GenericInputHandler* input = _inputManager.get()) {
        input->OnDrag.Subscribe(this, &BlindController::OpenBlinds);
        input->OnRelease.Subscribe(this, &BlindController::Release);
    }
    engine::Ref<BlindController> self(this);
    // Drags are accepted from now on, while the camera animator is switched off after 2.5 seconds.
    // The callback does nothing if the Ref no longer yields the component.
    engine::Tween::DelayedCall(gameObject(), kCameraAnimatorTime, [self] {
        if (BlindController* blinds = self.get()) blinds->CloseCameraAnimator();
    });
}

void BlindController::CloseCameraAnimator() {
    if (engine::Animator* camera = _cameraAnimator.get()) camera->set_enabled(false);
}

void BlindController::Update() {
    if (!_initialized) return;
    const GenericInputHandler* input = _inputManager.get();
    const float step = _blindsMotionSpeed * static_cast<float>(engine::Time::deltaTime());
    // Looking follows the finger, not the blinds: it starts on the first touched frame, while they
    // may still be closed. `_isLooking` holds the last state, so each event is raised once per
    // change and not every frame. A null input handler counts as no touch.
    if (input && input->IsFingerTouching()) {
        _blindsMotionValue += step;
        if (!_isLooking) {
            _isLooking = true;
            LookingStarted.Raise();
        }
    } else {
        _blindsMotionValue -= step;
        if (_isLooking) {
            _isLooking = false;
            LookingStopped.Raise();
        }
    }
    // Without the clamp a long hold would pile up and delay the closing. At a speed of 1, half a
    // second of holding from closed gives 0.5.
    _blindsMotionValue = std::clamp(_blindsMotionValue, 0.0f, 1.0f);
    if (engine::Animator* blinds = _blindsAnimator.get()) blinds->SetFloat("BlindMotion", _blindsMotionValue);
}

void BlindController::OpenBlinds(const engine::PointerEventData& data) {
    if (!_initialized) return;
    // Pointer y drives pitch with its sign reversed, pointer x drives yaw. At 0.1 degrees per
    // pixel a delta of (50, 20) adds 5 to yaw and takes 2 from pitch, before clamping. Each
    // minimum must not exceed its maximum, as std::clamp requires; bounds left at 0 hold the view
    // at 0.
    _deltaRotation.x =
        std::clamp(_deltaRotation.x - data.delta.y * _movementSpeed, _rotationMin.x, _rotationMax.x);
    _deltaRotation.y =
        std::clamp(_deltaRotation.y + data.delta.x * _movementSpeed, _rotationMin.y, _rotationMax.y);
    if (engine::Transform* view = _cameraTransform.get()) view->SetEulerAngles(_deltaRotation);
}

void BlindController::Release(const engine::PointerEventData&) {
    engine::Transform* camera = _camera.get();
    if (!camera) return;
    // Stops a return still running from an earlier release, so two tweens do not pull on the
    // camera at once.
    engine::Tween::CancelAll(camera->gameObject());
    const glm::vec3 now = camera->localEulerAngles();
    const glm::vec3 rest{NearestTurn(now.x, kCameraRestAngles.x), NearestTurn(now.y, kCameraRestAngles.y),
                         NearestTurn(now.z, kCameraRestAngles.z)};
    engine::Tween::RotateLocal(camera->gameObject(), rest, kCameraReturnTime);
}

void BlindController::Dispose() {
    if (GenericInputHandler* input = _inputManager.get())
        input->OnDrag.Unsubscribe(this, &BlindController::OpenBlinds);
    _initialized = false;
}

// --- progress bar ------------------------------------------------------------------------------

void LookCrazyOne_FillerBarBehaviour::Initialize() {
    if (BlindController* blinds = _blindController.get()) {
        blinds->LookingStarted.Subscribe(this, &LookCrazyOne_FillerBarBehaviour::StartedLooking);
        blinds->LookingStopped.Subscribe(this, &LookCrazyOne_FillerBarBehaviour::StoppedLooking);
    }
    if (LookCrazyOne_CrazyController* patient = _crazyController.get()) {
        patient->StopBarfilling.Subscribe(this, &LookCrazyOne_FillerBarBehaviour::CrazyGotMad);
        patient->StartBarFilling.Subscribe(this, &LookCrazyOne_FillerBarBehaviour::CrazyCalmedDown);
    }
}

void LookCrazyOne_FillerBarBehaviour::StartedLooking() {
    _isLooking = true;
}

void LookCrazyOne_FillerBarBehaviour::StoppedLooking() {
    _isLooking = false;
}

void LookCrazyOne_FillerBarBehaviour::CrazyGotMad() {
    _isMad = true;
}

void LookCrazyOne_FillerBarBehaviour::CrazyCalmedDown() {
    _isMad = false;
}

void LookCrazyOne_FillerBarBehaviour::Update() {
    // Fill adds up over separate looks and does not drain between them. With the defaults the bar
    // needs 5 seconds in total, but the patient pauses it 3 seconds into a look, at 0.6 from
    // empty, so a win takes at least two looks.
    if (!_isLooking || _isMad) return;
    _fillAmount += _fillSpeed * static_cast<float>(engine::Time::deltaTime());
    if (engine::Image* bar = _fillBar.get()) bar->SetFillAmount(_fillAmount);
    if (_fillAmount < 1) return;
    // Listeners run inside this call, and the gameplay manager's disposes the bar, so the Dispose
    // below is a second run and must stay repeatable.
    EndTheGame.Raise(true);
    Dispose();
}

void LookCrazyOne_FillerBarBehaviour::Dispose() {
    if (BlindController* blinds = _blindController.get()) {
        blinds->LookingStarted.Unsubscribe(this, &LookCrazyOne_FillerBarBehaviour::StartedLooking);
        blinds->LookingStopped.Unsubscribe(this, &LookCrazyOne_FillerBarBehaviour::StoppedLooking);
    }
    // A full bar neither fills on nor wins a second time.
    _isLooking = false;
}

// --- the watched patient -----------------------------------------------------------------------

void LookCrazyOne_CrazyController::Initialize() {
    if (BlindController* blinds = _blindController.get()) {
        blinds->LookingStarted.Subscribe(this, &LookCrazyOne_CrazyController::ActNormal);
        blinds->LookingStopped.Subscribe(this, &LookCrazyOne_CrazyController::ActCrazy);
    }
    if (LookCrazyOne_FillerBarBehaviour* bar = _fillerBarBehaviour.get())
        bar->EndTheGame.Subscribe(this, &LookCrazyOne_CrazyController::Dispose);
}

void LookCrazyOne_CrazyController::SetEmission(float rate) {
    currentEmission = rate;
    if (engine::ParticleSystem* particles = _particleSystem.get()) particles->emission.rateOverTime = rate;
}

void LookCrazyOne_CrazyController::SetAlertAlpha(float alpha) {
    if (engine::Image* alert = _redAlertImage.get()) alert->color.a = alpha;
}

void LookCrazyOne_CrazyController::ActNormal() {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("Normal");
    // Each look restarts the full tolerance, so looks shorter than `_barFillTime` do not add up to
    // an alert. FailureEffect is invoked by name, so a rename must change this string too.
    CancelInvoke();
    Invoke("FailureEffect", _barFillTime);
}

void LookCrazyOne_CrazyController::FailureEffect() {
    StopBarfilling.Raise();
    engine::Ref<LookCrazyOne_CrazyController> self(this);
    // Alpha and emission rise side by side, but the alpha tween's completion is what loses the
    // level. With the defaults the bar stops after 3 seconds of unbroken looking and the level is
    // lost after 4.
    LinearValue(gameObject(), 0, 1, _alertTime)
        .SetOnUpdate([self](float alpha) {
            if (LookCrazyOne_CrazyController* patient = self.get()) patient->SetAlertAlpha(alpha);
        })
        .SetOnComplete([self] {
            if (LookCrazyOne_CrazyController* patient = self.get()) patient->LevelFailed();
        });
    // The fade from ActCrazy writes the same rate and is not cancelled here. It has ended by now
    // because `_barFillTime`, 3 by default, is longer than its 2 seconds; keep that relation when
    // tuning.
    LinearValue(gameObject(), 0, _maxEmission, _alertTime).SetOnUpdate([self](float rate) {
        if (LookCrazyOne_CrazyController* patient = self.get()) patient->SetEmission(rate);
    });
}

void LookCrazyOne_CrazyController::ActCrazy() {
    // An alert that has not begun never begins, and one that is building stops without failing.
    CancelInvoke();
    StartBarFilling.Raise();
    if (engine::Animator* animator = _animator.get())
        animator->SetTrigger("Crazy" + std::to_string(engine::Random::Range(1, 4)));
    // Tweens are cancelled before the alpha is reset, or a building alert would write over the 0.
    // The fade must start after CancelAll, which would remove it too, and it begins at the current
    // rate: an alert stopped halfway fades from 15, not 30.
    engine::Tween::CancelAll(gameObject());
    SetAlertAlpha(0);
    engine::Ref<LookCrazyOne_CrazyController> self(this);
    LinearValue(gameObject(), currentEmission, 0, kEmissionFadeTime).SetOnUpdate([self](float rate) {
        if (LookCrazyOne_CrazyController* patient = self.get()) patient->SetEmission(rate);
    });
}

void LookCrazyOne_CrazyController::LevelFailed() {
    Dispose(false);
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("Angry");
    CrazyGotMad.Raise(false);
}

void LookCrazyOne_CrazyController::Dispose(bool) {
    // Both endings come through here, a win by EndTheGame and a loss by LevelFailed. The unused
    // bool lets the method serve as a handler of EndTheGame.
    CancelInvoke();
    engine::Tween::CancelAll(gameObject());
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("Angry");
    if (BlindController* blinds = _blindController.get()) {
        blinds->LookingStarted.Unsubscribe(this, &LookCrazyOne_CrazyController::ActNormal);
        blinds->LookingStopped.Unsubscribe(this, &LookCrazyOne_CrazyController::ActCrazy);
    }
    if (LookCrazyOne_FillerBarBehaviour* bar = _fillerBarBehaviour.get())
        bar->EndTheGame.Unsubscribe(this, &LookCrazyOne_CrazyController::Dispose);
}

// --- bystanders --------------------------------------------------------------------------------

void LookCrazyOneNormalPeopleController::Initialize() {
    if (LookCrazyOne_GameplayManager* gameplay = _gameplayManager.get())
        gameplay->GameFinished.Subscribe(this, &LookCrazyOneNormalPeopleController::EndingAnimation);
    if (BlindController* blinds = _blindController.get()) {
        blinds->LookingStarted.Subscribe(this, &LookCrazyOneNormalPeopleController::LookingStarted);
        blinds->LookingStopped.Subscribe(this, &LookCrazyOneNormalPeopleController::LookingStopped);
    }
}

void LookCrazyOneNormalPeopleController::SetEmission(float rate) {
    currentEmission = rate;
    if (engine::ParticleSystem* particles = _particleSystem.get()) particles->emission.rateOverTime = rate;
}

void LookCrazyOneNormalPeopleController::LookingStarted() {
    engine::Tween::CancelAll(gameObject());
    engine::Ref<LookCrazyOneNormalPeopleController> self(this);
    // A rise that runs its full 6 seconds turns into the fade by itself, with no LookingStopped
    // event needed. After 3 seconds the default rate is 5 of 10.
    LinearValue(gameObject(), 0, _maxEmission, kEmissionRiseTime)
        .SetOnUpdate([self](float rate) {
            if (LookCrazyOneNormalPeopleController* bystander = self.get()) bystander->SetEmission(rate);
        })
        .SetOnComplete([self] {
            if (LookCrazyOneNormalPeopleController* bystander = self.get()) bystander->LookingStopped();
        });
}

void LookCrazyOneNormalPeopleController::LookingStopped() {
    engine::Tween::CancelAll(gameObject());
    engine::Ref<LookCrazyOneNormalPeopleController> self(this);
    LinearValue(gameObject(), currentEmission, 0, kEmissionFadeTime).SetOnUpdate([self](float rate) {
        if (LookCrazyOneNormalPeopleController* bystander = self.get()) bystander->SetEmission(rate);
    });
}

void LookCrazyOneNormalPeopleController::EndingAnimation(bool) {
    if (LookCrazyOne_GameplayManager* gameplay = _gameplayManager.get())
        gameplay->GameFinished.Unsubscribe(this, &LookCrazyOneNormalPeopleController::EndingAnimation);
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("Win");
}

// --- gameplay ----------------------------------------------------------------------------------

void LookCrazyOne_GameplayManager::StartCheckingLevel() {
    // No look event is missed during this wiring, since they are raised in BlindController::Update
    // and not in Initilize.
    if (BlindController* blinds = _blindController.get()) blinds->Initilize();
    if (LookCrazyOne_FillerBarBehaviour* bar = _fillerBarBehaviour.get()) bar->Initialize();
    if (LookCrazyOne_CrazyController* patient = _crazyPerson.get()) patient->Initialize();
    if (LookCrazyOneNormalPeopleController* left = _normalLeft.get()) left->Initialize();
    if (LookCrazyOneNormalPeopleController* right = _normalRight.get()) right->Initialize();
    if (LookCrazyOne_FillerBarBehaviour* bar = _fillerBarBehaviour.get())
        bar->EndTheGame.Subscribe(this, &LookCrazyOne_GameplayManager::FinishCheckingLevel);
    if (LookCrazyOne_CrazyController* patient = _crazyPerson.get())
        patient->CrazyGotMad.Subscribe(this, &LookCrazyOne_GameplayManager::FinishCheckingLevel);
}

void LookCrazyOne_GameplayManager::FinishCheckingLevel(bool isSuccess) {
    Dispose();
    // Win and loss share this handler; leaving both events makes the first outcome the one that is
    // reported.
    if (LookCrazyOne_FillerBarBehaviour* bar = _fillerBarBehaviour.get())
        bar->EndTheGame.Unsubscribe(this, &LookCrazyOne_GameplayManager::FinishCheckingLevel);
    if (LookCrazyOne_CrazyController* patient = _crazyPerson.get())
        patient->CrazyGotMad.Unsubscribe(this, &LookCrazyOne_GameplayManager::FinishCheckingLevel);
    engine::Ref<LookCrazyOne_GameplayManager> self(this);
    // The delay lets the event that brought the outcome finish first: on a win the bar completes
    // its own Update before GameFinished is raised.
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [self, isSuccess] {
        if (LookCrazyOne_GameplayManager* gameplay = self.get()) gameplay->GameFinished.Raise(isSuccess);
    });
}

void LookCrazyOne_GameplayManager::Dispose() {
    // The patient is left out because it disposes itself on both endings; the bystanders get no
    // further look events once the blinds are disposed.
    if (BlindController* blinds = _blindController.get()) blinds->Dispose();
    if (LookCrazyOne_FillerBarBehaviour* bar = _fillerBarBehaviour.get()) bar->Dispose();
}

}  // namespace game::lookcrazyone
