#pragma once
// Frame time. Game code reads it through `Time`; the runtime advances `TimeState` once per tick
// (and per fixed step). Kept in double so long runs and exact frame counts stay exact.
#include <cstdint>

namespace engine {

struct TimeState {
    double deltaTime = 0;  // scaled
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double time = 0;  // scaled time since start
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    double realtimeSinceStartup = 0;
    double accumulator = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Game-facing time, in the shape game code expects (seconds as float).
struct Time {
    static float deltaTime();  // fixedDeltaTime while inside a fixed step
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
};

}  // namespace engine
