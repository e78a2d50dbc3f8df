/*
 * Drives one button through a cycle: SetCurrentInfo fills it, Activate grows it and unlocks it,
 * OnPointerDown locks it and pulses it, and Dispatch raises the event that fits its kind. Two
 * guards stop a press: the button's own _isDisabled flag and the latch shared by all buttons.
 * Tween callbacks hold an engine::Ref and test it, because the button may be gone when they run.
 */
#include "minigames/patientdialog/dialog_button_handler.h"

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr float kAppearTime = 0.15f;
constexpr float kPulseTime = 0.15f;
constexpr float kLightTime = 0.1f;
constexpr float kPulseScale = 1.1f;

struct ButtonLatch {
    bool isSelected = false;
};
// Returns a reference into the one shared state, so callers can assign through it, as in Latch() =
// false.
bool& Latch() {
    return engine::StaticState<ButtonLatch>().isSelected;
}
}  // namespace

bool DialogButtonHandler::IsLatched() {
    return Latch();
}

// A null info clears the container but leaves the last label or picture showing.
void DialogButtonHandler::SetCurrentInfo(ButtonRef info) {
    _container = std::move(info);
    if (!_container) return;
    if (_container->isButtonText) {
        SetText(_container->buttonText);
    } else {
        SetSprite(_container->buttonSprite);
    }
}

void DialogButtonHandler::SetText(const std::string& text) {
    if (_spriteBubble) _spriteBubble->gameObject()->SetActive(false);
    _shownPicture = {};
    if (_buttonText) {
        _buttonText->gameObject()->SetActive(true);
        _buttonText->SetText(text);
    }
}

void DialogButtonHandler::SetSprite(const engine::SpriteName& sprite) {
    if (_buttonText) _buttonText->gameObject()->SetActive(false);
    _shownPicture = sprite;
    if (_spriteBubble) _spriteBubble->gameObject()->SetActive(true);
}

// Clears the shared latch, so a press that never got its pointer-up cannot block the new buttons.
// A disabled button unlocks only when the growth ends: with a delay of 0.3 that is 0.45 s after
// the call.
void DialogButtonHandler::Activate(float delay) {
    Latch() = false;
    engine::GameObject* parent = _buttonParent.get();
    if (!parent) {
        _isDisabled = false;
        return;
    }
    // Drops a shrink still running from Dispose, which would otherwise pull the same scale the
    // other way.
    engine::Tween::CancelAll(parent);
    engine::Ref<DialogButtonHandler> self(this);
    engine::Tween::Scale(parent, glm::vec3(1), kAppearTime)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([self] {
            DialogButtonHandler* button = self.get();
            if (!button) return;
            VibrationManager::Vibrate(engine::HapticType::Selection);
            button->_isDisabled = false;
        });
}

// Locks the button before shrinking it, so presses during the shrink are ignored.
void DialogButtonHandler::Dispose(float disposeTime) {
    _isDisabled = true;
    engine::GameObject* parent = _buttonParent.get();
    if (!parent) return;
    engine::Tween::CancelAll(parent);
    engine::Tween::Scale(parent, glm::vec3(0), disposeTime).SetEase(engine::Ease::InBack);
}

void DialogButtonHandler::OnPointerDown(const engine::PointerEventData&) {
    if (_isDisabled || Latch()) return;
    Latch() = true;
    // Stays set until the next Activate, so one activation yields at most one event.
    _isDisabled = true;
    VibrationManager::Vibrate(engine::HapticType::Warning);
    engine::GameObject* parent = _buttonParent.get();
    if (!parent) {
        Dispatch();
        return;
    }
    engine::Ref<DialogButtonHandler> self(this);
    engine::Tween::Scale(parent, transform()->localScale() * kPulseScale, kPulseTime)
        .SetLoopPingPong(1)
        .SetOnComplete([self] {
            if (DialogButtonHandler* button = self.get()) button->Dispatch();
        });
}

void DialogButtonHandler::OnPointerUp(const engine::PointerEventData&) {
    Latch() = false;
}

// Stage buttons pass on their option at once; a classification button with a light first fades the
// light in over 0.1 s.
void DialogButtonHandler::Dispatch() {
    if (isStageButton) {
        OnButtonClick.Raise(_container);
        return;
    }
    engine::Image* light = _buttonLight.get();
    if (!light) {
        OnDecisionButtonClick.Raise(_decision);
        return;
    }
    engine::Ref<DialogButtonHandler> self(this);
    engine::Tween::Alpha(light->gameObject(), 1, kLightTime).SetOnComplete([self] {
        if (DialogButtonHandler* button = self.get()) button->OnDecisionButtonClick.Raise(button->_decision);
    });
}

}  // namespace game
