#pragma once
// A half-line from an origin along a unit direction: what cameras cast through screen points and
// physics raycasts take.
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(glm::vec3 from, glm::vec3 dir) : origin(from), direction(glm::normalize(dir)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
