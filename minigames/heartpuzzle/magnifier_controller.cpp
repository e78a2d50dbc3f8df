/*
 * Puts a gate, _accepting, in front of the shared drag controller and adds a tilt to each of its
 * updates. Initialize opens the gate after a delay; Dispose closes it and plays the exit. The
 * delayed steps hold a Ref and test it, since the glass may be gone by then.
 */
#include "minigames/heartpuzzle/magnifier_controller.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/gameobject.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game::heartpuzzle {

namespace {
float Factor(float value, float min, float max) {
    return max == min ? 0.0f : std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}
}  // namespace

void MagnifierController::OnEnable() {
    // The shared idiom subscribes the drags only once Initialize has waited its delay.
    if (_accepting) DragFollowController::OnEnable();
}

void MagnifierController::Initialize() {
    engine::Ref<MagnifierController> self(this);
    engine::Tween::DelayedCall(gameObject(), kInputDelay, [self] {
        MagnifierController* controller = self.get();
        if (!controller) return;
        controller->_accepting = true;
        // Called by hand, because the override skipped the base while _accepting was false.
        controller->DragFollowController::OnEnable();
        controller->SetTarget(controller->FollowerPosition());
    });
}

void MagnifierController::Dispose() {
    _accepting = false;
    DragFollowController::OnDisable();
    engine::Ref<MagnifierController> self(this);
    const glm::vec3 from = _targetPosWithoutLerp;
    engine::Tween::Value(gameObject(), from, glm::vec3(0), kExitMoveTime)
        .SetOnUpdate([self](glm::vec3 value) {
            if (MagnifierController* controller = self.get()) controller->SetTarget(value);
        })
        .SetOnComplete([self] {
            if (MagnifierController* controller = self.get()) controller->set_enabled(false);
        });
    engine::Tween::MoveX(gameObject(), -2, kExitSlideTime)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete([self] {
            if (MagnifierController* controller = self.get()) controller->gameObject()->SetActive(false);
        });
}

void MagnifierController::Update() {
    DragFollowController::Update();
    // Runs after the base update, so the tilt follows the position that update leaves.
    Tilt();
}

void MagnifierController::Tilt() {
    engine::Transform* pivot = _magnifierPivot.get();
    if (!pivot) return;
    const glm::vec3 follower = FollowerPosition();
    const RotationValue& r = _rotationValue;
    glm::vec3 euler = pivot->localEulerAngles();
    // Height drives the x tilt and sideways position the y tilt; z keeps its value. Midway between
    // the bounds gives the mean of Min and Max.
    euler.x = glm::mix(r.Min.x, r.Max.x, Factor(follower.y, _yMin, _yMax));
    euler.y = glm::mix(r.Min.y, r.Max.y, Factor(follower.x, _xMin, _xMax));
    pivot->SetLocalEulerAngles(euler);
}

}  // namespace game::heartpuzzle
