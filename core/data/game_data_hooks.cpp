#include "core/data/game_data_hooks.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
// Per runtime: the module installers connect them for every runtime, so a fresh runtime (and every
// test) starts from the wiring of the modules it installs, with nothing left by an earlier one.
struct GameDataHooksRegistry {
    GameDataHooks::SessionSource session = nullptr;
    GameDataHooks::SoundSwitch sound = nullptr;
};
GameDataHooksRegistry& R() {
    return engine::StaticState<GameDataHooksRegistry>();
}
}  // namespace

void GameDataHooks::RegisterSessionSource(SessionSource source) {
    R().session = source;
}
void GameDataHooks::RegisterSoundSwitch(SoundSwitch activateSound) {
    R().sound = activateSound;
}

std::optional<LevelSessionInfo> GameDataHooks::CurrentSession() {
    return R().session ? R().session() : std::nullopt;
}

void GameDataHooks::ActivateSound(bool enabled) {
    if (R().sound) R().sound(enabled);
}

}  // namespace game
