/*
 * Sends a SplineFollower along a straight SplinePath and checks its position after a set number of
 * frames. SetUp puts path and follower on separate objects, so the follower gets its place from
 * the spline and not from a parent. Frames last a sixtieth of a second, so distance is speed *
 * frames / 60.
 */
#include "engine/spline/spline_follower.h"

#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// A straight 10-unit path along x, so the follower's x is its distance.
class SplineFollowerTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        path = GameObject::Create("Path")->AddComponent<SplinePath>();
        path->SetPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        follower = GameObject::Create("Marker")->AddComponent<SplineFollower>();
        follower->set_spline(path);
        follower->set_followSpeed(3);
    }
    float x() const { return follower->transform()->position().x; }

    SplinePath* path = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(SplineFollowerTest, DirectionSpeedAndFollowSwitchesSteerTheMarker) {
    Tick(60);  // 1 s forward at 3 units/s
    EXPECT_NEAR(x(), 3, 1e-3f);

    follower->set_direction(SplineDirection::Backward);
    follower->set_followSpeed(2);
    Tick(30);
    // Half a second back at 2 units/s takes it from 3 to 2.
    EXPECT_NEAR(x(), 2, 1e-3f);

    follower->set_follow(false);
    Tick(30);
    EXPECT_NEAR(x(), 2, 1e-3f);

    follower->set_follow(true);
    follower->set_direction(SplineDirection::Forward);
    Tick(60);
    // The speed is still 2, so one second forward from 2 gives 4; the time spent with follow off
    // adds nothing.
    EXPECT_NEAR(x(), 4, 1e-3f);
}

TEST_F(SplineFollowerTest, WithoutLoopItStopsAtEitherEnd) {
    // One second at this speed is 30 units on a 10-unit path. The distance must stop at 10 and not
    // run on, or the second of travel back could not reach 0.
    follower->set_followSpeed(30);
    Tick(60);
    EXPECT_NEAR(x(), 10, 1e-4f);
    follower->set_direction(SplineDirection::Backward);
    Tick(60);
    EXPECT_NEAR(x(), 0, 1e-4f);
    EXPECT_EQ(follower->distance(), 0);
}

TEST_F(SplineFollowerTest, WithLoopItWrapsRoundInBothDirections) {
    follower->set_loop(true);
    // Starting near the end lets 30 frames cross the seam: 9 + 1.5 = 10.5, less the length of 10,
    // is 0.5. Going back, 0.5 - 1.5 = -1 becomes 9.
    follower->SetDistance(9);
    Tick(30);  // 1.5 units past 9: wraps to 0.5
    EXPECT_NEAR(follower->distance(), 0.5f, 1e-3f);
    follower->set_direction(SplineDirection::Backward);
    Tick(30);  // back 1.5 units: wraps to 9
    EXPECT_NEAR(follower->distance(), 9, 1e-3f);
    EXPECT_NEAR(x(), 9, 1e-3f);
}

TEST_F(SplineFollowerTest, ThePathCarriesItsFollowerWhenItMoves) {
    path->transform()->SetPosition({0, 5, 0});
    Tick(60);
    EXPECT_NEAR(follower->transform()->position().y, 5, 1e-5f);
    // The path's lift changes y alone; the distance covered is still 3 units in a second.
    EXPECT_NEAR(x(), 3, 1e-3f);
}

TEST_F(SplineFollowerTest, AGonePathLeavesTheMarkerWhereItIs) {
    Tick(60);
    Object::Destroy(path->gameObject());
    Tick();  // the path goes at the end of this frame
    // Read after the frame of the destroy, because the follower may still move during that frame.
    const float left = x();
    Tick(60);
    EXPECT_EQ(x(), left);
}

}  // namespace
}  // namespace engine
