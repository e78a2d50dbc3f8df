#pragma once
// The play-and-wait steps that AnimationController and AnimationRuntimeHandler share: start a named
// state of an animator and wait, across frames, until a fraction of its length has run.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game::detail {

// Plays `name` from its start on the animator, first setting the float parameter `speedParameter`
// to `speed` when the animator has one. When the state cannot be played (no name, no such state, no
// animator) it calls `onFinished` and then `onPercentageReached` at once and returns false, so a
// caller that waits on the callbacks never hangs.
bool PlayNamedState(engine::Animator* animator, std::string_view name, std::string_view speedParameter,
                    float speed, const std::function<void()>& onFinished,
                    const std::function<void()>& onPercentageReached, std::string_view caller);

// Waits until the animator's current state is `name`, then `fraction` x the state's length on
// scaled time, then calls `action`. Ends without calling it when the animator is destroyed first.
engine::Routine WaitForStateFraction(engine::Ref<engine::Animator> animator, std::string name, float fraction,
                                     std::function<void()> action);

}  // namespace game::detail
