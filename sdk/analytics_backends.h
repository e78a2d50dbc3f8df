#pragma once
// Stand-ins for the three analytics back ends (the app backend's analytics, the game-analytics SDK's
// design events, the social network's app events). Each call is recorded, nothing else happens.
#include <string_view>

#include "sdk/parameters.h"

namespace sdk {

struct AppBackendAnalytics {
    static constexpr std::string_view kSdk = "app_backend";
    static void LogEvent(std::string_view name, Parameters params = {});
    static void SetUserProperty(std::string_view name, std::string_view value);
};

struct GameAnalytics {
    static constexpr std::string_view kSdk = "game_analytics";
    static void NewDesignEvent(std::string_view name);
};

struct SocialAppEvents {
    static constexpr std::string_view kSdk = "social";
    static void LogAppEvent(std::string_view name, Parameters params = {});
};

}  // namespace sdk
