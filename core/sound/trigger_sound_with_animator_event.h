#pragma once
// Lets animation events play a sound: an event "TriggerSound" with the sound type's number as its
// argument plays that sound once.
#include "core/sound/sound_types.h"
#include "engine/core/component.h"

namespace game {

class TriggerSoundWithAnimatorEvent : public engine::Behaviour {
  public:
    // Makes "TriggerSound" callable from animation events (the module installer calls it).
    static void RegisterMethods();

    void TriggerSound(SoundTypes soundTypes);
};

}  // namespace game
