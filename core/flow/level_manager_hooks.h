#pragma once
// What the level flow needs from the head-up display, which is built on top of it: the restart
// button's event. The display registers it once, from a static initialiser in its .cpp, as the other
// modules above the game core register theirs; without it the level flow restarts only on the
// mini-game's own request.
#include "engine/core/event.h"

namespace game {

struct LevelManagerHooks {
    using RestartSource = engine::Event<>& (*)();

    // A later registration replaces the earlier one; null removes it.
    static void RegisterRestartLevelClicked(RestartSource source);
    // Null when nothing is registered.
    static engine::Event<>* RestartLevelClicked();
};

}  // namespace game
