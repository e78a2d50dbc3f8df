#include "core/input/input_position_util.h"

#include <cmath>

#include "engine/core/log.h"

namespace game {

namespace {
// Where the ray through the point meets the plane whose normal is `axis`. With s the sine of the
// angle between the ray and its shadow on the plane, the plane lies (origin - target) / s along it.
// Stepping forwards by that meets a plane below a camera looking down; stepping back meets a plane
// ahead of a ray heading along +z or +x. Those are the views each variant serves.
glm::vec3 OnPlane(glm::vec3 screenPoint, const engine::Camera& camera, int axis, float target,
                  bool forwards) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const glm::vec3 direction = glm::normalize(ray.direction);
    const float sine = std::abs(direction[axis]);
    if (sine < 1e-6f) {
        engine::Debug::LogError(
            "InputPositionUtil: the camera's ray runs along the plane; the ray's origin is returned");
        return ray.origin;
    }
    const float distance = (ray.origin[axis] - target) / sine;
    return forwards ? ray.origin + direction * distance : ray.origin - direction * distance;
}
}  // namespace

glm::vec3 InputPositionUtil::ScreenToWorldPosition(glm::vec3 screenPoint, const engine::Camera& camera,
                                                   float targetY) {
    return OnPlane(screenPoint, camera, 1, targetY, true);
}

glm::vec3 InputPositionUtil::ScreenToWorldPosition(glm::vec2 screenPoint, const engine::Camera& camera,
                                                   float targetY) {
    return ScreenToWorldPosition(glm::vec3(screenPoint, 0), camera, targetY);
}

glm::vec3 InputPositionUtil::ScreenToWorldPositionZ(glm::vec3 screenPoint, const engine::Camera& camera,
                                                    float targetZ) {
    return OnPlane(screenPoint, camera, 2, targetZ, false);
}

glm::vec3 InputPositionUtil::ScreenToWorldPositionX(glm::vec3 screenPoint, const engine::Camera& camera,
                                                    float targetX) {
    return OnPlane(screenPoint, camera, 0, targetX, false);
}

}  // namespace game
