/*
 * Counts ready ad requests, converts them into points and sends an attribution event for each goal
 * the points reach. The counts, points and index of the next goal are held in PlayerPrefs, so
 * progress carries over between runs. A request first raises its counter and the points, then
 * checks the goals against the configured thresholds. SendAppTrackingAnalyticEvent stands apart
 * from this state and sends an arbitrary event through the same tracking manager.
 */
#include "services/facade/tl_app_tracking_analytic_utility.h"

#include <exception>
#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/attribution.h"
#include "services/facade/layer_managers.h"

namespace game {

namespace {

// Stored progress is found by these names. Changing one makes its value read as 0 again, and a
// goal index back at 0 would send goals a second time.
constexpr const char* kIntCountKey = "TL_AD_INT_COUNT";
constexpr const char* kRewCountKey = "TL_AD_REW_COUNT";
constexpr const char* kGoalIndexKey = "AppTrackingAdGoalIndex";
constexpr const char* kGoalPointsKey = "AppTrackingAdGoalPoints";

using GoalType = TL_AppTrackingAnalyticUtility::AppTrackingAdGoalEventType;

// The goal tokens as the configuration had them when the class was first used.
struct AppTrackingAdGoalStatics {
    // The tokens are copied once, while points and thresholds are read from the configuration at
    // each use; a token changed after this copy has no effect here.
    AppTrackingAdGoalStatics() {
        const TL_AppTrackingConfig& config = LayerManagers::TL_AppTrackingConfig();
        appTrackingAdGoalEventMap = {{GoalType::AD_Goal_1, config.AdGoal1ID},
                                     {GoalType::AD_Goal_2, config.AdGoal2ID},
                                     {GoalType::AD_Goal_3, config.AdGoal3ID}};
    }
    std::map<GoalType, std::string> appTrackingAdGoalEventMap;
};
AppTrackingAdGoalStatics& S() {
    return engine::StaticState<AppTrackingAdGoalStatics>();
}

}  // namespace

int TL_AppTrackingAnalyticUtility::TL_AD_INT_COUNT() {
    return engine::PlayerPrefs::GetInt(kIntCountKey, 0);
}
void TL_AppTrackingAnalyticUtility::SetTL_AD_INT_COUNT(int value) {
    engine::PlayerPrefs::SetInt(kIntCountKey, value);
}
int TL_AppTrackingAnalyticUtility::TL_AD_REW_COUNT() {
    return engine::PlayerPrefs::GetInt(kRewCountKey, 0);
}
void TL_AppTrackingAnalyticUtility::SetTL_AD_REW_COUNT(int value) {
    engine::PlayerPrefs::SetInt(kRewCountKey, value);
}
int TL_AppTrackingAnalyticUtility::AppTrackingAdGoalIndex() {
    return engine::PlayerPrefs::GetInt(kGoalIndexKey, 0);
}
void TL_AppTrackingAnalyticUtility::SetAppTrackingAdGoalIndex(int value) {
    engine::PlayerPrefs::SetInt(kGoalIndexKey, value);
}
int TL_AppTrackingAnalyticUtility::AppTrackingAdGoalPoints() {
    return engine::PlayerPrefs::GetInt(kGoalPointsKey, 0);
}
void TL_AppTrackingAnalyticUtility::SetAppTrackingAdGoalPoints(int value) {
    engine::PlayerPrefs::SetInt(kGoalPointsKey, value);
}

void TL_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
    SetTL_AD_INT_COUNT(TL_AD_INT_COUNT() + 1);
    // Points go in before the check, so the request that reaches a threshold also triggers its
    // goal.
    AddAppTrackingAdGoalPoints(LayerManagers::TL_AppTrackingConfig().InterstitialPoint);
    CheckAndSendAppTrackingAdGoalEvent();
}

void TL_AppTrackingAnalyticUtility::SetRewardedAdCount() {
    SetTL_AD_REW_COUNT(TL_AD_REW_COUNT() + 1);
    AddAppTrackingAdGoalPoints(LayerManagers::TL_AppTrackingConfig().RewardedPoint);
    CheckAndSendAppTrackingAdGoalEvent();
}

void TL_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent() {
    const std::vector<int>& thresholds = LayerManagers::TL_AppTrackingConfig().GoalThresholdArray;
    // One call can pass several goals. With thresholds 10, 20, 50, index 0 and 25 points, goals 0
    // and 1 are sent and the index ends at 2. The loop does not stop at a missed threshold, so it
    // relies on the thresholds never descending: otherwise a later goal could be sent while the
    // stored index still pointed at an earlier one. Once the index equals the number of
    // thresholds, nothing is left to do.
    for (int i = GetAppTrackingAdGoalIndex(); i >= 0 && i < static_cast<int>(thresholds.size()); ++i) {
        if (GetAppTrackingAdGoalPoints() >= thresholds[static_cast<std::size_t>(i)]) {
            AdGoalEvent(i);
            // The index moves on even if AdGoalEvent found no token, so such a goal is logged once
            // and not retried at the next ad.
            AddAppTrackingAdGoalIndex();
        }
    }
}

void TL_AppTrackingAnalyticUtility::AdGoalEvent(int goalIndex) {
    const auto& map = S().appTrackingAdGoalEventMap;
    // The enum values 0 to 2 double as positions in the threshold list. A fourth threshold gives
    // index 3, which has no entry, and the log calls it goal 4 because it counts from one.
    auto it = map.find(static_cast<GoalType>(goalIndex));
    if (it == map.end()) {
        engine::Debug::LogError("Ad goal " + std::to_string(goalIndex + 1) +
                                " has a threshold but no event token; nothing is sent");
        return;
    }
    LayerManagers::AppTrackingManager().TrackEvent(AppTrackingEvent(it->second), false);
}

int TL_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex() {
    return AppTrackingAdGoalIndex();
}
int TL_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints() {
    return AppTrackingAdGoalPoints();
}
void TL_AppTrackingAnalyticUtility::AddAppTrackingAdGoalIndex() {
    SetAppTrackingAdGoalIndex(AppTrackingAdGoalIndex() + 1);
}
void TL_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(int points) {
    SetAppTrackingAdGoalPoints(AppTrackingAdGoalPoints() + points);
}

void TL_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
    std::string_view eventToken, bool withGameProgressTracing,
    const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Tokens are settings: a log names one by its fingerprint.
    if (eventToken.empty()) {
        engine::Debug::LogError("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending ");
        return;
    }
    // Building the event lies inside the block too, so an exception while copying the token or
    // adding a pair is handled like one from sending.
    try {
        AppTrackingEvent trackingEvent{std::string(eventToken)};
        for (const auto& [key, value] : pairs) trackingEvent.addCallbackParameter(key, value);
        LayerManagers::AppTrackingManager().TrackEvent(trackingEvent, withGameProgressTracing);
    } catch (const std::exception&) {
        engine::Debug::LogError("Send App Tracking Analytic exception - while sending " +
                                sdk::Attribution::Fingerprint(eventToken));
    }
}

}  // namespace game
