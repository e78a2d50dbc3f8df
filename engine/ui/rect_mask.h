#pragma once
// Clips its descendants to its own rectangle: a pointer outside the rectangle reaches none of them
// (the mask's own object is not clipped by itself). Switched off, it clips nothing.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Camera;

class RectMask2D : public Behaviour {
  public:
    // Whether a pointer at the screen point may reach the descendants.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const;

    void Awake() override;
};

}  // namespace engine
