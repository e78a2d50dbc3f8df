/*
 * Turns linear progress into eased progress with one closed formula per ease and no stored state.
 * `EvaluateEase` settles the endpoints first, so the helpers and formulas only have to be right
 * strictly between 0 and 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // overshoot of the back eases (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot over each half
// A factor on 10 * t inside the sine, so one swing takes 0.3 of the duration; the in-out factor
// below works on 20 * t and gives 0.225.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In/out families built from one "in" curve: out mirrors it, in-out joins the halves.
float InPow(float t, int n) {
    return Power(t, n);
}
float OutPow(float t, int n) {
    return 1 - Power(1 - t, n);
}
// Each half runs at double speed and half height, and they meet at 0.5. With n = 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four arcs of one parabola. Since n = d * d, the first reaches 1 at t = 1 / d; each later one is
// centred in its interval and raised to touch 1 at both ends, as in 0.25 + 0.75 for the second.
// Changing one constant alone breaks these joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Gives about 0.001 at t = 0, not 0, so it relies on the endpoint checks in `EvaluateEase`.
float InExpo(float t) {
    return std::exp2(10 * t - 10);
}
float OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}

}  // namespace

// The negated comparison also sends NaN to 0. Between the endpoints the back, elastic and shake
// eases can leave 0..1.
float EvaluateEase(Ease ease, float t) {
    // Exact endpoints for every curve: the formulas below only come close at 0 and 1 in float.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return t < 0.5f ? InExpo(2 * t) / 2 : (1 + OutExpo(2 * t - 1)) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack:
            // Negative until t is about 0.63 (around -0.09 at 0.5), so the value first backs away
            // from its end.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2 * t;
            if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            const float v = u - 2;
            return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic:
            // The offset 10.75 puts the sine at -1 for t = 1, where the growing envelope is 1, so
            // the curve ends at 1.
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
        case Ease::InOutElastic: {
            const float s = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
            return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Shake:
            // Where the sine is 1 the result is 1 whatever t is; where it is -1 the result is 2t -
            // 1, so -0.5 at t = 0.25.
            return t + (1 - t) * std::sin(6 * kPi * t);
    }
    return t;
}

}  // namespace engine
