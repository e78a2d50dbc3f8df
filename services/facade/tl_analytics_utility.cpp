/*
 * Forwards events and user properties to the shared AnalyticManager, choosing the target back ends
 * and optionally attaching the current game progress. Each call is self-contained: the progress is
 * collected at the moment of sending and nothing is kept here between calls. Overloads without a
 * platform list either name all three back ends through kAll or leave the choice to the
 * dispatcher's own overload.
 */
#include "services/facade/tl_analytics_utility.h"

#include <exception>
#include <string>

#include "services/facade/game_progress.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
constexpr AnalyticPlatform kAll[] = {AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase,
                                     AnalyticPlatform::Facebook};

// Only fills gaps: if the caller set a key to 5 and the progress holds 7 for it, 5 is sent.
void MergeProgress(AnalyticsParameters& parameters) {
    for (const auto& [key, value] : GameProgressParameters()) parameters.AddIfAbsent(key, value);
}
}  // namespace

void TL_AnalyticsUtility::SendEvent(std::string_view eventName, bool withGameProgressTracing) {
    if (withGameProgressTracing) {
        AnalyticManager::Instance().SendEvent(eventName, GameProgressParameters());
    } else {
        AnalyticManager::Instance().SendEvent(
            eventName, std::vector<AnalyticPlatform>(std::begin(kAll), std::end(kAll)));
    }
}

void TL_AnalyticsUtility::SendEventWithParameters(std::string_view eventName, AnalyticsParameters parameters,
                                                  bool withGameProgressTracing) {
    // The parameters were taken by value, so the merge does not show in an object the caller still
    // holds.
    if (withGameProgressTracing) MergeProgress(parameters);
    AnalyticManager::Instance().SendEvent(eventName, std::move(parameters));
}

void TL_AnalyticsUtility::SetUserProperty(std::string_view property, std::string_view value) {
    AnalyticManager::Instance().SetUserProperty(property, value);
}

void TL_AnalyticsUtility::SendEvent(std::string_view eventName, bool withGameProgressTracing,
                                    std::vector<AnalyticPlatform> toPlatforms) {
    // The block covers collecting the progress as well as the dispatch, so a standard exception
    // from either ends in the log and the calling game code carries on.
    try {
        if (withGameProgressTracing) {
            AnalyticManager::Instance().SendEvent(eventName, GameProgressParameters(),
                                                  std::move(toPlatforms));
        } else {
            AnalyticManager::Instance().SendEvent(eventName, std::move(toPlatforms));
        }
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(std::string("Exception in TL_AnalyticsUtility.SendEvent -> ") +
                                       e.what());
    }
}

void TL_AnalyticsUtility::SendEventWithValue(std::string_view eventName, float value) {
    // The value overload takes an explicit list, so kAll is copied into a new vector for the
    // dispatcher to own.
    AnalyticManager::Instance().SendEvent(eventName, value,
                                          std::vector<AnalyticPlatform>(std::begin(kAll), std::end(kAll)));
}

void TL_AnalyticsUtility::SendEventWithParameters(std::string_view eventName, AnalyticsParameters parameters,
                                                  bool withGameProgressTracing,
                                                  std::vector<AnalyticPlatform> platforms) {
    // The merge comes before the parameters are moved into the dispatcher; afterwards they could
    // no longer be extended.
    if (withGameProgressTracing) MergeProgress(parameters);
    AnalyticManager::Instance().SendEvent(eventName, std::move(parameters), std::move(platforms));
}

void TL_AnalyticsUtility::SetUserProperties(
    const std::vector<std::pair<std::string, std::string>>& properties) {
    AnalyticManager::Instance().SetUserProperties(properties);
}

}  // namespace game
