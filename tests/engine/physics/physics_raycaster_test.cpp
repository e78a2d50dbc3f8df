#include "engine/physics/physics_raycaster.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::MakeObject;
using testing::PhysicsTest;

// A camera 10 units behind a 2-unit box on layer 8, looking at it; the screen is 1080 x 1920.
class PhysicsRaycasterTest : public PhysicsTest {
  protected:
    void SetUp() override {
        box = AddBox(MakeObject("Box", {0, 0, 0}, 8), glm::vec3(2));
        GameObject* eye = MakeObject("Camera", {0, 0, -10});
        camera = eye->AddComponent<Camera>();
        raycaster = eye->AddComponent<PhysicsRaycaster>();
    }
    static constexpr glm::vec2 kCentre{540, 960};
    BoxCollider* box = nullptr;
    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
};

TEST_F(PhysicsRaycasterTest, FindsTheColliderUnderTheScreenPoint) {
    const auto hit = raycaster->Raycast(kCentre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    EXPECT_NEAR(hit->point.z, -1, 1e-3f);
    EXPECT_FALSE(raycaster->Raycast({5, 5}));  // a corner of the screen looks past the box
}

TEST_F(PhysicsRaycasterTest, MasksAndTheFarPlaneLimitWhatItSees) {
    raycaster->eventMask = ~(1 << 8);
    EXPECT_FALSE(raycaster->Raycast(kCentre));
    raycaster->eventMask = LayerMask::kEverything;
    camera->cullingMask = ~(1 << 8);
    EXPECT_FALSE(raycaster->Raycast(kCentre));
    camera->cullingMask = LayerMask::kEverything;
    camera->farClipPlane = 8;
    EXPECT_FALSE(raycaster->Raycast(kCentre));
}

TEST_F(PhysicsRaycasterTest, WithoutACameraItSeesNothing) {
    auto* lone = MakeObject("NoCamera", {0, 0, -10})->AddComponent<PhysicsRaycaster>();
    EXPECT_FALSE(lone->Raycast(kCentre));
}

}  // namespace
}  // namespace engine
