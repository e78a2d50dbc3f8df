/*
 * Connects the animation event "TriggerSound" to the sound manager. The registered handler checks
 * the event's number, converts it to a sound type and calls TriggerSound on the component, which
 * plays it at normal pitch alongside other sounds.
 */
#include "core/sound/trigger_sound_with_animator_event.h"

#include <string>
#include <variant>

#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"

namespace game {

namespace {
// Animation events carry the sound type as its number; content may hold any number.
void TriggerSoundFromEvent(engine::Component& component, const engine::MethodArg& arg) {
    const int* value = std::get_if<int>(&arg);
    // A null value means the argument holds something other than an int. Numbers 0 to 21 pass; -1
    // and 22 are logged and dropped before the cast to SoundTypes.
    if (!value || *value < 0 || *value >= kSoundTypeCount) {
        engine::Debug::LogError("TriggerSound on '" + component.name() +
                                "': " + (value ? std::to_string(*value) : std::string("no number")) +
                                " is not a sound type; nothing plays");
        return;
    }
    static_cast<TriggerSoundWithAnimatorEvent&>(component).TriggerSound(static_cast<SoundTypes>(*value));
}

// Tests for the type that the handler's unchecked static_cast relies on.
bool IsTrigger(engine::Component& component) {
    return dynamic_cast<TriggerSoundWithAnimatorEvent*>(&component) != nullptr;
}
}  // namespace

void TriggerSoundWithAnimatorEvent::RegisterMethods() {
    engine::MethodTable::Register("TriggerSound", typeid(TriggerSoundWithAnimatorEvent), &IsTrigger,
                                  &TriggerSoundFromEvent);
}

void TriggerSoundWithAnimatorEvent::TriggerSound(SoundTypes soundTypes) {
    SoundManager::PlayOneShot(soundTypes, 1, true, false, 1);
}

}  // namespace game
