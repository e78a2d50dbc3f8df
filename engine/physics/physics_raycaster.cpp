/*
 * Turns a screen point into a ray through the camera on the same object and asks PhysicsWorld for
 * a hit along it. Both Raycast overloads go through RaycastFromCamera; the pointer one also packs
 * the hit into a RaycastResult. OnEnable and OnDisable add the object to the event system's
 * raycasters and take it out again.
 */
#include "engine/physics/physics_raycaster.h"

#include "engine/core/gameobject.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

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
    // The negated test also turns away NaN, and it keeps zero out of the division below.
    if (!(ahead > 0)) return std::nullopt;
    // The planes are measured along the forward axis, so dividing by the cosine gives the length
    // along the ray: with planes at 1 and 101 and a ray 60 degrees off centre, 100 / 0.5 = 200.
    const float length = (camera.farClipPlane - camera.nearClipPlane) / ahead;
    return PhysicsWorld::Get().Raycast(ray, length, layerMask & camera.cullingMask, TriggerQuery::Collide);
}

void PhysicsRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const auto hit = RaycastFromCamera(*camera, pointer.position, eventMask);
    if (!hit) return;
    RaycastResult result;
    result.gameObject = hit->gameObject();
    result.distance = glm::length(hit->point - camera->transform()->position());
    result.worldPosition = hit->point;
    result.worldNormal = hit->normal;
    result.screenPosition = pointer.position;
    results.push_back(result);
}

RaycasterSort PhysicsRaycaster::sortInfo() const {
    const Camera* camera = GetComponent<Camera>();
    return {false, false, 0, camera ? camera->depth : 0.0f};
}

void PhysicsRaycaster::OnEnable() {
    EventSystem::current().AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
    // At teardown the UI may be gone already, and must not be made again.
    if (UiSystem* ui = UiSystem::TryGet()) ui->events.RemoveRaycaster(this);
}

}  // namespace engine
