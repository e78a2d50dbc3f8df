/*
 * Starts named animator states and runs callbacks as they progress. PlayAnimationNamed starts the
 * state, then hands up to two independent routines to the CoroutineManager, and both waits go
 * through the same WaitForStateFraction helper. The instance pointer lives in the engine's static
 * state and is set and cleared by the object's own lifetime.
 */
#include "core/anim/animation_controller.h"

#include "core/anim/animation_state_wait.h"
#include "core/utils/coroutine_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct AnimationControllerStatics {
    AnimationController* instance = nullptr;
};

constexpr std::string_view kSpeedParameter = "AnimationSpeed";
}  // namespace

// The latest object constructed becomes the instance, replacing any earlier one.
AnimationController::AnimationController() {
    engine::StaticState<AnimationControllerStatics>().instance = this;
}

AnimationController::~AnimationController() {
    // The runtime may already be gone when the owner outlives it.
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    auto* statics = runtime ? runtime->TryStatics<AnimationControllerStatics>() : nullptr;
    // Clears the pointer only if it still refers to this object, so destroying an older controller
    // leaves a newer one registered.
    if (statics && statics->instance == this) statics->instance = nullptr;
}

AnimationController* AnimationController::Instance() {
    return engine::StaticState<AnimationControllerStatics>().instance;
}

float AnimationController::GetAnimationLength(std::string_view animationName,
                                              const engine::Animator* animator) {
    // A null animator and an unknown clip both end as an empty optional, so one error path serves
    // both.
    const std::optional<float> length = animator ? animator->GetClipLength(animationName) : std::nullopt;
    if (!length) {
        engine::Debug::LogError(
            "AnimationController.GetAnimationLength: no clip named '" + std::string(animationName) + "'" +
            (animator ? " on '" + animator->name() + "'" : std::string(" (no animator)")));
        return 0;
    }
    return *length;
}

void AnimationController::PlayAnimationNamed(std::string animationName, engine::Animator* animator,
                                             std::function<void()> onAnimationFinished, float animationSpeed,
                                             float animationPercentage,
                                             std::function<void()> onPercentageReached) {
    // The callbacks are not moved here because they are needed again below. On false no wait is
    // started, so neither callback can run a second time from a routine.
    if (!detail::PlayNamedState(animator, animationName, kSpeedParameter, animationSpeed, onAnimationFinished,
                                onPercentageReached, "AnimationController.PlayAnimationNamed"))
        return;
    CoroutineManager* host = CoroutineManager::Instance();
    // This routine gets a copy of the name, since the finish wait below still needs it and may
    // then move it.
    if (onPercentageReached)
        host->StartCoroutine(WaitUntilPercentageReached(animationName, animator, animationPercentage,
                                                        std::move(onPercentageReached)));
    host->StartCoroutine(
        WaitUntilAnimFinish(std::move(animationName), animator, std::move(onAnimationFinished)));
}

// The end of the state is fraction 1; WaitUntilPercentageReached passes its own value on the same
// scale, so 0.5 means halfway.
engine::Routine AnimationController::WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                                         std::function<void()> action) {
    return detail::WaitForStateFraction(animator, std::move(name), 1, std::move(action));
}

engine::Routine AnimationController::WaitUntilPercentageReached(std::string name, engine::Animator* animator,
                                                                float percentage,
                                                                std::function<void()> action) {
    return detail::WaitForStateFraction(animator, std::move(name), percentage, std::move(action));
}

engine::Routine AnimationController::WaitOneFrame() {
    co_await engine::Wait::EndOfFrame();
}

}  // namespace game
