/*
 * Lets a Rope component settle in the headless runtime and checks where its points come to rest.
 * Build makes two end objects and a rope of four segments between them, a test then moves or
 * destroys an end or changes the segment count, and the results are read back through
 * rope->points(). Tests that depend on motion run 180 frames first, so they judge the settled
 * shape and not the way there.
 */
#include "engine/rope/rope.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class RopeFixture : public testing::HeadlessRuntime {
  protected:
    // A rope of 4 units in 4 segments between (0,0,0) and (4,0,0).
    void Build(glm::vec3 gravity, float restLength = 0) {
        start = GameObject::Create("Start")->transform();
        end = GameObject::Create("End")->transform();
        end->SetPosition({4, 0, 0});
        rope = GameObject::Create("Rope")->AddComponent<Rope>();
        rope->gravity = gravity;
        // A rest length of 0 stands for the distance between the ends: with ends 4 apart the
        // segments come out at 4 / 4 = 1. A rest length of 6 gives 6 / 4 = 1.5.
        rope->set_restLength(restLength);
        rope->set_segmentCount(4);
        rope->SetEnds(start, end);
    }
    // Reads point i + 1, so i must stay below points().size() - 1.
    float SegmentLength(std::size_t i) const {
        return glm::length(rope->points()[i + 1] - rope->points()[i]);
    }

    // Null until Build has run, so a test calls Build before it touches them.
    Transform* start = nullptr;
    Transform* end = nullptr;
    Rope* rope = nullptr;
};

struct EndMove {
    std::string name;
    glm::vec3 start;
    glm::vec3 end;
};

// The fixture already brings the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class RopeEndsMove : public RopeFixture, public ::testing::WithParamInterface<EndMove> {};

// A taut rope without gravity comes to rest as evenly spaced points on the line between its ends.
TEST_P(RopeEndsMove, PointsFollowTheEnds) {
    Build({0, 0, 0});
    ASSERT_EQ(rope->points().size(), 5u);
    start->SetPosition(GetParam().start);
    end->SetPosition(GetParam().end);
    Tick(180);  // 3 s of fixed steps
    const auto& points = rope->points();
    // The pinned points must match their transforms exactly; the check in the loop allows 0.05 for
    // the points between them.
    EXPECT_EQ(points.front(), GetParam().start);
    EXPECT_EQ(points.back(), GetParam().end);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 expected =
            GetParam().start + (GetParam().end - GetParam().start) * (static_cast<float>(i) / 4);
        EXPECT_NEAR(glm::length(points[i] - expected), 0, 0.05f) << "point " << i;
    }
}

// These moves keep the ends 4 apart, so the rope neither stretches nor slackens: for the angled
// one, sqrt(2.4 * 2.4 + 3.2 * 3.2) = 4.
INSTANTIATE_TEST_SUITE_P(Moves, RopeEndsMove,
                         ::testing::Values(EndMove{"BothLifted", {0, 5, 0}, {4, 5, 0}},
                                           EndMove{"EndSwungUp", {0, 0, 0}, {0, 4, 0}},
                                           EndMove{"EndRaisedAtAnAngle", {0, 0, 0}, {2.4f, 3.2f, 0}},
                                           EndMove{"BothDraggedAway", {1, 0, 3}, {5, 0, 3}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RopeFixture, SlackRopeSagsAndKeepsItsLength) {
    Build({0, -9.81f, 0}, 6);
    Tick(180);
    const auto& points = rope->points();
    EXPECT_LT(points[2].y, -1.0f);  // the middle hangs well below the ends
    for (std::size_t i = 0; i + 1 < points.size(); ++i) EXPECT_NEAR(SegmentLength(i), 1.5f, 0.03f) << i;
    EXPECT_LT(points[2].y, points[1].y);
    EXPECT_LT(points[2].y, points[3].y);
    EXPECT_EQ(points.front(), glm::vec3(0, 0, 0));
    EXPECT_EQ(points.back(), glm::vec3(4, 0, 0));
}

TEST_F(RopeFixture, AnEndWhosePinIsGoneHangsFree) {
    Build({0, -9.81f, 0});
    Object::Destroy(end->gameObject());
    Tick(180);
    const auto& points = rope->points();
    EXPECT_EQ(points.front(), glm::vec3(0));
    // Four segments of 1 hanging from the origin can reach about y = -4; the bound leaves room for
    // some remaining swing.
    EXPECT_LT(points.back().y, -3.5f);  // swung down below its pinned start
    for (std::size_t i = 0; i + 1 < points.size(); ++i) EXPECT_NEAR(SegmentLength(i), 1.0f, 0.03f) << i;
}

TEST_F(RopeFixture, SegmentCountBelowOneIsReportedAndClamped) {
    Build({0, 0, 0});
    rope->set_segmentCount(0);
    EXPECT_TRUE(log().Contains(LogType::Error, "segment count 0"));
    // The count is raised to 1, and one segment has two points.
    EXPECT_EQ(rope->points().size(), 2u);
}

}  // namespace
}  // namespace engine
