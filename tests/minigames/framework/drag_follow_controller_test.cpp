// The drag-and-follow idiom: drags move the target within absolute bounds; the follower eases onto it.
#include "minigames/framework/drag_follow_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Tests both halves of the drag-and-follow controller. MoveTarget turns a drag delta into a
// bounded shift of the target at once, without a frame passing, while the ticks ease the moving
// object onto that target. This subclass overrides only the space, so that the last test can show
// the follower moving relative to its parent.
class LocalFollow : public DragFollowController {
  protected:
    Space PositionSpace() const override { return Space::Local; }
};

class DragFollowTest : public engine::testing::HeadlessRuntime {};

TEST_F(DragFollowTest, ADragMovesTheTargetByStepSizeWithinAbsoluteBounds) {
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<DragFollowController>();
    struct Case {
        glm::vec3 from;
        glm::vec2 delta;
        glm::vec3 to;
    };
    // The defaults at work are a step of 0.1 and bounds of -1 to 1 on x and y. In the second case
    // 0.9 + 5 * 0.1 = 1.4, which is cut to 1.
    const Case cases[] = {
        {{0, 0, 5}, {3, -2}, {0.3f, -0.2f, 5}},  // z is kept
        {{0.9f, 0, 0}, {5, 0}, {1, 0, 0}},       // clamped at x max
        {{0, -0.95f, 0}, {0, -10}, {0, -1, 0}},  // clamped at y min
        {{2, 2, 0}, {0, 0}, {1, 1, 0}},          // bounds are absolute: a start outside is pulled in
    };
    for (const Case& c : cases) {
        drag->SetTarget(c.from);
        drag->MoveTarget(c.delta);
        const glm::vec3 got = drag->Target();
        EXPECT_NEAR(got.x, c.to.x, 1e-5f);
        EXPECT_NEAR(got.y, c.to.y, 1e-5f);
        EXPECT_NEAR(got.z, c.to.z, 1e-5f);
    }

    // Both settings are read at the next move: 4 * 0.5 = 2, a target the default maximum of 1
    // would have cut short.
    drag->_stepSize = 0.5f;
    drag->_xMin = -10;
    drag->_xMax = 10;
    drag->SetTarget({0, 0, 0});
    drag->MoveTarget({4, 0});
    EXPECT_NEAR(drag->Target().x, 2, 1e-5f);
}

TEST_F(DragFollowTest, TheFollowerEasesOntoTheTargetWithoutOvershoot) {
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<DragFollowController>();
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    drag->_movingObject = follower->transform();
    EXPECT_NEAR(drag->SmoothTime(), 1 - std::pow(0.5f, 10.0f / 60), 1e-6f);  // about 0.109 s
    drag->SetTarget({1, 0, 0});

    float last = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Tick();
        const float x = follower->transform()->position().x;
        // Never moving back and never passing 1 together rule out a spring that swings around the
        // target.
        EXPECT_GE(x, last) << "frame " << frame;
        EXPECT_LE(x, 1.0f) << "frame " << frame;
        last = x;
    }
    EXPECT_NEAR(last, 1, 1e-3f);
    EXPECT_GT(last, 0.0f);
}

TEST_F(DragFollowTest, ALocalFollowerMovesInItsParentsSpace) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    follower->transform()->SetParent(parent->transform(), false);
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<LocalFollow>();
    drag->_movingObject = follower->transform();
    // The target is a local position here: 0.5 under a parent at x = 10 puts the follower at 10.5
    // in the world.
    drag->SetTarget({0.5f, 0, 0});

    Tick(120);
    EXPECT_NEAR(follower->transform()->localPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(follower->transform()->position().x, 10.5f, 1e-3f);
}

}  // namespace
}  // namespace game
