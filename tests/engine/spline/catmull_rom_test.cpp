/*
 * Checks CatmullRomSpline by its measured length, by the points it passes through and by walking
 * it in steps of distance. Evaluate takes a segment index and a parameter within that segment,
 * while PositionAtDistance takes a length along the whole curve, and the tests compare both with
 * the control points. Empty, single-point, repeated-point and closed inputs are covered too.
 */
#include "engine/spline/catmull_rom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

// Starts at (radius, 0, 0) in the xz plane and leaves out the point that would repeat the start:
// 12 points stand 30 degrees apart and the last is at 330. Closing the gap is left to the spline's
// closed flag.
std::vector<glm::vec3> Circle(float radius, int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return points;
}

struct LengthCase {
    std::string name;
    std::vector<glm::vec3> points;
    bool closed;
    float expected;
    // A tolerance of 0 asks for the exact value, as the one-point and empty cases do; the circle
    // needs 0.02 because the curve only approximates it.
    float tolerance;
};

class SplineLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SplineLength, MatchesTheCurveItApproximates) {
    const LengthCase& c = GetParam();
    const CatmullRomSpline spline(c.points, c.closed);
    EXPECT_NEAR(spline.length(), c.expected, c.tolerance);
}

// TwoPoints is a 3-4-5 triangle, hence length 5. The circle of radius 2 has a circumference of 2 *
// pi * 2 = 4 * pi. With its repeats dropped, the fourth list is a line from x = 0 to x = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplineLength,
    ::testing::Values(
        LengthCase{"StraightEvenPoints", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false, 3.0f, 1e-4f},
        // Uneven spacing on a line: the centripetal form stays on the line and does not overshoot.
        LengthCase{"StraightUnevenPoints", {{0, 0, 0}, {0.1f, 0, 0}, {3, 0, 0}}, false, 3.0f, 1e-4f},
        LengthCase{"TwoPoints", {{0, 0, 0}, {0, 3, 4}}, false, 5.0f, 1e-4f},
        LengthCase{"ClosedCircle", Circle(2, 12), true, 4 * std::numbers::pi_v<float>, 0.02f},
        LengthCase{
            "RepeatedPointsAreDropped", {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}}, false, 2.0f, 1e-4f},
        LengthCase{"SinglePoint", {{1, 2, 3}}, false, 0.0f, 0.0f},
        LengthCase{"NoPoints", {}, false, 0.0f, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST(CatmullRomSpline, PassesThroughEveryControlPoint) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    const CatmullRomSpline spline(points);
    // Four open control points make three segments, and segment i begins at point i. The last
    // point begins no segment, so it is checked as the end of segment 2, with parameter 1.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p = spline.Evaluate(i, 0);
        EXPECT_NEAR(glm::length(p - points[static_cast<std::size_t>(i)]), 0, 1e-5f) << i;
    }
    EXPECT_NEAR(glm::length(spline.Evaluate(2, 1) - points[3]), 0, 1e-5f);
    EXPECT_NEAR(glm::length(spline.PositionAtDistance(spline.length()) - points[3]), 0, 1e-4f);
}

TEST(CatmullRomSpline, EqualDistanceStepsCoverEqualChords) {
    // Very uneven control spacing: a parameter-based walk would crawl and then jump.
    const CatmullRomSpline spline({{0, 0, 0}, {0.2f, 1, 0}, {5, 1, 0}, {6, 3, 0}});
    const int steps = 50;
    const float step = spline.length() / steps;
    for (int i = 0; i < steps; ++i) {
        const glm::vec3 a = spline.PositionAtDistance(step * static_cast<float>(i));
        const glm::vec3 b = spline.PositionAtDistance(step * static_cast<float>(i + 1));
        // A chord is a little shorter than the arc it spans, so the 2 % covers the bend within a
        // step as well as rounding.
        EXPECT_NEAR(glm::length(b - a), step, step * 0.02f) << i;
    }
}

TEST(CatmullRomSpline, DistanceIsClampedToTheCurve) {
    const CatmullRomSpline spline({{0, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(spline.PositionAtDistance(-5), glm::vec3(0, 0, 0));
    EXPECT_NEAR(spline.PositionAtDistance(99).x, 2, 1e-5f);
    // A single point is returned whatever the distance, and a spline without points gives the
    // origin.
    EXPECT_EQ(CatmullRomSpline({{1, 2, 3}}).PositionAtDistance(1), glm::vec3(1, 2, 3));
    EXPECT_EQ(CatmullRomSpline().PositionAtDistance(1), glm::vec3(0));
}

TEST(CatmullRomSpline, ClosedCurveReturnsToItsStart) {
    const CatmullRomSpline spline(Circle(1, 6), true);
    // Closing adds a segment from the last point back to the first, so six points give six
    // segments, where an open curve would have five.
    EXPECT_EQ(spline.segmentCount(), 6);
    EXPECT_NEAR(glm::length(spline.PositionAtDistance(spline.length()) - glm::vec3(1, 0, 0)), 0, 1e-4f);
    // Halfway round a circle through points on it lies opposite the start.
    EXPECT_NEAR(glm::length(spline.PositionAtDistance(spline.length() / 2) - glm::vec3(-1, 0, 0)), 0, 0.01f);
}

}  // namespace
}  // namespace engine
