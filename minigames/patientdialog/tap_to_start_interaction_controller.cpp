/*
 * Shows the first-press prompt with its text chosen from the stored result, and passes triggers to
 * its animator.
 */
#include "minigames/patientdialog/tap_to_start_interaction_controller.h"

#include "engine/core/gameobject.h"

namespace game {

void TapToStartInteractionController::HandleTapToStart(int savedIndex) {
    // Only -1 selects the start text; a stored 0 is a result and continues.
    SetText(savedIndex == -1 ? kStartText : kContinueText);
    gameObject()->SetActive(true);
}

void TapToStartInteractionController::PlayAnim(const std::string& trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void TapToStartInteractionController::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

}  // namespace game
