#pragma once
// The stage progress bars: one bar per stage and one for the classification, completed one by one
// with a pulse and a colour change, and a green line that grows once per completed stage.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "minigames/patientdialog/patient_types.h"

namespace game {

class StageProgressBehaviour : public engine::Behaviour {
  public:
    // Authored.
    std::vector<Bar> _bars;
    engine::Ref<engine::Image> _greenProgressLine;
    engine::Color _targetColor = {0.3f, 0.8f, 0.4f, 1};
    float _colorAnimTime = 0.3f;
    float _barParentScaleTime = 0.15f;
    float _lineProgressTime = 0.3f;
    float _barParentTargetScale = 1.2f;
    float _greenLineOneProgressAmount = 0.25f;

    // Completes the next bar; `onComplete` runs when its colour has changed. False when no bar was
    // left (nothing happens then, and `onComplete` is not called).
    bool ProgressCurrentStage(std::function<void()> onComplete);
    // Completes `order` bars at once.
    void ProgressTargetStage(int order);
    int BarsLeft() const { return static_cast<int>(_bars.size()); }

  private:
    void BarParentAnim();
    void ColorAnim(std::function<void()> onComplete);
    void ProgressLineAnim();
    void AddToLine(float amount);

    Bar _currentBar;
};

}  // namespace game
