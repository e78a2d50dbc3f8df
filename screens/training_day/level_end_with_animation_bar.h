#pragma once
// One attribute bar of the training-day screen: the level, the next milestone and the percentage
// towards the next level, filling by a gain; a fill that passes 100 % raises the level and starts
// again from 0.
#include "core/tween/tween_wrapper.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

class LevelEndWithAnimationBar : public engine::Behaviour {
  public:
    engine::Event<> FillCompleted;

    // Authored.
    engine::Ref<engine::Text> _leftText;
    engine::Ref<engine::Text> _rightText;
    engine::Ref<engine::Text> _percentText;
    engine::Ref<engine::Image> _image;

    void Awake() override;

    // Shows the level and percentage the bar starts from.
    void Initialize(int level, float percentage);
    // Fills by `to` percent (the gain) on unscaled time: 1 s, or 0.5 s for each of the two legs of
    // a fill that goes over 100 %. Raises FillCompleted at the end.
    void StartFill(float to);
    // Hurries the fill: what is left of it, and its second leg, run at a tenth of the time.
    void StopFill();

  private:
    void ShowLevel(int level);
    void ShowFill(float percentage);
    void FillTo(float from, float to, bool firstLeg);
    void OnLegCompleted(bool firstLeg);

    engine::Ref<engine::Animator> _animator;
    TweenWrapper _fillTween;
    float _fromPercentage = 0;
    float _toPercentage = 0;
    int _fromLevel = 0;
    int _toLevel = 0;
    bool _goOver = false;
    bool _changeText = false;
    float _hardTweenTime = 1;
    float _tweenTime = 1;
};

}  // namespace game
