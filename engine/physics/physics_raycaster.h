#pragma once
// The 3D half of pointer input: which collider lies under a screen point as the camera on this
// object sees it. While enabled it is one of the event system's raycasters, so pointer down, up,
// click, drag, enter and exit reach the handlers of 3D objects (after any UI in front of them).
// Triggers are hit too, as rays hit them by default.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/collision.h"
#include "engine/ui/event_system.h"

namespace engine {

class Camera;

class PhysicsRaycaster : public Behaviour, public IRaycaster {
  public:
    int eventMask = LayerMask::kEverything;  // further narrowed by the camera's culling mask

    // The closest collider under the point, through the camera on this object; none without one.
    std::optional<RaycastHit> Raycast(glm::vec2 screenPoint) const;

    // From the camera's near plane to its far plane, on the layers both masks allow.
    static std::optional<RaycastHit> RaycastFromCamera(const Camera& camera, glm::vec2 screenPoint,
                                                       int layerMask);

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    RaycasterSort sortInfo() const override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
