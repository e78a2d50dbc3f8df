#include "engine/physics/physics_raycaster.h"

#include "engine/core/gameobject.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace engine {

std::optional<RaycastHit> PhysicsRaycaster::Raycast(glm::vec2 screenPoint) const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) return std::nullopt;
    return RaycastFromCamera(*camera, screenPoint, eventMask);
}

std::optional<RaycastHit> PhysicsRaycaster::RaycastFromCamera(const Camera& camera, glm::vec2 screenPoint,
                                                              int layerMask) {
    const Ray ray = camera.ScreenPointToRay(glm::vec3(screenPoint, 0));
    // Off-centre rays reach the far plane later than straight ahead ones.
    const float ahead = glm::dot(ray.direction, camera.transform()->forward());
    if (!(ahead > 0)) return std::nullopt;
    const float length = (camera.farClipPlane - camera.nearClipPlane) / ahead;
    return PhysicsWorld::Get().Raycast(ray, length, layerMask & camera.cullingMask, TriggerQuery::Collide);
}

}  // namespace engine
