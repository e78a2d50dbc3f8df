/*
 * Reveals authored text objects one at a time, keeping the animator's triggers in step.
 */
#include "minigames/framework/text_revealer.h"

#include "engine/core/log.h"

namespace game {

void TextRevealer::ShowNextStep() {
    if (index < 0 || index >= static_cast<int>(TextObjects.size())) {
        engine::Debug::LogWarning(name() + ": no text step " + std::to_string(index + 1) + " to reveal");
        return;
    }
    if (engine::GameObject* text = TextObjects[static_cast<std::size_t>(index)].get()) text->SetActive(true);
    if (engine::Animator* animator = _textAnimator.get()) animator->SetTrigger(std::to_string(index + 1));
    // Advances even when the text object or animator is missing, so list position 2 still goes
    // with trigger "3".
    ++index;
}

}  // namespace game
