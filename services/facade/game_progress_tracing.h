#pragma once
// Where the facades get the game-progress parameters ("TriggerAction", "LevelIndex",
// "PrevOppLevelIndex", "LevelTag"). They are built by the telemetry layer's tracing provider, which
// reads the level session and the touches and so sits above the game core; it installs itself here
// when the layer starts. Until then events asked to carry them carry none.
#include <functional>

#include "sdk/parameters.h"

namespace game {

class GameProgressTracing {
  public:
    using Source = std::function<sdk::Parameters()>;
    static void SetSource(Source source);
    // A new map on every call.
    static sdk::Parameters Parameters();
};

}  // namespace game
