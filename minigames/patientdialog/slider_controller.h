#pragma once
// The rating slider: the handle follows horizontal drags on its input surface and shows a whole
// rating from 0 to an authored maximum; letting go fills a confirmation bar over an authored time,
// and only a full bar confirms the rating. Touching again empties the bar.
#include <functional>

#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/patientdialog/patient_types.h"

namespace game {

// The confirmation bar of the slider.
struct ProgressBar {
    engine::Ref<engine::Image> _bar;
    ColorGradient _gradient;

    void Init();
    void StartProgress(float time, float progressPercentage, std::function<void()> onComplete);
    void StopProgress();
    void OneTimeProgress(float time, float target);
    void Progress(float target);
    float Fill() const;

  private:
    engine::GameObject* BarParent() const { return _barParent.get(); }
    engine::Ref<engine::GameObject> _barParent;  // the bar image's object: its tweens run there
};

class SliderController : public engine::Behaviour {
  public:
    engine::Event<int> OnSliderDecisionCompleted;

    // Authored.
    engine::Ref<GenericInputHandler> _inputHandler;
    float _xMinClamp = -300;
    float _xMaxClamp = 300;
    float _stepValue = 1;  // handle movement per pixel of horizontal drag
    engine::Ref<engine::Text> _sliderText;
    ProgressBar _outlineProgress;
    float _fillTime = 1;
    int _sliderFill = 10;  // the maximum rating
    engine::Ref<engine::RectTransform> _sliderRect;
    engine::Ref<engine::RectTransform> _parentRect;
    engine::Ref<engine::Animator> _animator;

    static constexpr float kShownY = 500;
    static constexpr float kHiddenY = -400;

    void Open();
    void Close(std::function<void()> onComplete);
    void Init();
    void Dispose();
    void OnSelected(const engine::PointerEventData& data);
    void OnDragged(const engine::PointerEventData& data);
    void OnReleased(const engine::PointerEventData& data);
    void SetSliderTextAndPosition();
    void HandleVibration();
    GenericInputHandler* GetGenericInputHandler() const { return _inputHandler.get(); }

    int SliderValue() const { return _sliderValue; }
    float Percentage() const { return _percentage; }
    // Whether the slider takes input (from the end of its opening to the start of its closing).
    bool IsReady() const { return _isReady; }
    float ConfirmationFill() const { return _outlineProgress.Fill(); }

  private:
    void SetPlay(bool play);

    glm::vec2 _handleTargetPosition{0};
    int _sliderValue = 0;
    float _percentage = 0;
    int _lastSliderValue = 0;
    bool _isFirstSliderInit = true;
    bool _isReady = false;
};

}  // namespace game
