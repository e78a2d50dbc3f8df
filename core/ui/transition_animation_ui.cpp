/*
 * Listens for the animation's events before the open, starts the animation after it, and stops
 * listening before the close.
 */
#include "core/ui/transition_animation_ui.h"

namespace game {

void TransitionAnimationUI::OnBeforeOpen(const std::any&) {
    // Subscribed ahead of the "Play" trigger, so that even a very short animation cannot finish
    // unheard and leave the transition open.
    if (animEventTriggerDetector)
        animEventTriggerDetector->AnimEventOccured.Subscribe(this,
                                                             &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAfterOpen(const std::any&) {
    if (animator) animator->SetTrigger("Play");
}

void TransitionAnimationUI::OnBeforeClose() {
    if (animEventTriggerDetector)
        animEventTriggerDetector->AnimEventOccured.Unsubscribe(this,
                                                               &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAnimEventOccured(const std::string& key) {
    if (key == "AnimFinish") Close();
}

}  // namespace game
