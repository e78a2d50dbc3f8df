#pragma once
// A camera as state (projection, clipping, clearing, culling by layer mask, target texture) with the
// conversions between world, viewport (0..1 from the bottom-left) and screen (pixels from the
// bottom-left) space. The camera looks along its transform's forward (+Z). A point's z in viewport or
// screen space is its distance in front of the camera along that axis.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object.h"
#include "engine/core/ray.h"
#include "engine/render/texture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
  public:
    // The first enabled camera tagged "MainCamera", in the order cameras were enabled; null if none.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();

    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::black();
    int cullingMask = LayerMask::kEverything;
    float depth = 0;
    // Set: the camera renders into this texture at its size instead of onto the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // Asks for one render now (a snapshot); counted, since nothing draws.
    void Render() { ++renderRequestCount_; }
    int renderRequestCount() const { return renderRequestCount_; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near plane through the point: away from the camera's position in perspective,
    // along forward in orthographic projection.
    Ray ViewportPointToRay(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the view's width and height at `distance` in front (orthographic: at any distance).
    glm::vec2 HalfExtent(float distance) const;

    int renderRequestCount_ = 0;
};

}  // namespace engine
