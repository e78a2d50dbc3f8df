#include "core/flow/level_manager_hooks.h"

namespace game {

namespace {
// Process-wide: a registration is code wiring made once at start-up, not game state.
LevelManagerHooks::RestartSource& Source() {
    static LevelManagerHooks::RestartSource source = nullptr;
    return source;
}
}  // namespace

void LevelManagerHooks::RegisterRestartLevelClicked(RestartSource source) {
    Source() = source;
}

engine::Event<>* LevelManagerHooks::RestartLevelClicked() {
    return Source() ? &Source()() : nullptr;
}

}  // namespace game
