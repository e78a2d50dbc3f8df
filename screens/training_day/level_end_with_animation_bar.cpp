/*
 * Fills one attribute bar with a tween, in one leg or, when the gain carries it past 100, in two.
 * Initialize sets the level and percentage that StartFill adds the gain to, so it has to run
 * first. OnLegCompleted ends a leg and either starts the second one or raises FillCompleted. Both
 * legs take their duration from _tweenTime, which is how StopFill reaches a second leg that has
 * not started yet.
 */
#include "screens/training_day/level_end_with_animation_bar.h"

#include <cmath>
#include <string>

#include "core/haptics/vibration_manager.h"
#include "core/tween/ltween_extension.h"
#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr float kFillTime = 1;
constexpr float kOverFillLegTime = 0.5f;
constexpr float kSpeedUp = 10;
}  // namespace

void LevelEndWithAnimationBar::Awake() {
    _animator = gameObject()->GetComponent<engine::Animator>();
}

void LevelEndWithAnimationBar::Initialize(int level, float percentage) {
    _fromPercentage = percentage;
    if (engine::Image* image = _image.get()) image->SetFillAmount(percentage / 100);
    _fromLevel = _toLevel = level;
    ShowLevel(level);
    if (engine::Text* text = _percentText.get())
        text->SetText(std::to_string(static_cast<int>(percentage)) + "%");
}

void LevelEndWithAnimationBar::ShowLevel(int level) {
    if (engine::Text* text = _leftText.get()) text->SetText("Level " + std::to_string(level));
    // Integer division finds the next multiple of ten above the level: 7 gives "7/10" and 10 gives
    // "10/20".
    if (engine::Text* text = _rightText.get())
        text->SetText(std::to_string(level) + "/" + std::to_string(level / 10 * 10 + 10));
}

void LevelEndWithAnimationBar::ShowFill(float percentage) {
    if (engine::Text* text = _percentText.get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(percentage))) + "%");
    if (engine::Image* image = _image.get()) image->SetFillAmount(percentage / 100);
    VibrationManager::Vibrate();
}

void LevelEndWithAnimationBar::StartFill(float to) {
    // From 95 a gain of 10 makes 105: one leg to 100, then one from 0 to 5. From 90 it makes
    // exactly 100: the level rises, but the bar stays full after a single leg.
    const float target = _fromPercentage + to;
    _toPercentage = target;
    _goOver = target > 100;
    _changeText = target >= 100;
    if (_changeText) _toLevel = _fromLevel + 1;
    _hardTweenTime = _tweenTime = _goOver ? kOverFillLegTime : kFillTime;
    FillTo(_fromPercentage, _goOver ? 100 : target, true);
}

void LevelEndWithAnimationBar::FillTo(float from, float to, bool firstLeg) {
    _fillTween.Cancel(false);
    auto fill = engine::Tween::Value(gameObject(), from, to, _tweenTime)
                    .SetIgnoreTimeScale()
                    .SetOnUpdate([this](float value) { ShowFill(value); })
                    .SetOnComplete([this, firstLeg] { OnLegCompleted(firstLeg); });
    _fillTween = LTweenExtension::GetWrapped(fill, gameObject());
}

void LevelEndWithAnimationBar::OnLegCompleted(bool firstLeg) {
    // Runs when the bar reaches its first end, so a two-leg fill shows the new level before it
    // restarts from 0.
    if (firstLeg && _changeText) {
        ShowLevel(_toLevel);
        VibrationManager::Vibrate(engine::HapticType::Success);
        if (engine::Animator* animator = _animator.get()) animator->SetTrigger("ScaleUp");
    }
    if (!firstLeg || !_goOver) {
        FillCompleted.Raise();
        return;
    }
    _fromPercentage = 0;
    _toPercentage = std::fmod(_toPercentage, 100.0f);
    FillTo(0, _toPercentage, false);
}

void LevelEndWithAnimationBar::StopFill() {
    // Divides the unhurried time, so a second call does not shorten it again: 0.5 s gives 0.05 s
    // both times.
    _tweenTime = _hardTweenTime / kSpeedUp;
    _fillTween.SetTimer(_tweenTime);
}

}  // namespace game
