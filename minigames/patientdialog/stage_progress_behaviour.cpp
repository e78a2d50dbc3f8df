/*
 * Uses the bar list as a queue: completing a stage removes the front bar, so the list holds what
 * is left. ProgressCurrentStage animates one bar, and ProgressTargetStage applies several without
 * animation.
 */
#include "minigames/patientdialog/stage_progress_behaviour.h"

#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"

namespace game {

bool StageProgressBehaviour::ProgressCurrentStage(std::function<void()> onComplete) {
    if (_bars.empty()) return false;
    // Copied before the erase, because the pulse and the colour change still need the bar's
    // references.
    _currentBar = _bars.front();
    _bars.erase(_bars.begin());
    BarParentAnim();
    engine::Ref<StageProgressBehaviour> self(this);
    ColorAnim([self, onComplete = std::move(onComplete)] {
        StageProgressBehaviour* progress = self.get();
        if (!progress) return;
        // The line starts to grow after the colour change, and `onComplete` does not wait for it.
        progress->ProgressLineAnim();
        if (onComplete) onComplete();
    });
    return true;
}

void StageProgressBehaviour::ProgressTargetStage(int order) {
    for (int i = 0; i < order && !_bars.empty(); ++i) {
        if (engine::Image* image = _bars.front().barImage.get()) image->color = _targetColor;
        AddToLine(_greenLineOneProgressAmount);
        _bars.erase(_bars.begin());
    }
}

void StageProgressBehaviour::BarParentAnim() {
    engine::GameObject* parent = _currentBar.barParent.get();
    if (!parent) return;
    // One ping-pong brings the parent back to its starting scale.
    engine::Tween::Scale(parent, glm::vec3(_barParentTargetScale), _barParentScaleTime)
        .SetEase(engine::Ease::OutBack)
        .SetLoopPingPong(1);
}

void StageProgressBehaviour::ColorAnim(std::function<void()> onComplete) {
    engine::Image* image = _currentBar.barImage.get();
    if (!image) {
        // A bar without an image has no colour to wait for.
        engine::Tween::DelayedCall(gameObject(), _colorAnimTime, std::move(onComplete));
        return;
    }
    engine::Tween::Tint(image->gameObject(), _targetColor, _colorAnimTime)
        .SetOnComplete(std::move(onComplete));
}

void StageProgressBehaviour::ProgressLineAnim() {
    // The finished bar is already out of the list, so the last one adds nothing: five bars give
    // four steps of 0.25.
    if (_bars.empty()) return;
    engine::Image* line = _greenProgressLine.get();
    if (!line) return;
    engine::Tween::FillAmount(line->gameObject(), line->fillAmount() + _greenLineOneProgressAmount,
                              _lineProgressTime);
}

void StageProgressBehaviour::AddToLine(float amount) {
    if (engine::Image* line = _greenProgressLine.get()) line->SetFillAmount(line->fillAmount() + amount);
}

}  // namespace game
