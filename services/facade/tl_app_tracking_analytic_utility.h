#pragma once
// The ad goals: every ready interstitial or rewarded request earns points, and when the points since
// install pass a goal's threshold for the first time, the attribution event of that goal is sent, once
// per install. Counts, points and the next goal live in the key-value store. Also the generic sender
// of an attribution event with key and value parameters.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class TL_AppTrackingAnalyticUtility {
  public:
    enum class AppTrackingAdGoalEventType { AD_Goal_1 = 0, AD_Goal_2 = 1, AD_Goal_3 = 2 };

    // Ready requests since install, and the stored goal state: read and written through the store.
    static int TL_AD_INT_COUNT();
    static void SetTL_AD_INT_COUNT(int value);
    static int TL_AD_REW_COUNT();
    static void SetTL_AD_REW_COUNT(int value);
    static int AppTrackingAdGoalIndex();
    static void SetAppTrackingAdGoalIndex(int value);
    static int AppTrackingAdGoalPoints();
    static void SetAppTrackingAdGoalPoints(int value);

    // One ready request of each kind: its count and points, then the goals.
    static void SetInterstitialAdCount();
    static void SetRewardedAdCount();
    // Sends every goal from the stored index on whose threshold the points have reached.
    static void CheckAndSendAppTrackingAdGoalEvent();
    // The goal's event, without parameters; a goal without a token (past the third) sends nothing and
    // says so in the log.
    static void AdGoalEvent(int goalIndex);
    static int GetAppTrackingAdGoalIndex();
    static int GetAppTrackingAdGoalPoints();
    static void AddAppTrackingAdGoalIndex();
    static void AddAppTrackingAdGoalPoints(int points);

    // An attribution event with the pairs as callback parameters, in order; an empty token is refused
    // with an error. Never throws.
    static void SendAppTrackingAnalyticEvent(
        std::string_view eventToken, bool withGameProgressTracing,
        const std::vector<std::pair<std::string, std::string>>& pairs = {});
    static void IntAttEvent() {}
};

}  // namespace game
