#pragma once
// The prompt that asks for the first press of a patient: "start" for a new patient, "continue" for
// one restored from stored progress.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class TapToStartInteractionController : public engine::Behaviour {
  public:
    static constexpr const char* kStartText = "TAP TO START \nTHERAPY!";
    static constexpr const char* kContinueText = "TAP TO CONTINUE \nTHERAPY!";

    // Authored.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _animator;

    // `savedIndex`: the stored first stage result (-1: not rated).
    void HandleTapToStart(int savedIndex);
    void PlayAnim(const std::string& trigger);
    void SetText(const std::string& text);
};

}  // namespace game
