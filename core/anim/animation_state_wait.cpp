#include "core/anim/animation_state_wait.h"

#include "engine/core/log.h"

namespace game::detail {

bool PlayNamedState(engine::Animator* animator, std::string_view name, std::string_view speedParameter,
                    float speed, const std::function<void()>& onFinished,
                    const std::function<void()>& onPercentageReached, std::string_view caller) {
    if (!animator)
        engine::Debug::LogError(std::string(caller) + ": no animator to play '" + std::string(name) + "' on");
    if (!animator || name.empty() || !animator->HasState(name)) {
        if (onFinished) onFinished();
        if (onPercentageReached) onPercentageReached();
        return false;
    }
    if (animator->HasParameter(speedParameter, engine::AnimatorParameterType::Float))
        animator->SetFloat(speedParameter, speed);
    animator->Play(name, 0);
    return true;
}

engine::Routine WaitForStateFraction(engine::Ref<engine::Animator> animator, std::string name, float fraction,
                                     std::function<void()> action) {
    // Polled at the end of the frame, after the animators have stepped, so a transition taken in
    // this frame is already visible.
    while (animator && animator->currentStateName() != name) co_await engine::Wait::EndOfFrame();
    // A destroyed animator's waiter (usually a screen on the same object) is gone with it.
    if (!animator) co_return;
    co_await engine::Wait::Seconds(static_cast<double>(animator->currentStateLength()) * fraction);
    if (animator && action) action();
}

}  // namespace game::detail
