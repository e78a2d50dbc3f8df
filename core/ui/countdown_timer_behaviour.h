#pragma once
// A countdown shown as text (in the UI or in the world) and optionally as a circular fill, with a
// warning animation switched on when little time is left. It counts scaled time while running and
// calls its completion once it has run out.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

enum class TimerType { MinuteAndSec = 0, SecondsOnly = 1, SecondAndMilli = 2 };

class CountdownTimerBehaviour : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    // Authored.
    bool hasCircleImage = false;
    engine::Ref<engine::Image> circleImage;
    bool isUIElement = true;
    engine::Ref<engine::Text> uiText;
    engine::Ref<engine::TextMesh> worldText;
    bool hasWarningAnimation = false;
    engine::Ref<engine::Animator> warningAnimator;
    float warningTimeLeft = 5;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Sets the limit and the completion; the warning is off, the circle full, the text shown.
    void Initialize(float timeLimitInSeconds, Callback onTimeComplete, TimerType timerType);
    void StartTimer(Callback onTimerStarted = {});
    void StopTimer(Callback onTimerStopped = {});
    void ShowTimer();
    void HideTimer();

    void Update() override;

    float RemainingTime() const { return _remainingTime; }
    bool IsComplete() const { return _isComplete; }
    bool IsRunning() const { return _isRunning; }
    TimerType Type() const { return _timerType; }
    // The remaining time as the timer type writes it.
    static std::string Format(float seconds, TimerType timerType);

  private:
    void ShowText();
    void SetCircle(float fill);

    float _remainingTime = 0;
    float _timeLimit = 0;
    bool _isComplete = false;
    bool _isRunning = false;
    TimerType _timerType = TimerType::MinuteAndSec;
    Callback _onTimeComplete;
};

}  // namespace game
