/*
 * Checks AnimationCurve::Evaluate between, on and outside its keys. Keys are written as time,
 * value, incoming slope and outgoing slope, and a segment blends two neighbouring keys with the
 * outgoing slope of the first and the incoming slope of the second. Out-of-order, missing and
 * single keys and an infinite slope are covered as well.
 */
#include "engine/tween/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(AnimationCurveTest, HermiteSegments) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // With zero slopes the value at t is 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    // The steep curve adds its slope of 3 times (t^3 - 2t^2 + t) = 3 * 0.140625, giving 0.578125.
    const AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};    // zero slopes: smoothstep
    const AnimationCurve line{{0, 0, 1, 1}, {1, 1, 1, 1}};    // slopes of the line itself
    // Time is scaled to the segment: 0.5 is a quarter of 2, so the value is 10 + 20 * 0.15625 =
    // 13.125.
    const AnimationCurve wide{{0, 10, 0, 0}, {2, 30, 0, 0}};  // a segment longer than one
    const AnimationCurve steep{{0, 0, 0, 3}, {1, 1, 0, 0}};   // leaves fast, overshoots
    const std::vector<Case> cases = {
        {"flat at a key", flat, 1, 1},
        {"flat middle", flat, 0.5f, 0.5f},
        {"flat quarter", flat, 0.25f, 0.15625f},
        {"line quarter", line, 0.25f, 0.25f},
        {"wide middle", wide, 1, 20},
        {"wide quarter", wide, 0.5f, 13.125f},
        {"steep quarter", steep, 0.25f, 0.578125f},
        {"before the first key", wide, -1, 10},
        {"after the last key", wide, 5, 30},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, KeysAreSortedByTime) {
    const AnimationCurve curve{{1, 5, 0, 0}, {0, 1, 0, 0}, {2, 3, 0, 0}};
    EXPECT_EQ(curve.keys().front().time, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 3);
}

TEST(AnimationCurveTest, DegenerateCurvesGiveNumbers) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
    EXPECT_EQ((AnimationCurve{{0.3f, 7, 0, 0}}).Evaluate(0.9f), 7);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing slope put through the blend would not give a finite number, so it marks
    // a constant segment instead.
    const AnimationCurve stepped{{0, 2, 0, inf}, {1, 4, 0, 0}};
    EXPECT_EQ(stepped.Evaluate(0.7f), 2);  // a constant segment holds until the next key
    EXPECT_EQ(stepped.Evaluate(1), 4);
}

}  // namespace
}  // namespace engine
