#include "services/facade/tl_analytics_utility.h"

#include "sdk/analytics_backends.h"
#include "services/facade/game_progress_tracing.h"

namespace game {

namespace {
void SendToAll(std::string_view eventName, const AnalyticsParameters& parameters) {
    sdk::GameAnalytics::NewDesignEvent(eventName);
    sdk::AppBackendAnalytics::LogEvent(eventName, parameters);
    sdk::SocialAppEvents::LogAppEvent(eventName, parameters);
}
}  // namespace

void TL_AnalyticsUtility::SendEvent(std::string_view eventName, bool withGameProgressTracing) {
    if (withGameProgressTracing) {
        SendToAll(eventName, GameProgressTracing::Parameters());
        return;
    }
    sdk::GameAnalytics::NewDesignEvent(eventName);
    sdk::AppBackendAnalytics::LogEvent(eventName);
    sdk::SocialAppEvents::LogAppEvent(eventName);
}

void TL_AnalyticsUtility::SendEventWithParameters(std::string_view eventName, AnalyticsParameters parameters,
                                                  bool withGameProgressTracing) {
    if (withGameProgressTracing)
        for (const auto& [key, value] : GameProgressTracing::Parameters()) parameters.AddIfAbsent(key, value);
    SendToAll(eventName, parameters);
}

void TL_AnalyticsUtility::SetUserProperty(std::string_view property, std::string_view value) {
    sdk::AppBackendAnalytics::SetUserProperty(property, value);
}

}  // namespace game
