#pragma once
// Where the facades get the game-progress parameters ("TriggerAction", "LevelIndex",
// "PrevOppLevelIndex", "LevelTag"). They are built by the telemetry layer's tracing provider, which
// reads the level session and the touches and so sits above the game core; it installs itself here
// from its module's installer. Until then events asked to carry them carry none.
#include <functional>

#include "sdk/parameters.h"

namespace game {

class GameProgressTracing {
  public:
    using Source = std::function<sdk::Parameters()>;
    // `initialize` starts the provider (its touch tracking); the service root calls it at its second
    // boot step through Initialize.
    static void SetSource(Source source, std::function<void()> initialize = {});
    static void Initialize();
    // A new map on every call.
    static sdk::Parameters Parameters();
    // Where ad opportunities report the level they happened in ("PrevOppLevelIndex").
    static void SetLastLevelIndexUpdater(std::function<void()> updater);
    static void UpdateLastLevelIndex();
};

}  // namespace game
