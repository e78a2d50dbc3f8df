/*
 * Counts down in `Update`, redrawing text and circle after each subtraction, and finishes in a
 * separate step: the frame that uses up the time only draws, and the next `Update` reports
 * completion. `Initialize` loads the limit but does not start the count; `StartTimer` does, and
 * after `StopTimer` it resumes from the time left.
 */
#include "core/ui/countdown_timer_behaviour.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"

namespace game {

std::string CountdownTimerBehaviour::Format(float seconds, TimerType timerType) {
    switch (timerType) {
        case TimerType::SecondsOnly:
            // Cut, not rounded: 4.9 s reads 4.
            return fmt::format("{}", static_cast<long>(std::trunc(seconds)));
        case TimerType::SecondAndMilli:
            // Two decimals, padded to five characters after a leading space: 5.5 s reads " 05.50".
            return fmt::format(" {:05.2f}", seconds);
        case TimerType::MinuteAndSec:
        default: {
            // Rounded as a whole before splitting, so 59.6 s reads 01:00 and never 00:60.
            const long total = std::lround(seconds);
            // 75.2 s rounds to 75, which splits into 1 and 15 and reads 01:15.
            return fmt::format("{:02}:{:02}", total / 60, total % 60);
        }
    }
}

void CountdownTimerBehaviour::Initialize(float timeLimitInSeconds, Callback onTimeComplete,
                                         TimerType timerType) {
    _onTimeComplete = std::move(onTimeComplete);
    _timerType = timerType;
    if (warningAnimator) warningAnimator->set_enabled(false);
    _timeLimit = timeLimitInSeconds;
    _remainingTime = timeLimitInSeconds;
    SetCircle(1);
    ShowText();
}

void CountdownTimerBehaviour::StartTimer(Callback onTimerStarted) {
    _isComplete = false;
    _isRunning = true;
    if (onTimerStarted) onTimerStarted();
}

void CountdownTimerBehaviour::StopTimer(Callback onTimerStopped) {
    _isRunning = false;
    if (onTimerStopped) onTimerStopped();
}

void CountdownTimerBehaviour::ShowTimer() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void CountdownTimerBehaviour::HideTimer() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void CountdownTimerBehaviour::Update() {
    if (!_isRunning) return;
    if (_remainingTime > 0) {
        if (hasWarningAnimation && warningAnimator && _remainingTime <= warningTimeLeft)
            warningAnimator->set_enabled(true);
        _remainingTime -= engine::Time::deltaTime();
        SetCircle(_timeLimit > 0 ? _remainingTime / _timeLimit : 0);
        ShowText();
        return;
    }
    // The last subtraction can overshoot, for example 0.01 - 0.02 = -0.01, so the text is redrawn
    // from exactly 0.
    _remainingTime = 0;
    ShowText();
    _isComplete = true;
    // Stopped before the callback, so a `StartTimer` made there is not undone here.
    StopTimer();
    if (_onTimeComplete) _onTimeComplete();
}

void CountdownTimerBehaviour::ShowText() {
    const std::string text = Format(_remainingTime, _timerType);
    if (isUIElement) {
        if (uiText) uiText->SetText(text);
    } else if (worldText) {
        worldText->text = text;
    }
}

void CountdownTimerBehaviour::SetCircle(float fill) {
    if (hasCircleImage && circleImage) circleImage->SetFillAmount(fill);
}

}  // namespace game
