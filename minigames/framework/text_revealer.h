#pragma once
// A text revealed in numbered steps: each step switches on the next of its text objects and sets the
// animator's trigger named by the step's number ("1" for the first). The match-in-3D, rope and
// hypnosis games reveal one step per pair, synapse or hypnosis step.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/gameobject.h"

namespace game {

class TextRevealer : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> TextObjects;  // one per step
    engine::Ref<engine::Animator> _textAnimator;
    int _revealInStepsCount = 0;
    std::string finalString;

    int index = 0;  // the next step
    std::vector<std::string> _subStepStrings;

    int RevealInStepsCount() const { return _revealInStepsCount; }
    const std::string& FinalString() const { return finalString; }

    void InitializeRevealer() {}
    // Shows the next step. Past the last text object nothing more shows (logged): a level with more
    // pairs than steps keeps playing.
    void ShowNextStep();
};

}  // namespace game
