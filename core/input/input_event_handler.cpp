/*
 * Relays the UI event system's pointer callbacks as events, on the handler itself and, for press
 * and release, also on a static pair shared by all handlers. Drag, enter and exit are raised on
 * the instance alone.
 */
#include "core/input/input_event_handler.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
struct InputEventHandlerStatics {
    PointerEvent pointerDown;
    PointerEvent pointerUp;
};

InputEventHandlerStatics& S() {
    return engine::StaticState<InputEventHandlerStatics>();
}
}  // namespace

PointerEvent& InputEventHandler::PointerDownStatic() {
    return S().pointerDown;
}
PointerEvent& InputEventHandler::PointerUpStatic() {
    return S().pointerUp;
}

void InputEventHandler::OnPointerDown(const engine::PointerEventData& eventData) {
    PointerDowned.Raise(eventData);
    // With two handlers, a press on one reaches that one's PointerDowned listeners and then the
    // static listeners, but not the other's.
    PointerDownStatic().Raise(eventData);
}

void InputEventHandler::OnDrag(const engine::PointerEventData& eventData) {
    PointerDragged.Raise(eventData);
}

void InputEventHandler::OnPointerUp(const engine::PointerEventData& eventData) {
    PointerUpped.Raise(eventData);
    PointerUpStatic().Raise(eventData);
}

void ExtendedInputEventHandler::OnPointerEnter(const engine::PointerEventData& eventData) {
    PointerEntered.Raise(eventData);
}

void ExtendedInputEventHandler::OnPointerExit(const engine::PointerEventData& eventData) {
    PointerExited.Raise(eventData);
}

}  // namespace game
