#pragma once
// Easing functions: map a tween's linear progress (0..1) to the eased progress that drives its value.
// Every ease maps 0 to 0 and 1 to 1 exactly, so a tween always lands on its end value.
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // A wobble around the straight path that dies out by the end: three swings of shrinking size,
    // the first reaching nearly the end and then half the distance back behind the start.
    Shake,
};

// The eased progress at `t`; values of `t` outside 0..1 give the endpoint they are past.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
