#pragma once
// Turns a screen point into the world point where the camera's ray through it meets an axis plane
// (y, z or x equal to a target value). The ray is expected to head towards the plane: down onto
// the y plane, along +z or +x onto the others.
#include <glm/glm.hpp>

#include "engine/render/camera.h"

namespace game {

struct InputPositionUtil {
    // The plane y = targetY.
    static glm::vec3 ScreenToWorldPosition(glm::vec3 screenPoint, const engine::Camera& camera,
                                           float targetY);
    static glm::vec3 ScreenToWorldPosition(glm::vec2 screenPoint, const engine::Camera& camera,
                                           float targetY);
    // The plane z = targetZ.
    static glm::vec3 ScreenToWorldPositionZ(glm::vec3 screenPoint, const engine::Camera& camera,
                                            float targetZ);
    // The plane x = targetX.
    static glm::vec3 ScreenToWorldPositionX(glm::vec3 screenPoint, const engine::Camera& camera,
                                            float targetX);
};

}  // namespace game
