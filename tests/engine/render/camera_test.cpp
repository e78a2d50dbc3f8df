/*
 * Tests the camera's conversions between world, viewport and screen space, the rays it casts, and
 * how the main camera is chosen. MakeCamera builds a camera on its own GameObject, and the tests
 * compare results with hand-computed points or send a point out and back. Viewport coordinates run
 * from 0 to 1, screen coordinates are in pixels, and in both z carries the distance in front of
 * the camera, which is what makes the way back to world space possible.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// Compares per component with an absolute tolerance; `what` names the failing case, since the
// callers loop over several.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public testing::HeadlessRuntime {
  protected:
    // The default pose is moved and rotated on two axes, so a conversion that ignores the
    // transform can't pass by accident. Field of view and orthographic size keep their defaults,
    // which the framing cases rely on.
    Camera* MakeCamera(bool orthographic, glm::vec3 position = {1, 2, -10}, glm::vec3 euler = {10, 30, 0}) {
        auto* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
};

TEST_F(CameraTest, ConversionsRoundTripInBothProjections) {
    Screen::SetResolution(1080, 1920, true);
    const glm::vec3 points[] = {{0, 0, 0}, {3, -4, 5}, {-20, 7.5f, 40}, {1.5f, 2, 900}};
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera(orthographic);
        for (glm::vec3 p : points) {
            const std::string what = (orthographic ? "ortho " : "persp ") + std::to_string(p.x) + "," +
                                     std::to_string(p.y) + "," + std::to_string(p.z);
            const glm::vec3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p, what);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, what);
            ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen, what);
        }
    }
}

struct FramingCase {
    const char* what;
    bool orthographic;
    glm::vec3 local;  // in front of an unrotated camera at the origin
    glm::vec3 viewport;
};

TEST_F(CameraTest, TheViewEdgesFollowFieldOfViewOrOrthographicSize) {
    Screen::SetResolution(1000, 500, true);           // aspect 2
    // Half the view height at distance 1, about 0.577. At depth 10 the top edge is then 5.77 up,
    // and at depth 20 with aspect 2 the right edge is 23.1 across.
    const float half = std::tan(glm::radians(30.f));  // field of view 60
    // Behind the camera the divide by a negative depth flips the sign, so a point above the axis
    // lands on the bottom edge, 0, and keeps depth -10. The orthographic rows imply a half height
    // of 5 and a half width of 5 * 2 = 10, whatever the depth.
    const FramingCase cases[] = {
        {"centre, perspective", false, {0, 0, 7}, {0.5f, 0.5f, 7}},
        {"top edge, perspective", false, {0, 10 * half, 10}, {0.5f, 1, 10}},
        {"right edge, perspective", false, {20 * half * 2, 0, 20}, {1, 0.5f, 20}},
        {"behind the camera mirrors", false, {0, 10 * half, -10}, {0.5f, 0, -10}},
        {"top edge, orthographic, any depth", true, {0, 5, 123}, {0.5f, 1, 123}},
        {"left edge, orthographic", true, {-10, 0, 1}, {0, 0.5f, 1}},
    };
    for (const FramingCase& c : cases) {
        Camera* camera = MakeCamera(c.orthographic, {0, 0, 0}, {0, 0, 0});
        ExpectNear(camera->WorldToViewportPoint(c.local), c.viewport, c.what);
        // Only x and y scale with the 1000 by 500 resolution; depth is multiplied by 1 and stays
        // in world units.
        ExpectNear(camera->WorldToScreenPoint(c.local), c.viewport * glm::vec3(1000, 500, 1), c.what);
    }
}

TEST_F(CameraTest, ARayThroughTheScreenCentreStartsOnTheNearPlaneAlongForward) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera(orthographic);
        camera->nearClipPlane = 0.5f;
        const Transform* t = camera->transform();
        const Ray ray = camera->ScreenPointToRay({Screen::width() / 2.f, Screen::height() / 2.f, 0});
        ExpectNear(ray.origin, t->position() + t->forward() * 0.5f, orthographic ? "ortho" : "persp");
        ExpectNear(ray.direction, t->forward(), orthographic ? "ortho" : "persp");
    }
}

TEST_F(CameraTest, ARayThroughACornerPassesThroughThatCornerAtEveryDepth) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera(orthographic);
        // With the near plane at 0 a perspective ray starts at the camera position itself, so its
        // direction can't be taken from the offset between the two.
        camera->nearClipPlane = 0;  // a perspective ray must still get a direction
        const glm::vec3 corner{0, static_cast<float>(Screen::height()), 0};
        const Ray ray = camera->ScreenPointToRay(corner);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        const glm::vec3 far = camera->ScreenToWorldPoint({corner.x, corner.y, 50});
        // Projects the far point onto the ray. GetPoint(along) gives the point on the ray closest
        // to it, and the two agree only if the ray passes through it; this needs the unit length
        // checked above.
        const float along = glm::dot(far - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), far, orthographic ? "ortho" : "persp");
    }
}

TEST_F(CameraTest, ATargetTextureSetsThePixelSize) {
    Camera* camera = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    camera->targetTexture = std::make_shared<RenderTexture>(256, 128, 16);
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 3}), {128, 64, 3}, "centre");
    camera->targetTexture.reset();
    EXPECT_EQ(camera->pixelWidth(), Screen::width());
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but left without the tag, so creation order alone must not make it main.
    Camera* untagged = MakeCamera(false);
    Camera* first = MakeCamera(false);
    Camera* second = MakeCamera(false);
    first->gameObject()->set_tag("MainCamera");
    second->gameObject()->set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->set_enabled(true);  // re-enabled cameras go to the back
    EXPECT_EQ(Camera::main(), second);
    // Destroying takes effect by the Tick below, after which the Ref must read as empty.
    Ref<Camera> secondRef = second;
    Object::Destroy(second->gameObject());
    Tick();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Camera::main(), first);
    // Deactivating the object removes its camera from the list as disabling does; the untagged one
    // remains but never becomes main.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

}  // namespace
}  // namespace engine
