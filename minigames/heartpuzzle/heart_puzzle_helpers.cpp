/*
 * Turns a camera towards a target's rotation within limits, and fades a group of graphics out
 * together.
 */
#include "minigames/heartpuzzle/heart_puzzle_helpers.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace game::heartpuzzle {

void HeartPuzzleCameraFollower::Awake() {
    if (!TargetToFollow) engine::Debug::LogError("TargetToFollow is null");
    Enabled = true;
}

void HeartPuzzleCameraFollower::LateUpdate() {
    const engine::Transform* target = TargetToFollow.get();
    if (!Enabled || !target) return;
    const glm::quat from = transform()->rotation();
    const glm::quat to = target->rotation();
    constexpr float kFrames = 60;
    glm::quat q = to;
    // FollowSpeed is a share per frame: 6 covers a tenth of the remaining turn each frame,
    // whatever the frame time. A method other than Lerp or Slerp takes the target's rotation at
    // once.
    if (FollowMethod == FollowType::Lerp) q = glm::normalize(glm::lerp(from, to, FollowSpeed / kFrames));
    if (FollowMethod == FollowType::Slerp) q = glm::slerp(from, to, FollowSpeed / kFrames);
    // The limits bound quaternion components, not degrees, and z is dropped. Changing components
    // breaks unit length, so the result is normalised before use.
    const glm::quat clamped(q.w, std::clamp(q.x, _xMin, _xMax), std::clamp(q.y, _yMin, _yMax), 0);
    transform()->SetRotation(glm::normalize(clamped));
}

void HeartPuzzleCameraFollower::Activate() {
    Enabled = true;
    if (engine::Animator* animator = _animator.get()) animator->set_enabled(false);
}

void HeartPuzzleCameraFollower::Reset() {
    TargetToFollow = _initialTransform;
}

// Each minimum must not exceed its maximum, since LateUpdate passes them to std::clamp.
void HeartPuzzleCameraFollower::SetClampValues(float xMin, float xMax, float yMin, float yMax) {
    _xMin = xMin;
    _xMax = xMax;
    _yMin = yMin;
    _yMax = yMax;
}

void SpriteFadeOutter::FadeOutAll(float time) {
    // The callback runs after this function returns, so it keeps its own copy of the list and
    // skips graphics that have since gone. Fading starts at alpha 1 whatever a graphic's current
    // alpha.
    std::vector<engine::Ref<engine::Graphic>> images = sprites;
    engine::Tween::Value(gameObject(), 1.0f, 0.0f, time).SetOnUpdate([images](float alpha) {
        for (const auto& ref : images)
            if (engine::Graphic* image = ref.get()) image->color.a = alpha;
    });
}

}  // namespace game::heartpuzzle
