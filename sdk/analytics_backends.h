#pragma once
// Stand-ins for the three analytics back ends (the app backend's analytics, the game-analytics SDK's
// design events, the social network's app events). Each call is recorded; the social network's SDK
// starts after its latency (or fails to, when scripted so) and reports ready from then on.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/parameters.h"
#include "sdk/sim_clock.h"

namespace sdk {

struct AppBackendAnalytics {
    static constexpr std::string_view kSdk = "app_backend";
    static void LogEvent(std::string_view name, Parameters params = {});
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetAnalyticsCollectionEnabled(bool enabled);
};

struct GameAnalytics {
    static constexpr std::string_view kSdk = "game_analytics";
    static void Initialize();
    static void NewDesignEvent(std::string_view name);
    static void NewDesignEvent(std::string_view name, float value);
    static void SetEnabledEventSubmission(bool enabled);
};

struct SocialAppEventsScript {
    bool initSucceeds = true;
    bool readyAtStart = false;  // the SDK was started before the game asks (ready from the first call)
    Latency latency{};

    // {"initSucceeds": bool, "readyAtStart": bool, "latencyFrames": int, "latencySeconds": number};
    // every member is optional. Errors name the JSON path.
    static std::optional<SocialAppEventsScript> FromJson(const nlohmann::json& json, std::string& error);
};

class SocialAppEvents {
  public:
    static constexpr std::string_view kSdk = "social";
    static SocialAppEvents& Current();

    void SetScript(SocialAppEventsScript script) {
        _script = script;
        if (script.readyAtStart) _initialized = true;
    }
    bool IsInitialized() const { return _initialized; }
    // Answers after the latency; a failed start leaves the SDK not ready.
    void Init(std::function<void()> onInitialized);
    void ActivateApp();
    void SetAdvertiserIDCollectionEnabled(bool enabled);

    static void LogAppEvent(std::string_view name, Parameters params = {});
    static void LogAppEvent(std::string_view name, std::optional<float> value, Parameters params);

  private:
    SocialAppEventsScript _script;
    bool _initialized = false;
};

}  // namespace sdk
