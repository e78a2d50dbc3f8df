#pragma once
// A fill bar that animates to its fill rate: each change plays the raise animation and tweens the
// fill image from where it stands to the new rate.
#include "core/tween/tween_wrapper.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"

namespace game {

class BarController : public engine::Behaviour {
  public:
    static constexpr float kFillDuration = 0.3f;
    static constexpr float kOpenAnimatorTime = 1.5f;

    // Authored.
    engine::Ref<engine::GameObject> barParent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Animator> raiseAnimator;

    float FillRate() const { return _fillRate; }
    // Adds to the fill rate, kept within 0..1.
    void IncreaseBar(float increaseValue);
    // Sets the fill rate, kept within 0..1.
    void SetBarFilling(float fillingRate);
    // Shows the bar and plays its opening; the animator is switched off once the opening is over.
    void Show();
    void Hide();

  private:
    void AnimateTo(float fillRate);

    float _fillRate = 0;
    TweenWrapper _fill;
};

}  // namespace game
