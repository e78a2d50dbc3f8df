/*
 * Turns screen points into world points on a plane, then projects them back through the same
 * camera. A result is right when it lies on the plane and under the pixel it came from. The screen
 * is fixed at 1000 x 800, which puts its centre at (500, 400).
 */
#include "core/input/input_position_util.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class InputPositionUtilTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::Screen::SetResolution(1000, 800, true);
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }
    void Place(glm::vec3 position, glm::vec3 euler) {
        camera->transform()->SetPosition(position);
        camera->transform()->SetEulerAngles(euler);
    }
    engine::Camera* camera = nullptr;
};

struct PlaneCase {
    glm::vec2 screen;
    float target;
};

TEST_F(InputPositionUtilTest, ACameraLookingDownMeetsTheGroundPlaneUnderTheTouch) {
    // Ten units up and pitched by 90 degrees, the camera looks straight down. For the raised plane
    // at 2.5 the ray has 7.5 units of height to cross.
    Place({0, 10, 0}, {90, 0, 0});
    for (const PlaneCase& c : std::vector<PlaneCase>{{{500, 400}, 0}, {{100, 700}, 0}, {{900, 50}, 2.5f}}) {
        const glm::vec3 world = InputPositionUtil::ScreenToWorldPosition(c.screen, *camera, c.target);
        EXPECT_NEAR(world.y, c.target, 1e-3);
        const glm::vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 0.05) << "the point lies under the touch";
        EXPECT_NEAR(back.y, c.screen.y, 0.05);
    }
}

TEST_F(InputPositionUtilTest, ARayAlongTheAxesMeetsTheZAndXPlanesAhead) {
    Place({0, 0, 0}, {0, 0, 0});
    const glm::vec3 onZ = InputPositionUtil::ScreenToWorldPositionZ({700, 600, 0}, *camera, 5);
    EXPECT_NEAR(onZ.z, 5, 1e-3);
    EXPECT_NEAR(camera->WorldToScreenPoint(onZ).x, 700, 0.05);

    // A yaw of 90 degrees turns the view from the Z axis to the X axis, so the plane x = 4 lies
    // ahead.
    Place({0, 0, 0}, {0, 90, 0});
    const glm::vec3 onX = InputPositionUtil::ScreenToWorldPositionX({300, 200, 0}, *camera, 4);
    EXPECT_NEAR(onX.x, 4, 1e-3);
    EXPECT_NEAR(camera->WorldToScreenPoint(onX).y, 200, 0.05);
}

TEST_F(InputPositionUtilTest, ARayAlongThePlaneIsLoggedInsteadOfDividingByZero) {
    // The camera looks level, so the ray through the centre pixel stays at height 1 and cannot
    // reach the plane at height 0.
    Place({0, 1, 0}, {0, 0, 0});
    const glm::vec3 world = InputPositionUtil::ScreenToWorldPosition(glm::vec2(500, 400), *camera, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "runs along the plane"));
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
}

}  // namespace
}  // namespace game
