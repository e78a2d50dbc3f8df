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
#include <utility>
#include <vector>

#include "sdk/parameters.h"

namespace engine {
class Transform;
}

namespace game {

enum class AnalyticPlatform { GameAnalytics = 0, Firebase = 1, Facebook = 2 };

using AnalyticsParameters = sdk::Parameters;

// What the game and the layer's own parts may ask of the analytics dispatcher, in slot order.
class IAnalyticManager {
  public:
    using Dimension = std::vector<std::pair<std::string, int>>;

    virtual ~IAnalyticManager() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableAnalytics() = 0;
    virtual void DisableAnalytics() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetConsentStatus(bool consent) = 0;
    virtual void SendEvent(std::string_view label, std::vector<AnalyticPlatform> platforms) = 0;
    virtual void SendEvent(std::string_view label, float value, std::vector<AnalyticPlatform> platforms) = 0;
    virtual void SendEvent(std::string_view label, AnalyticsParameters parameters) = 0;
    virtual void SendEvent(std::string_view label, AnalyticsParameters parameters, float value) = 0;
    virtual void SetCustomDimension(std::string_view label, int value, const Dimension& dimension) = 0;
    virtual void SetCustomDimension01(int value, const Dimension& dimension) = 0;
    virtual void SetCustomDimension02(int value, const Dimension& dimension) = 0;
    virtual void SetCustomDimension03(int value, const Dimension& dimension) = 0;
    virtual void SetUserProperty(std::string_view label, int value, const std::vector<int>& bounds) = 0;
    virtual void SetUserProperty(std::string_view label, std::string_view value) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

// The dispatcher's state lives with the current runtime, so the one instance serves every runtime.
class AnalyticManager final : public IAnalyticManager {
  public:
    using Platforms = std::initializer_list<AnalyticPlatform>;

    static AnalyticManager& Instance();

    // Creates the runner object (under `root` when given), starts the three handlers and asks the
    // lifetime-value reporter for its pending steps at 0.
    void Initialize(engine::Transform* root);
    void Initialize() override { Initialize(nullptr); }
    bool IsInitialized() const override;
    void EnableAnalytics() override;
    void DisableAnalytics() override;
    bool IsEnabled() const override;
    // At once to game analytics, the social network and the app backend, in that order; not gated.
    void SetConsentStatus(bool consent) override;

    // The name alone to the listed back ends.
    void SendEvent(std::string_view label, std::vector<AnalyticPlatform> platforms) override;
    // The name and a value to the listed back ends.
    void SendEvent(std::string_view label, float value, std::vector<AnalyticPlatform> platforms) override;
    // To all three: game analytics gets the name only.
    void SendEvent(std::string_view label, AnalyticsParameters parameters) override;
    void SendEvent(std::string_view label, AnalyticsParameters parameters, float value) override;
    // To the listed back ends, in list order.
    void SendEvent(std::string_view label, AnalyticsParameters parameters,
                   std::vector<AnalyticPlatform> platforms);

    // App backend only.
    void SetUserProperty(std::string_view label, std::string_view value) override;
    void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);
    // Bucketed user properties: the value's place among ascending bounds names the property's value.
    void SetCustomDimension(std::string_view label, int value, const Dimension& dimension) override;
    void SetUserProperty(std::string_view label, int value, const std::vector<int>& bounds) override;
    void SetCustomDimension01(int, const Dimension&) override {}
    void SetCustomDimension02(int, const Dimension&) override {}
    void SetCustomDimension03(int, const Dimension&) override {}

    // To the social network only.
    void OnApplicationPause(bool paused) override;
    // An ad's revenue, to the app backend as "ad_impression" and "custom_ad_impression"; neither gated
    // nor deferred.
    void SendROASEvent(std::string_view adPlatform, std::string_view adNetwork, std::string_view adFormat,
                       std::string_view adUnitName, double publisherRevenue, std::string_view currency,
                       std::string_view precision);

    void DoAfterSecs(float seconds, std::function<void()> callback);
    void DoAfterCondition(std::function<bool()> condition, std::function<void()> callback);
    // Removes the keys whose value is null, each with an error line.
    static void CheckAndRepairDictionary(AnalyticsParameters& parameters);

    // Which bound a bucketed value falls under (the entry before the first bound above it, the last
    // entry above the last bound); none below the first bound and at the last bound exactly.
    static std::optional<std::size_t> BucketIndex(int value, const std::vector<int>& bounds);
};

}  // namespace game
