#pragma once
// The one way analytics events and user properties reach the three back ends. Calls are dropped while
// analytics are disabled and wait (each in its own routine) until the manager is initialised, that is
// until Initialize has run and the app backend's analytics has reported its start-up result, success
// or failure. Null parameter values are removed with an error line before any back end sees a map.
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/parameters.h"

namespace engine {
class Transform;
}

namespace game {

enum class AnalyticPlatform { GameAnalytics = 0, Firebase = 1, Facebook = 2 };

using AnalyticsParameters = sdk::Parameters;

class AnalyticManager {
  public:
    using Platforms = std::initializer_list<AnalyticPlatform>;

    // Creates the runner object (under `root` when given), starts the three handlers and asks the
    // lifetime-value reporter for its pending steps at 0.
    static void Initialize(engine::Transform* root = nullptr);
    static bool IsInitialized();
    static void EnableAnalytics();
    static void DisableAnalytics();
    static bool IsEnabled();
    // At once to game analytics, the social network and the app backend, in that order; not gated.
    static void SetConsentStatus(bool consent);

    // The name alone to the listed back ends.
    static void SendEvent(std::string_view label, std::vector<AnalyticPlatform> platforms);
    // The name and a value to the listed back ends.
    static void SendEvent(std::string_view label, float value, std::vector<AnalyticPlatform> platforms);
    // To all three: game analytics gets the name only.
    static void SendEvent(std::string_view label, AnalyticsParameters parameters);
    static void SendEvent(std::string_view label, AnalyticsParameters parameters, float value);
    // To the listed back ends, in list order.
    static void SendEvent(std::string_view label, AnalyticsParameters parameters,
                          std::vector<AnalyticPlatform> platforms);

    // App backend only.
    static void SetUserProperty(std::string_view label, std::string_view value);
    static void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);
    // Bucketed user properties: the value's place among ascending bounds names the property's value.
    static void SetCustomDimension(std::string_view label, int value,
                                   const std::vector<std::pair<std::string, int>>& dimension);
    static void SetUserProperty(std::string_view label, int value, const std::vector<int>& bounds);
    static void SetCustomDimension01(int, const std::vector<std::pair<std::string, int>>&) {}
    static void SetCustomDimension02(int, const std::vector<std::pair<std::string, int>>&) {}
    static void SetCustomDimension03(int, const std::vector<std::pair<std::string, int>>&) {}

    // To the social network only.
    static void OnApplicationPause(bool paused);
    // An ad's revenue, to the app backend as "ad_impression" and "custom_ad_impression"; neither gated
    // nor deferred.
    static void SendROASEvent(std::string_view adPlatform, std::string_view adNetwork,
                              std::string_view adFormat, std::string_view adUnitName, double publisherRevenue,
                              std::string_view currency, std::string_view precision);

    static void DoAfterSecs(float seconds, std::function<void()> callback);
    static void DoAfterCondition(std::function<bool()> condition, std::function<void()> callback);
    // Removes the keys whose value is null, each with an error line.
    static void CheckAndRepairDictionary(AnalyticsParameters& parameters);

    // Which bound a bucketed value falls under (the entry before the first bound above it, the last
    // entry above the last bound); none below the first bound and at the last bound exactly.
    static std::optional<std::size_t> BucketIndex(int value, const std::vector<int>& bounds);
};

}  // namespace game
