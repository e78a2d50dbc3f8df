/*
 * Passes the base class's gesture hooks on as events and tracks whether the finger is down,
 * setting that flag before raising the event so that listeners read the new state.
 */
#include "core/input/generic_input_handler.h"

namespace game {

void GenericInputHandler::RegisterFirstTouch() {
    OnSelect.SubscribeOnce([this](const engine::PointerEventData&) { OnFirstTouch.Raise(); }, this);
}

void GenericInputHandler::OnObjectDragged(const engine::PointerEventData& data) {
    OnDrag.Raise(data);
}

void GenericInputHandler::OnObjectSelected(const engine::PointerEventData& data) {
    _isFingerTouching = true;
    OnSelect.Raise(data);
}

void GenericInputHandler::OnObjectReleased(const engine::PointerEventData& data) {
    _isFingerTouching = false;
    OnRelease.Raise(data);
}

void GenericInputHandler::InitOnActivate() {
    // Copied only here, so a later change of multiTouch does not reach the base by itself.
    MultiTouchSupport = multiTouch;
}

}  // namespace game
