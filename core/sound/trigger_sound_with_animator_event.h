#pragma once
// Lets animation events play a sound: an event "TriggerSound" with the sound type's number as its
// argument plays that sound once.
#include "core/sound/sound_types.h"
#include "engine/core/component.h"

namespace game {

class TriggerSoundWithAnimatorEvent : public engine::Behaviour {
  public:
    TriggerSoundWithAnimatorEvent();

    void TriggerSound(SoundTypes soundTypes);
};

}  // namespace game
