/*
 * Checks EvaluateEase over the whole Ease enum and at chosen values. Some tests cast loop counters
 * to Ease, so they depend on the order of the enumerators: Shake comes last, and from InQuad to
 * InBounce each family is laid out as in, out, in-out. The remaining tests compare results worked
 * out by hand and the range of the curves that overshoot.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Holds as long as Shake is the last enumerator and the values run from 0 without gaps. An ease
// added after Shake would be left out of the loops.
constexpr int kEaseCount = static_cast<int>(Ease::Shake) + 1;

// Labels a failure with the enumerator's number, since the loops have no name to print.
std::string Name(Ease ease) {
    return "ease #" + std::to_string(static_cast<int>(ease));
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        // Exact, not near: a tween that ends on its last frame must land on its end value without
        // a rounding error.
        EXPECT_EQ(EvaluateEase(ease, 0), 0.0f) << Name(ease);
        EXPECT_EQ(EvaluateEase(ease, 1), 1.0f) << Name(ease);
        // Just inside the ends the curves must already be close: no jump at the last step.
        EXPECT_NEAR(EvaluateEase(ease, 1e-4f), 0.0f, 0.01f) << Name(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-4f), 1.0f, 0.01f) << Name(ease);
    }
}

TEST(EaseTest, ProgressOutsideTheUnitRangeGivesTheEndpoint) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << Name(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << Name(ease);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Some of the sums: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InOutCubic is 4 * 0.25^3 =
    // 0.0625, InExpo at 0.5 is 2^-5 = 0.03125 and InSine is 1 - cos(45 degrees). OutBounce first
    // touches 1 at t = 1 / 2.75, where 7.5625 * t^2 = 1.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.25f, 0.14644662f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::Shake, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << Name(c.ease);
}

// Each family's out curve mirrors its in curve, and its in-out curve passes the middle at one half.
TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    // Steps through the enum one family at a time. An enumerator inserted between these two bounds
    // that breaks the groups of three would pair curves of different families.
    for (int in = static_cast<int>(Ease::InQuad); in <= static_cast<int>(Ease::InBounce); in += 3) {
        const auto easeIn = static_cast<Ease>(in);
        const auto easeOut = static_cast<Ease>(in + 1);
        const auto easeInOut = static_cast<Ease>(in + 2);
        EXPECT_NEAR(EvaluateEase(easeInOut, 0.5f), 0.5f, 1e-5f) << Name(easeInOut);
        for (float t = 0.05f; t < 1; t += 0.1f) {
            // For the quadratic pair at t = 0.25: in(0.75) = 0.5625, so out(0.25) must be 1 -
            // 0.5625 = 0.4375.
            EXPECT_NEAR(EvaluateEase(easeOut, t), 1 - EvaluateEase(easeIn, 1 - t), 1e-4f)
                << Name(easeOut) << " t=" << t;
            EXPECT_NEAR(EvaluateEase(easeInOut, t), 1 - EvaluateEase(easeInOut, 1 - t), 1e-4f)
                << Name(easeInOut) << " t=" << t;
        }
    }
}

TEST(EaseTest, BackOvershootsAndElasticAndShakeSwingAroundTheEnd) {
    // Samples the curve at steps of 0.001. The search starts from 0 and 1, so a curve that stays
    // inside the band gives exactly that pair, and a value outside it shows an overshoot.
    auto extremes = [](Ease ease) {
        float lo = 0, hi = 1;
        for (float t = 0; t <= 1; t += 0.001f) {
            lo = std::min(lo, EvaluateEase(ease, t));
            hi = std::max(hi, EvaluateEase(ease, t));
        }
        return std::pair{lo, hi};
    };
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.1f);
    const auto [shakeLow, shakeHigh] = extremes(Ease::Shake);
    EXPECT_LT(shakeLow, -0.2f);
    EXPECT_GT(shakeHigh, 0.8f);
    // Bounce never leaves the 0..1 band.
    EXPECT_GE(extremes(Ease::OutBounce).first, 0.0f);
    EXPECT_LE(extremes(Ease::OutBounce).second, 1.0f);
}

}  // namespace
}  // namespace engine
