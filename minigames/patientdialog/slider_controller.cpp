/*
 * Turns horizontal drags into a rating and confirms it once a bar has filled after release. Open
 * slides the panel in and only then calls Init, which subscribes to the input; Close unsubscribes
 * through Dispose before it slides the panel out. Open and the drags go through
 * SetSliderTextAndPosition, which derives the handle's place, the percentage, the rating, the text
 * and the vibration from one target position. Delayed callbacks hold an engine reference and check
 * it, because the slider or the bar image may be gone when they run.
 */
#include "minigames/patientdialog/slider_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr float kSlideTime = 0.2f;
constexpr float kEmptyTime = 0.1f;
}  // namespace

// Has to run before any tweened progress, since the tweens are started, found and cancelled on the
// object stored here.
void ProgressBar::Init() {
    _barParent = _bar ? _bar->gameObject() : nullptr;
    Progress(0);
}

float ProgressBar::Fill() const {
    return _bar ? _bar->fillAmount() : 0.0f;
}

// The colour is chosen once from the rating's share of the range, not from the growing fill.
// Without a bar image nothing starts and `onComplete` is not called.
void ProgressBar::StartProgress(float time, float progressPercentage, std::function<void()> onComplete) {
    engine::Image* bar = _bar.get();
    if (!bar) return;
    bar->color = _gradient.Evaluate(progressPercentage);
    // Ends a fill or an emptying that is still running; otherwise two tweens would write the same
    // fill amount.
    engine::Tween::CancelAll(BarParent());
    // The remaining fill still takes the full time: a refill is never quicker than the first.
    engine::Tween::Value(BarParent(), bar->fillAmount(), 1.0f, time)
        .SetOnUpdate([ref = _bar](float fill) {
            if (auto* image = ref.get()) image->SetFillAmount(fill);
        })
        .SetOnComplete(std::move(onComplete));
}

// Acts only while a tween is running, so a bar at rest keeps its fill.
void ProgressBar::StopProgress() {
    engine::GameObject* parent = BarParent();
    if (!parent || !engine::Tween::IsTweening(parent)) return;
    engine::Tween::CancelAll(parent);
    OneTimeProgress(kEmptyTime, 0);
}

// Does not cancel a running tween itself; StopProgress does that before calling it.
void ProgressBar::OneTimeProgress(float time, float target) {
    engine::Image* bar = _bar.get();
    if (!bar) return;
    engine::Tween::Value(BarParent(), bar->fillAmount(), target, time).SetOnUpdate([ref = _bar](float fill) {
        if (auto* image = ref.get()) image->SetFillAmount(fill);
    });
}

void ProgressBar::Progress(float target) {
    if (_bar) _bar->SetFillAmount(target);
}

void SliderController::SetPlay(bool play) {
    if (_animator) _animator->SetBool("Play", play);
}

