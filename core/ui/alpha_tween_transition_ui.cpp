/*
 * Both directions go through `Fade`, which holds a single tween at a time; what follows a fade
 * hangs on that tween's completion.
 */
#include "core/ui/alpha_tween_transition_ui.h"

#include "core/tween/ltween_extension.h"

namespace game {

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) {
    Fade(0, kShownAlpha, [this] { ImageShown.Raise(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
    Fade(kShownAlpha, 0, [this] { Close(); });
}

void AlphaTweenTransitionUI::Fade(float from, float to, std::function<void()> onComplete) {
    // Dropped without its completion: an interrupted fade-in does not raise `ImageShown`, an
    // interrupted fade-out does not close.
    _fade.Cancel(false);
    auto fade = engine::Tween::Value(gameObject(), from, to, kFadeDuration)
                    .SetIgnoreTimeScale(true)
                    .SetOnUpdate([this](float alpha) {
                        if (image) image->color.a = alpha;
                    })
                    .SetOnComplete(std::move(onComplete));
    _fade = LTweenExtension::GetWrapped(fade, gameObject());
}

}  // namespace game
