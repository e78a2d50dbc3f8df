#include "core/data/game_data_hooks.h"

#include <array>

namespace game {

namespace {
// Process-wide: registrations are code wiring made once at start-up, not game state.
struct Registry {
    std::array<GameDataHooks::Connector, static_cast<std::size_t>(GameDataEventSource::Count)> connectors{};
    GameDataHooks::SessionSource session = nullptr;
    GameDataHooks::SoundSwitch sound = nullptr;
};
Registry& R() {
    static Registry registry;
    return registry;
}
}  // namespace

void GameDataHooks::RegisterEventSource(GameDataEventSource source, Connector connect) {
    if (source == GameDataEventSource::Count) return;
    R().connectors[static_cast<std::size_t>(source)] = connect;
}

void GameDataHooks::RegisterSessionSource(SessionSource source) {
    R().session = source;
}
void GameDataHooks::RegisterSoundSwitch(SoundSwitch activateSound) {
    R().sound = activateSound;
}

void GameDataHooks::ConnectAll(GameDataManager& manager) {
    for (Connector connect : R().connectors)
        if (connect) connect(manager);
}

std::optional<LevelSessionInfo> GameDataHooks::CurrentSession() {
    return R().session ? R().session() : std::nullopt;
}

void GameDataHooks::ActivateSound(bool enabled) {
    if (R().sound) R().sound(enabled);
}

}  // namespace game