void SliderController::Open() {
    // Brings the handle to 0 and refreshes the text before the panel becomes visible. With the
    // default range of -300 to 300 and a maximum of 10, this shows 5.
    _handleTargetPosition.x = 0;
    SetSliderTextAndPosition();
    gameObject()->SetActive(true);
    engine::RectTransform* panel = _parentRect.get();
    if (!panel) {
        Init();
        return;
    }
    engine::Ref<SliderController> self(this);
    engine::Tween::AnchoredY(panel->gameObject(), kShownY, kSlideTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([self] {
            if (SliderController* slider = self.get()) slider->Init();
        });
}

// Takes the handle's present position as the start for later drags, including the y that
// SetSliderTextAndPosition writes back with every move.
void SliderController::Init() {
    if (_sliderRect) _handleTargetPosition = _sliderRect->anchoredPosition();
    _outlineProgress.Init();
    if (GenericInputHandler* input = _inputHandler.get()) {
        input->OnSelect.Subscribe(this, &SliderController::OnSelected);
        input->OnDrag.Subscribe(this, &SliderController::OnDragged);
        input->OnRelease.Subscribe(this, &SliderController::OnReleased);
    }
    _isReady = true;
    SetPlay(true);
}

void SliderController::Dispose() {
    _isReady = false;
    if (GenericInputHandler* input = _inputHandler.get()) {
        input->OnSelect.Unsubscribe(this, &SliderController::OnSelected);
        input->OnDrag.Unsubscribe(this, &SliderController::OnDragged);
        input->OnRelease.Unsubscribe(this, &SliderController::OnReleased);
    }
}

// Input is cut off first, so a drag cannot move the handle during the slide. `onComplete` runs
// after the object is switched off, and not at all if the slider is gone by then.
void SliderController::Close(std::function<void()> onComplete) {
    Dispose();
    engine::Ref<SliderController> self(this);
    auto closed = [self, onComplete = std::move(onComplete)] {
        SliderController* slider = self.get();
        if (!slider) return;
        slider->_outlineProgress.Progress(0);
        slider->gameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    engine::RectTransform* panel = _parentRect.get();
    if (!panel) {
        closed();
        return;
    }
    engine::Tween::AnchoredY(panel->gameObject(), kHiddenY, kSlideTime)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete(std::move(closed));
}

void SliderController::SetSliderTextAndPosition() {
    // std::clamp needs its lower bound first, so the limits are ordered here and may be authored
    // either way round.
    const float x = std::clamp(_handleTargetPosition.x, std::min(_xMinClamp, _xMaxClamp),
                               std::max(_xMinClamp, _xMaxClamp));
    // Stores the clamped value, so dragging beyond an end builds up no hidden distance and turning
    // back moves the handle at once.
    _handleTargetPosition.x = x;
    float handleX = x;
    if (engine::RectTransform* handle = _sliderRect.get()) {
        handle->SetAnchoredPosition({x, _handleTargetPosition.y});
        handleX = handle->anchoredPosition().x;
    }
    const float span = std::abs(_xMaxClamp - _xMinClamp);
    _percentage = span > 0 ? std::abs(handleX - _xMinClamp) / span : 0.0f;
    // Rounded up, with a tolerance so that a handle exactly on a step (where float arithmetic may
    // land a hair above it) does not count as the next value.
    constexpr double kStepTolerance = 1e-4;
    // With the default range and maximum, x = 120 gives 420 / 600 = 0.7 and a rating of 7, while x
    // = 121 gives about 7.02 and rounds up to 8.
    _sliderValue =
        static_cast<int>(std::ceil(static_cast<double>(_percentage) * _sliderFill - kStepTolerance));
    HandleVibration();
    if (_sliderText) _sliderText->SetText(std::to_string(_sliderValue));
}

// The first call only records the rating, so the slider's first appearance is silent. Later calls
// vibrate when the whole rating changes, not on each drag event.
void SliderController::HandleVibration() {
    if (_isFirstSliderInit) {
        _isFirstSliderInit = false;
        _lastSliderValue = _sliderValue;
        return;
    }
    if (_sliderValue == _lastSliderValue) return;
    _lastSliderValue = _sliderValue;
    VibrationManager::TransientVibration(1, _percentage);
}

void SliderController::OnSelected(const engine::PointerEventData&) {
    _outlineProgress.StopProgress();
    SetPlay(false);
}

void SliderController::OnDragged(const engine::PointerEventData& data) {
    _handleTargetPosition.x += data.delta.x * _stepValue;
    SetSliderTextAndPosition();
}

// A press without a drag also starts the fill and so confirms the current rating. The value is
// read when the bar is full, not at release.
void SliderController::OnReleased(const engine::PointerEventData&) {
    SetPlay(true);
    engine::Ref<SliderController> self(this);
    _outlineProgress.StartProgress(_fillTime, _percentage, [self] {
        if (SliderController* slider = self.get())
            slider->OnSliderDecisionCompleted.Raise(slider->_sliderValue);
    });
}

}  // namespace game
