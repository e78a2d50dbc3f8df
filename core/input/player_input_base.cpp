/*
 * Filters the handler's pointer events down to one followed finger and passes its press, drag and
 * release to the subclass hooks. Awake finds the handler, and Start subscribes to it. The followed
 * id decides which events count, while the list of pressed fingers is kept only with multi-touch,
 * to find a successor.
 */
#include "core/input/player_input_base.h"

#include <algorithm>

#include "engine/core/gameobject.h"

namespace game {

void PlayerInputBase::Awake() {
    InputEventHandler* handler = GetComponent<InputEventHandler>();
    if (!handler) handler = gameObject()->AddComponent<InputEventHandler>();
    _inputEventHandler = handler;
    _fingersDown.clear();
}

void PlayerInputBase::Start() {
    InputEventHandler* handler = _inputEventHandler.get();
    if (!handler) return;
    handler->PointerDowned.Subscribe(this, &PlayerInputBase::OnPointerDowned);
    handler->PointerDragged.Subscribe(this, &PlayerInputBase::OnPointerDragged);
    handler->PointerUpped.Subscribe(this, &PlayerInputBase::OnPointerUpped);
}

void PlayerInputBase::ActivateController() {
    if (InputEventHandler* handler = _inputEventHandler.get()) handler->set_enabled(true);
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
    if (InputEventHandler* handler = _inputEventHandler.get()) handler->set_enabled(false);
}

// Without multi-touch, a second finger is ignored until the first lifts, and must then press anew
// to be followed. The id is set after OnObjectSelected there, but before it with multi-touch.
void PlayerInputBase::OnPointerDowned(const engine::PointerEventData& data) {
    _lastPointerEventData = data;
    const int finger = data.pointerId;
    if (MultiTouchSupport) {
        _fingersDown.push_back(finger);
        if (_touchingPointerId == kNoFinger) _touchingPointerId = finger;
        if (_touchingPointerId == finger) OnObjectSelected(data);
        return;
    }
    if (_touchingPointerId != kNoFinger) return;
    OnObjectSelected(data);
    _touchingPointerId = finger;
}

void PlayerInputBase::OnPointerDragged(const engine::PointerEventData& data) {
    _lastPointerEventData = data;
    if (data.pointerId == _touchingPointerId) {
        OnObjectDragged(data);
    } else if (MultiTouchSupport) {
        OnMultitouchOtherFingersDragged(data);
    }
}

void PlayerInputBase::OnPointerUpped(const engine::PointerEventData& data) {
    _lastPointerEventData = data;
    const int finger = data.pointerId;
    if (MultiTouchSupport) {
        // Any lifted finger leaves the list, followed or not, so that a handover cannot pick one
        // that is already up.
        if (auto it = std::find(_fingersDown.begin(), _fingersDown.end(), finger); it != _fingersDown.end())
            _fingersDown.erase(it);
        if (finger != _touchingPointerId) return;
        // The finger down longest takes over: with 0 and 1 pressed in that order, lifting 0
        // follows 1, and only lifting 1 reports a release.
        if (!_fingersDown.empty()) {
            _touchingPointerId = _fingersDown.front();
            OnFingerChanged(data, _touchingPointerId);
            return;
        }
        _touchingPointerId = kNoFinger;
        OnObjectReleased(data);
        return;
    }
    if (finger != _touchingPointerId) return;
    _touchingPointerId = kNoFinger;
    OnObjectReleased(data);
}

}  // namespace game
