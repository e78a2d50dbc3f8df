/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain a shared list, which main and allCameras search in order. The
 * conversions all meet in viewport space: screen points are scaled by the pixel size, and
 * HalfExtent supplies the size of the view at a given depth for the step to or from world space.
 * Rays are built from the same conversions.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

struct CameraRegistry {
    std::vector<Ref<Camera>> enabled;
};

std::vector<Ref<Camera>>& Enabled() {
    return StaticState<CameraRegistry>().enabled;
}

}  // namespace

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    // Also drops references whose camera is gone, so dead entries do not pile up in the list.
    std::erase_if(list, [this](const Ref<Camera>& c) { return c.get() == this || !c; });
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Enabled())
        if (c && c->isActiveAndEnabled()) out.push_back(c.get());
    return out;
}

Camera* Camera::main() {
    for (const Ref<Camera>& c : Enabled())
        if (c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c.get();
    return nullptr;
}

// The target texture's size takes precedence over the screen's, so setting one changes the aspect
// and every screen-space conversion.
int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}
float Camera::aspect() const {
    // The casts avoid integer division: 1920 by 1080 gives about 1.78, not 1.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// In perspective the extent grows with distance: a field of view of 60 at distance 10 gives a half
// height of 10 * tan(30°), about 5.77.
glm::vec2 Camera::HalfExtent(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const Transform* t = transform();
    // Camera space without the transform's scale: scaling a camera does not change what it sees.
    const glm::vec3 local = glm::inverse(t->rotation()) * (world - t->position());
    // A point in the camera's own plane (z = 0) has no perspective image; its x and y are infinite.
    const glm::vec2 half = HalfExtent(local.z);
    // Maps -half..half to 0..1: with a half width of 10, a local x of 5 gives 0.5 + 0.5 * 5 / 10 =
    // 0.75.
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

// Inverse of WorldToViewportPoint: 0.75 with a half width of 10 gives back 5. In perspective a z
// of 0 makes the extent zero, so every such point lands on the camera's position.
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec2 half = HalfExtent(viewport.z);
    const glm::vec3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel; only their origins differ from point to point.
    if (orthographic) return Ray(onNear, transform()->forward());
    // Taken at distance 1, not from the near point, so a near plane at 0 still gives a direction.
    return Ray(onNear, ViewportToWorldPoint({viewport.x, viewport.y, 1}) - transform()->position());
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
