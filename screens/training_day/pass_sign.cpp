/*
 * Drives a day sign through animator triggers. StartOpened only sets a trigger, while Open also
 * listens for animation events until OnAnimEvent sees the closing one and raises CrossFinished.
 */
#include "screens/training_day/pass_sign.h"

namespace game {

void PassSign::StartOpened(bool success) {
    if (engine::Animator* animator = _animator.get())
        animator->SetTrigger(success ? "AlreadyChecked" : "AlreadyCrossed");
}

void PassSign::Open(bool success, bool speedUp) {
    if (AnimEventTriggerDetector* events = _animEvent.get())
        events->AnimEventOccured.Subscribe(this, &PassSign::OnAnimEvent);
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    animator->SetTrigger(success ? "Check" : "Cross");
    animator->SetFloat("Speed", speedUp ? 2 : 1);
}

void PassSign::OnAnimEvent(const std::string& eventName) {
    // The tick animation ends with this event too.
    if (eventName != "CrossFinished") return;
    // Unsubscribes before raising, so a repeated event raises nothing until Open subscribes again.
    if (AnimEventTriggerDetector* events = _animEvent.get())
        events->AnimEventOccured.Unsubscribe(this, &PassSign::OnAnimEvent);
    CrossFinished.Raise(this);
}

}  // namespace game
