#pragma once
// The 3D half of pointer input: which collider lies under a screen point as a camera sees it, for
// the event system to send pointer down, up, drag, enter and exit to. Put on a camera's object.
// Triggers are hit too, as rays hit them by default.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/collision.h"

namespace engine {

class Camera;

class PhysicsRaycaster : public Behaviour {
  public:
    int eventMask = LayerMask::kEverything;  // further narrowed by the camera's culling mask

    // The closest collider under the point, through the camera on this object; none without one.
    std::optional<RaycastHit> Raycast(glm::vec2 screenPoint) const;

    // From the camera's near plane to its far plane, on the layers both masks allow.
    static std::optional<RaycastHit> RaycastFromCamera(const Camera& camera, glm::vec2 screenPoint,
                                                       int layerMask);
};

}  // namespace engine
