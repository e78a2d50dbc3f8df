#include "app/scripted_player.h"

#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/reflect/type_registry.h"

namespace therapist {

void ScriptedPlayer::PlayFrame() {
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
