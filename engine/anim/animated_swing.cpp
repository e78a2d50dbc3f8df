/*
 * Recomputes the object's local rotation from its driver's normalised time, storing no phase of
 * its own.
 */
#include "engine/anim/animated_swing.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/gameobject.h"
#include "engine/core/transform.h"

namespace engine {

void AnimatedSwing::LateUpdate() {
    const Animator* driver = animator ? animator.get() : GetComponent<Animator>();
    if (!driver) return;
    const float t = driver->normalizedTime();
    // Whole plays are dropped first: time 2.25 leaves 0.25, a sine of 1, so amplitude 60 gives 60
    // degrees.
    const float angle = amplitude * std::sin(2.0f * 3.14159265f * (t - std::floor(t)));
    transform()->SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
}

}  // namespace engine
