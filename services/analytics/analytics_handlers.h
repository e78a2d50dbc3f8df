#pragma once
// The three analytics back ends behind the dispatcher: the game-analytics SDK's design events, the
// app backend's analytics (typed parameters, user properties, ad-revenue events) and the social
// network's app events. Each sends or drops by its own readiness.
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/parameters.h"
#include "services/sdk/firebase_manager.h"

namespace game {

class GameAnalyticsHandler {
  public:
    // Creates an object "GameAnalytics" and starts the SDK.
    static void Initialize();
    static void SetConsentStatus(bool consent);
    static void SendEvent(std::string_view name);
    static void SendEvent(std::string_view name, float value);
};

class FirebaseAnalyticsHandler {
  public:
    // The first call subscribes to the app backend's start-up result; a result already known is
    // handled at once, an SDK not started yet is started.
    static void Initialize();
    static void Handle_InitializeFinish(FirebaseInitializeStatus status);
    static bool IsReady();
    // Raised with every start-up result.
    static engine::Event<>& Initialized();

    // Applied when ready, else kept and applied when the SDK becomes ready.
    static void SetConsentStatus(bool consent);
    static void SendEvent(std::string_view name);
    static void SendEvent(std::string_view label, const sdk::Parameters* parameters);
    static void SendEvent(std::string_view label, const sdk::Parameters* parameters, float value);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void LogAdImpressions(const sdk::Parameters& parameters);

    // The SDK's parameters for a map: keys starting "m_" keep numbers as numbers (whole numbers 64-bit,
    // others double), everything else becomes its text; a null value becomes the parameter
    // "NotExpectedParameterTypeForKey" holding the key (with an error line).
    static sdk::Parameters Convert(const sdk::Parameters& parameters);
};

class FacebookAnalyticsHandler {
  public:
    static void Initialize();
    static void SetConsentStatus(bool consent);
    static void SendEvent(std::string_view name);
    static void SendEvent(std::string_view name, std::optional<float> value,
                          const sdk::Parameters* parameters);
    static void OnApplicationPause(bool paused);
};

}  // namespace game
