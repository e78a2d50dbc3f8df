#pragma once
// Sends attribution events: each is identified by an authored token and carries callback parameters
// (key and value texts), optionally preceded by the game-progress parameters.
#include <string_view>

#include "sdk/attribution.h"

namespace game {

using CallbackParameters = sdk::TextPairs;

class AppTrackingManager {
  public:
    // Never throws: a failure is logged and the event is dropped.
    void TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParams,
                    bool withGameProgressTracing);
};

}  // namespace game
