#pragma once
// The static facade through which game code sends analytics events and user properties. It decides
// which back ends an event reaches and, on request, adds the game-progress parameters.
#include <string_view>

#include "sdk/parameters.h"

namespace game {

using AnalyticsParameters = sdk::Parameters;

class TL_AnalyticsUtility {
  public:
    // With tracing: the game-progress parameters to all three back ends (game analytics gets the name
    // only). Without: the bare name to game analytics, the app backend and the social network.
    static void SendEvent(std::string_view eventName, bool withGameProgressTracing);
    // To all three back ends; with tracing, the game-progress parameters are merged in first, keys the
    // caller already set keeping the caller's values.
    static void SendEventWithParameters(std::string_view eventName, AnalyticsParameters parameters,
                                        bool withGameProgressTracing);
    // App backend only.
    static void SetUserProperty(std::string_view property, std::string_view value);
};

}  // namespace game
