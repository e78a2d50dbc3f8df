#include "app/scripted_player.h"

#include "core/flow/level_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/reflect/type_registry.h"
#include "sdk/recorder.h"

namespace therapist {

namespace {
std::size_t LevelStartsSent() {
    return sdk::Recorder::Current().Count("app_backend", "logEvent", "GD_LevelStart");
}
}  // namespace

ScriptedPlayer::ScriptedPlayer(std::uint64_t seed) : _random(seed) {
    // Raised before the level flow sends the level's start; a restart loads the level again.
    _subscriptions.Add(game::LevelManager::LevelDataLoaded(), [this](bool) {
        _levelStartsAtLoad = LevelStartsSent();
        _framesSinceLevelStart = -1;
    });
}

void ScriptedPlayer::PlayFrame() {
    if (_framesSinceLevelStart < 0 && LevelStartsSent() > _levelStartsAtLoad) _framesSinceLevelStart = 0;
    if (_framesSinceLevelStart < 0) return;
    if (_framesSinceLevelStart++ == 0) return;  // the start is seen on screen a frame later
    auto* manager = game::MiniGameSystemManager::CurrentMiniGameManager();
    if (manager != _game) {
        _game = manager;
        _strategy.reset();
        if (manager) {
            const auto* type = engine::TypeRegistry::Find(typeid(*manager));
            if (type) _strategy = MakeStrategy(type->name);
        }
    }
    PlayerContext context{_random, _transcript};
    if (_strategy) _strategy->Play(context);
}

}  // namespace therapist
