#pragma once
// Operations on a tween descriptor that the game adds to the tween library: wrapping it in a
// `TweenWrapper` handle, and appending a completion callback.
#include <functional>

#include "core/tween/tween_wrapper.h"
#include "engine/tween/tween.h"

namespace game {

struct LTweenExtension {
    // A new handle over the descriptor and the object the tween was started on, running.
    static TweenWrapper GetWrapped(engine::TweenDescriptor descriptor, engine::GameObject* target);
    // Appends to the tween's completion callbacks (the existing ones run first); a missing callback
    // changes nothing. Returns the same descriptor.
    static engine::TweenDescriptor AddOnComplete(engine::TweenDescriptor descriptor,
                                                 std::function<void()> additionalOnComplete);
};

}  // namespace game
