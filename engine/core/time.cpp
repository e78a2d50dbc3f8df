/*
 * Gives game code float readings of the current runtime's TimeState, and two setters that filter
 * bad values. While inFixedStep is set, deltaTime and time return the fixed-step values, so the
 * same game code can run in either kind of update.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {

namespace {
TimeState& T() {
    return Runtime::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(T().timeScale);
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, which stops scaled time instead of reversing it.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::fixedDeltaTime() {
    return static_cast<float>(T().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float step) {
    // A zero or negative step is ignored and the previous one stays.
    if (step > 0) T().fixedDeltaTime = step;
}
float Time::time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
std::int64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace engine
