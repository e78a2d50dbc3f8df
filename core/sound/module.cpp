/*
 * Exposes the sound manager's two authored settings by name, registers the animation-event method
 * and forwards the player's sound switch. The handler captures no manager, since ActivateSound
 * looks up the instance at each call.
 */
#include "core/contracts/player_data.h"
#include "core/sound/sound_manager.h"
#include "core/sound/trigger_sound_with_animator_event.h"
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"

ENGINE_MODULE_INSTALLER(core_sound) {
    using game::SoundManager;
    engine::Reflect<SoundManager>("SoundManager")
        .Field("maxSoundPlaySimultaneously", &SoundManager::maxSoundPlaySimultaneously)
        .Field("defaultMasterVolume", &SoundManager::defaultMasterVolume);
    game::TriggerSoundWithAnimatorEvent::RegisterMethods();
    // The sound button, as the player data reports it once stored.
    game::contracts::SoundSwitched().Subscribe([](bool enabled) { SoundManager::ActivateSound(enabled); });
}
