/*
 * Starts a named animator state and reports back through callbacks when part or all of its length
 * has run. Both overloads hand the start to detail::PlayNamedState, and only when it succeeds do
 * they run waits as coroutines on this component. Each wait is a detail::WaitForStateFraction, so
 * the two public wait methods differ only in the fraction they pass.
 */
#include "core/anim/animation_runtime_handler.h"

#include "core/anim/animation_state_wait.h"

namespace game {

namespace {
constexpr std::string_view kSpeedParameter = "Direction";
constexpr std::string_view kCaller = "AnimationRuntimeHandler.PlayAnimationNamed";
}  // namespace

void AnimationRuntimeHandler::PlayAnimationNamed(std::string name, engine::Animator* animator,
                                                 std::function<void()> action, float speed) {
    // On false the callback has already been called, so returning here keeps it from running
    // twice. The callback is passed by const reference and is still whole for the move below.
    if (!detail::PlayNamedState(animator, name, kSpeedParameter, speed, action, {}, kCaller)) return;
    StartCoroutine(WaitUntilAnimFinish(std::move(name), animator, std::move(action)));
}

void AnimationRuntimeHandler::PlayAnimationNamed(std::string animationName, engine::Animator* animator,
                                                 float animationPercentage,
                                                 std::function<void()> onAnimationFinished,
                                                 std::function<void()> onPercentageReached,
                                                 float animationSpeed) {
    if (!detail::PlayNamedState(animator, animationName, kSpeedParameter, animationSpeed, onAnimationFinished,
                                onPercentageReached, kCaller))
        return;
    // This wait starts first because it copies animationName, which the next one moves from. The
    // percentage is a fraction: with a state of 2 seconds, 0.5 calls back after 1 second and the
    // finish callback follows after 2.
    if (onPercentageReached)
        StartCoroutine(WaitUntilPercentageReached(animationName, animator, animationPercentage,
                                                  std::move(onPercentageReached)));
    StartCoroutine(WaitUntilAnimFinish(std::move(animationName), animator, std::move(onAnimationFinished)));
}

engine::Routine AnimationRuntimeHandler::WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                                             std::function<void()> action) {
    return detail::WaitForStateFraction(animator, std::move(name), 1, std::move(action));
}

engine::Routine AnimationRuntimeHandler::WaitUntilPercentageReached(std::string name,
                                                                    engine::Animator* animator,
                                                                    float percentage,
                                                                    std::function<void()> action) {
    return detail::WaitForStateFraction(animator, std::move(name), percentage, std::move(action));
}

}  // namespace game
