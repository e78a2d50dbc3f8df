/*
 * Turns drag events into motion of a bounded target point and lets an optional follower ease
 * towards it. Input events move the target, while Update moves the follower, so the follower keeps
 * gliding after a drag stops. Both work in the space that PositionSpace picks.
 */
#include "minigames/framework/drag_follow_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"

namespace game {

void DragFollowController::OnEnable() {
    // Guards against a double subscription, which would move the target twice per drag event.
    _subscriptions.Clear();
    if (GenericInputHandler* input = _inputHandler.get())
        _subscriptions.Add(input->OnDrag, this, &DragFollowController::OnDragged);
}

void DragFollowController::OnDisable() {
    _subscriptions.Clear();
}

// With the default sensitivity of 10 this is 1 - 0.5^(1/6), about 0.11 seconds; 60 gives 0.5, so a
// larger value makes the follower lag more.
float DragFollowController::SmoothTime() const {
    return 1.0f - std::pow(0.5f, _sensitivity / 60.0f);
}

void DragFollowController::MoveTarget(glm::vec2 delta) {
    glm::vec3& p = _targetPosWithoutLerp;
    // With the defaults, a drag of 30 pixels asks for 3 units and stops at the bound of 1. Each
    // minimum must not exceed its maximum, as std::clamp requires; z is left alone.
    p.x = std::clamp(p.x + delta.x * _stepSize, _xMin, _xMax);
    p.y = std::clamp(p.y + delta.y * _stepSize, _yMin, _yMax);
}

void DragFollowController::OnDragged(const engine::PointerEventData& data) {
    MoveTarget(data.delta);
    OnTargetMoved(data);
}

void DragFollowController::Update() {
    if (!_movingObject) return;
    // SmoothDamp carries its speed from frame to frame in _velocity, so that member must persist
    // between calls.
    SetFollowerPosition(engine::SmoothDamp(FollowerPosition(), _targetPosWithoutLerp, _velocity, SmoothTime(),
                                           engine::Time::deltaTime()));
}

glm::vec3 DragFollowController::FollowerPosition() const {
    const engine::Transform* follower = _movingObject.get();
    if (!follower) return glm::vec3(0);
    return PositionSpace() == Space::World ? follower->position() : follower->localPosition();
}

void DragFollowController::SetFollowerPosition(glm::vec3 position) {
    engine::Transform* follower = _movingObject.get();
    if (!follower) return;
    if (PositionSpace() == Space::World) {
        follower->SetPosition(position);
    } else {
        follower->SetLocalPosition(position);
    }
}

}  // namespace game
