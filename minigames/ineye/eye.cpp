/*
 * Drives the eye, the tutorial hand and the fading message with tweens and input events. The eye's
 * glances form a chain in which each finished rotation starts the next, until Dispose clears the
 * flag and cancels the running tween; LaserCaught can then turn the eye undisturbed. The hand
 * hides itself once a drag has gone far enough sideways.
 */
#include "minigames/ineye/eye.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/random.h"

namespace game::ineye {

void EyeBehaviour::LookAtTarget() {
    _glancing = true;
    Glance();
}

void EyeBehaviour::Glance() {
    if (!_glancing) return;
    // Each glance is a random step from the last angle, cut to the limits. With the defaults and a
    // last angle of 20, the draw lies between 5 and 35, and anything above 25 becomes 25.
    _randomAngle = std::clamp(engine::Random::Range(_randomAngle - _deltaAngle, _randomAngle + _deltaAngle),
                              _minAngle, _maxAngle);
    const float duration = engine::Random::Range(_minTime, _maxTime);
    engine::Ref<EyeBehaviour> self(this);
    _glance = engine::Tween::RotateAround(gameObject(), {0, 1, 0}, _randomAngle, duration)
                  .SetDelay(_waitBetweenRot)
                  .SetOnComplete([self] {
                      if (EyeBehaviour* eye = self.get()) eye->Glance();
                  });
}

void EyeBehaviour::Dispose() {
    _glancing = false;
    if (engine::Animator* animator = _animator.get()) animator->set_enabled(false);
    engine::Tween::Cancel(gameObject(), _glance);
}

void EyeBehaviour::LaserCaught(glm::vec3 pos) {
    // The hit must differ from the eye's own position, since a zero vector has no direction.
    const glm::vec3 toEye = glm::normalize(transform()->position() - pos);
    const glm::vec3 backward = -transform()->forward();
    // Rounding can push the dot product just past 1, where acos returns NaN; the clamp prevents
    // that.
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(toEye, backward), -1.0f, 1.0f)));
    // acos gives only 0 to 180, so the side comes from the cross product. With backward (0, 0, 1),
    // a toEye of (1, 0, 0) gives 90 and (-1, 0, 0) gives -90.
    if (glm::cross(backward, toEye).y < 0) angle = -angle;
    glm::vec3 euler = transform()->localEulerAngles();
    euler.y = angle + 180;
    engine::Tween::RotateLocal(gameObject(), euler, kTurnTime);
}

void InEyeTutorialHandManager::Initialize(float xThreshold) {
    _xThreshold = xThreshold;
    // Cleared first, so that a repeated Initialize does not subscribe the handlers twice.
    _subscriptions.Clear();
    if (GenericInputHandler* input = _inputHandler.get()) {
        _subscriptions.Add(input->OnSelect, this, &InEyeTutorialHandManager::Touched);
        _subscriptions.Add(input->OnDrag, this, &InEyeTutorialHandManager::StopHandAnim);
    }
    StartHandAnim();
}

void InEyeTutorialHandManager::StartHandAnim() {
    if (engine::Animator* hand = _animator.get()) {
        hand->gameObject()->SetActive(true);
        hand->set_enabled(true);
        hand->SetTrigger("StartTutorial");
    }
}

bool InEyeTutorialHandManager::IsShowing() const {
    const engine::Animator* hand = _animator.get();
    return hand && hand->gameObject()->activeInHierarchy();
}

void InEyeTutorialHandManager::Touched(const engine::PointerEventData& data) {
    _firstPosX = data.position.x;
}

void InEyeTutorialHandManager::StopHandAnim(const engine::PointerEventData& data) {
    // Only horizontal travel since the touch counts: with a threshold of 100 and a touch at 300,
    // the hand stays until x reaches 200 or 400.
    if (std::abs(data.position.x - _firstPosX) < _xThreshold) return;
    Dispose();
    if (engine::Animator* hand = _animator.get()) {
        hand->set_enabled(false);
        hand->gameObject()->SetActive(false);
    }
}

void InEyeTutorialHandManager::Dispose() {
    _subscriptions.Clear();
}

void MessageController::ShowMessage() {
    engine::Ref<MessageController> self(this);
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, _showTime)
        .SetDelay(kDelay)
        .SetOnUpdate([self](float alpha) {
            if (MessageController* message = self.get())
                if (engine::CanvasGroup* group = message->_message.get()) group->SetAlpha(alpha);
        });
}

}  // namespace game::ineye
