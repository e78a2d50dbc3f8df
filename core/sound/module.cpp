#include "core/data/game_data_hooks.h"
#include "core/sound/sound_manager.h"
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"

ENGINE_MODULE_INSTALLER(core_sound) {
    using game::SoundManager;
    engine::Reflect<SoundManager>("SoundManager")
        .Field("maxSoundPlaySimultaneously", &SoundManager::maxSoundPlaySimultaneously)
        .Field("defaultMasterVolume", &SoundManager::defaultMasterVolume);
    // The player data switches sound through this hook when the sound button is pressed.
    game::GameDataHooks::RegisterSoundSwitch(&SoundManager::ActivateSound);
}
