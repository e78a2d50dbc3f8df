/*
 * Turns the followed finger's press, drag and release, as reported by PlayerInputBase, into a
 * joystick vector and layer events. A press moves the background to the finger and then runs the
 * drag code, which derives the input from the finger's offset to the background's centre and
 * places the handle. The layer is then read back from the handle's position, so the handle has to
 * be placed before any layer event is raised. Activation must have found the canvas, since drags
 * do nothing without it.
 */
#include "core/input/modular_dynamic_joystick.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {

namespace {
void CentrePivot(engine::RectTransform* rect) {
    if (rect) rect->SetPivot({0.5f, 0.5f});
}

void SizeByRadius(engine::RectTransform* rect, float radius) {
    if (rect) rect->SetSizeDelta(glm::vec2(radius * 2));
}

// Zero counts as positive, which is why SnapFloat returns early for a zero value.
float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
}  // namespace

void ModularDynamicJoystick::SetHandleRange(float value) {
    _handleRange = std::abs(value);
}
void ModularDynamicJoystick::SetDeadZone(float value) {
    _deadZone = std::abs(value);
}
void ModularDynamicJoystick::SetMoveThreshold(float value) {
    _moveThreshold = std::abs(value);
}

float ModularDynamicJoystick::Horizontal() const {
    return snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x;
}

float ModularDynamicJoystick::Vertical() const {
    return snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y;
}

void ModularDynamicJoystick::SetSizes() {
    SizeByRadius(background.get(), backgroundRadius);
    SizeByRadius(actionBorder.get(), actionBorderRadius);
    SizeByRadius(handle.get(), handleRadius);
}

void ModularDynamicJoystick::InitOnActivate() {
    // The base class reads only its own switch, so a change to multiTouch takes effect at the next
    // activation or Refresh.
    MultiTouchSupport = multiTouch;
    SetSizes();
    SetMoveThreshold(_moveThreshold);
    SetHandleRange(_handleRange);
    _canvas = GetComponentInParent<engine::Canvas>();
    if (!_canvas) engine::Debug::LogError("The Joystick is not placed inside a canvas");
    CentrePivot(background.get());
    CentrePivot(handle.get());
    if (engine::RectTransform* h = handle.get()) {
        h->SetAnchorMin({0.5f, 0.5f});
        h->SetAnchorMax({0.5f, 0.5f});
        h->SetAnchoredPosition({0, 0});
    }
    ShowBackground(false);
    // One wait at a time, so a refresh before the first touch does not report it twice.
    TouchStarted.Unsubscribe(_firstTouchWait);
    _firstTouchWait = TouchStarted.SubscribeOnce([this] { OnFirstTouch.Raise(); }, this);
}

void ModularDynamicJoystick::OnObjectSelected(const engine::PointerEventData& data) {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    if (own && background) {
        const engine::Rect area = own->rect();
        const glm::vec2 screen{static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
        // Scales screen pixels to the joystick's own area: with an area 1920 wide on a screen 960
        // wide, a press at x = 480 gives 960. It has to precede OnObjectDragged, which measures
        // from the background's position.
        background->SetAnchoredPosition(
            {area.width * data.position.x / screen.x, area.height * data.position.y / screen.y});
    }
    if (visibleOnTouch) ShowBackground(true);
    _isTouching = true;
    TouchStarted.Raise();
    OnObjectDragged(data);
}

void ModularDynamicJoystick::OnObjectDragged(const engine::PointerEventData& data) {
    engine::Canvas* canvas = _canvas.get();
    if (!background || !handle || !canvas) return;
    const engine::Camera* camera =
        canvas->renderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->worldCamera() : nullptr;
    const glm::vec2 radius = background->rect().size() * 0.5f;
    const glm::vec2 centre = engine::RectTransformUtility::WorldToScreenPoint(camera, background->position());
    // Dividing by the on-screen radius makes length 1 the background's edge: with radius 100 and
    // scale factor 2, a finger 100 pixels to the right gives 0.5.
    glm::vec2 input = (data.position - centre) / (radius * canvas->scaleFactor());
    // Dropping the locked axis before the length is taken also keeps the background from following
    // the finger along it.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;

    const float magnitude = glm::length(input);
    const glm::vec2 direction = magnitude > 0 ? input / magnitude : glm::vec2(0);
    // The background moves by the excess only: with radius 100, threshold 1 and length 1.5 it
    // shifts 50 units towards the finger.
    if (magnitude > _moveThreshold)
        background->SetAnchoredPosition(background->anchoredPosition() +
                                        radius * direction * (magnitude - _moveThreshold));
    if (magnitude <= _deadZone) {
        input = glm::vec2(0);
    } else if (magnitude > 1) {
        input = direction;
    }
    _input = input;
    handle->SetAnchoredPosition(radius * _input * _handleRange);
    RaiseLayerEvent();
}

// The distance is taken first because the handle is centred at the end. A handle exactly on the
// border gives no special move. TouchEnded is raised while the last input is still readable,
// though IsTouching is already false.
void ModularDynamicJoystick::OnObjectReleased(const engine::PointerEventData&) {
    const float distance = HandleDistance();
    if (distance > actionBorderRadius) {
        OnSecondLayer.Raise();
        SecondSpecialMove.Raise();
    } else if (distance < actionBorderRadius) {
        OnFirstLayer.Raise();
        FirstSpecialMove.Raise();
    }
    OnStartLayer.Raise();
    ShowBackground(false);
    _isTouching = false;
    TouchEnded.Raise();
    _input = glm::vec2(0);
    if (handle) handle->SetAnchoredPosition({0, 0});
}

float ModularDynamicJoystick::HandleDistance() const {
    return handle ? glm::length(handle->anchoredPosition()) : 0;
}

// Runs on every drag, so the same layer is reported repeatedly while the finger stays in it.
void ModularDynamicJoystick::RaiseLayerEvent() {
    const float distance = HandleDistance();
    if (distance > actionBorderRadius) {
        OnSecondLayer.Raise();
    } else if (distance < actionBorderRadius) {
        OnFirstLayer.Raise();
    } else {
        OnStartLayer.Raise();
    }
}

void ModularDynamicJoystick::ShowBackground(bool shown) {
    if (background) background->gameObject()->SetActive(shown);
}

// With both axes free, the direction snaps to eight ways by its angle from straight up. Input
// (0.3, 0.9) lies about 18 degrees off, so horizontal gives 0 and vertical 1; (0.5, 0.5) lies at
// 45 and gives 1 for both.
float ModularDynamicJoystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    if (axisOptions != AxisOptions::Both) return Sign(value);
    const float length = glm::length(_input);
    // Rounding could push the ratio just past 1, where acos yields NaN.
    const float cosine = length > 0 ? glm::clamp(_input.y / length, -1.0f, 1.0f) : 1.0f;
    const float angle = glm::degrees(std::acos(cosine));
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0 : Sign(value);
    return angle > 67.5f && angle < 112.5f ? 0 : Sign(value);
}

}  // namespace game
