/*
 * Adds two small tween helpers, both working on a descriptor passed by value.
 */
#include "core/tween/ltween_extension.h"

namespace game {

TweenWrapper LTweenExtension::GetWrapped(engine::TweenDescriptor descriptor, engine::GameObject* target) {
    return TweenWrapper(descriptor, target);
}

engine::TweenDescriptor LTweenExtension::AddOnComplete(engine::TweenDescriptor descriptor,
                                                       std::function<void()> additionalOnComplete) {
    // Calling an empty std::function throws, so an empty callback is never appended.
    if (additionalOnComplete) descriptor.AddOnComplete(std::move(additionalOnComplete));
    return descriptor;
}

}  // namespace game
