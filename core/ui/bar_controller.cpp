/*
 * Stores the target rate at once and lets the image follow by tween, so `FillRate` can run ahead
 * of what is drawn.
 */
#include "core/ui/bar_controller.h"

#include <algorithm>

#include "core/tween/ltween_extension.h"

namespace game {

void BarController::IncreaseBar(float increaseValue) {
    AnimateTo(_fillRate + increaseValue);
}

void BarController::SetBarFilling(float fillingRate) {
    AnimateTo(fillingRate);
}

void BarController::AnimateTo(float fillRate) {
    // Increases add to the target, not to the drawn fill: 0.5 plus 0.3 gives 0.8, and a further
    // 0.4 is clamped to 1.
    _fillRate = std::clamp(fillRate, 0.0f, 1.0f);
    if (raiseAnimator) raiseAnimator->SetTrigger("Raise");
    if (!fillImage) return;
    _fill.Cancel(false);
    engine::GameObject* target = fillImage->gameObject();
    _fill = LTweenExtension::GetWrapped(engine::Tween::FillAmount(target, _fillRate, kFillDuration), target);
}

void BarController::Show() {
    if (barParent) barParent->SetActive(true);
    if (!animator) return;
    animator->SetTrigger("Open");
    engine::Ref<engine::Animator> opened = animator;
    engine::Tween::DelayedCall(gameObject(), kOpenAnimatorTime, [opened] {
        // Tested again in the callback, as the animator may be gone after 1.5 s.
        if (opened) opened->set_enabled(false);
    });
}

void BarController::Hide() {
    if (barParent) barParent->SetActive(false);
}

}  // namespace game
