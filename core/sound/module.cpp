#include "core/data/game_data_hooks.h"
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
    // The player data switches sound through this hook when the sound button is pressed.
    game::GameDataHooks::RegisterSoundSwitch(&SoundManager::ActivateSound);
}
