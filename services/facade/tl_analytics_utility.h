#pragma once
// The static facade through which game code sends analytics events and user properties. It decides
// which back ends an event reaches and, on request, adds the game-progress parameters; the analytics
// dispatcher does the rest (readiness, null values, the back ends' own forms).
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/parameters.h"
#include "services/analytics/analytic_manager.h"

namespace game {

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

    // To the listed back ends; a failure is logged, never thrown.
    static void SendEvent(std::string_view eventName, bool withGameProgressTracing,
                          std::vector<AnalyticPlatform> toPlatforms);
    static void SendEventWithValue(std::string_view eventName, float value);
    static void SendEventWithParameters(std::string_view eventName, AnalyticsParameters parameters,
                                        bool withGameProgressTracing,
                                        std::vector<AnalyticPlatform> platforms);
    static void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);
};

}  // namespace game
