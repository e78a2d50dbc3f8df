#pragma once
// Stand-in for the mobile attribution SDK: events identified by an authored token, with callback and
// partner parameters as key and value texts, revenue, a transaction id and a callback id. Each tracked
// event is recorded under its token's fingerprint: tokens are settings and stay out of every output.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "sdk/sim_clock.h"

namespace sdk {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// One event as the SDK receives it. Revenue is in millionths of the currency's unit.
struct AttributionEvent {
    std::string token;
    TextPairs callbackParameters;
    TextPairs partnerParameters;
    std::optional<long long> revenueMicros;
    std::string currency;
    std::string transactionId;
    std::string callbackId;
};

// One paid ad's revenue as the SDK receives it.
struct AttributionAdRevenue {
    std::string source;
    long long revenueMicros = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
};

// The install's attribution as the SDK knows it.
struct AttributionRecord {
    std::string trackerToken;
    std::string trackerName;
    std::string adid;  // the SDK's device id
};

struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "production" or "sandbox"
    std::function<void(const AttributionRecord&)> attributionChanged;
    std::string sceneName;
    bool logsSuppressed = false;
};

// When the first attribution arrives after the start, and how it changes later.
struct AttributionScript {
    AttributionRecord attribution{"stand-in-tracker", "Organic", "stand-in-device-id"};
    bool answers = true;  // false: the attribution never arrives
    Latency latency{};
    // Given: after the first attribution and then `changeLatency`, the attribution becomes this one
    // and the attribution-changed callback is called with it.
    std::optional<AttributionRecord> change;
    Latency changeLatency{};

    // {"tracker", "trackerName", "deviceId": text, "answers": bool, "latencyFrames", "latencySeconds",
    // "change": {"tracker", "trackerName", "deviceId", "latencyFrames", "latencySeconds"}}; every
    // member is optional, the change's texts default to the first attribution's. Errors name the JSON
    // path.
    static std::optional<AttributionScript> FromJson(const nlohmann::json& json, std::string& error);
};

// The component the SDK keeps its object alive with.
class AttributionHost : public engine::Behaviour {};

struct Attribution {
    static constexpr std::string_view kSdk = "attribution";

    static Attribution& Current();
    void SetScript(AttributionScript script) { _script = std::move(script); }
    // Recorded as "start" with the environment, scene name and whether logs are suppressed (not the
    // token). Each start delivers the scripted attribution again.
    void Start(AttributionConfig config);
    // None until the first attribution has arrived after a start.
    const std::optional<AttributionRecord>& attribution() const { return _attribution; }
    // The attribution changes now: the callback of the latest start hears of it.
    void ChangeAttribution(AttributionRecord record);

    // Recorded as "trackEvent" under the token's fingerprint: the callback parameters under their own
    // keys, in order (an ad unit by its fingerprint), then what else was set, under keys that begin
    // with "@" so that no callback key can be taken for them: "@partner:<key>" per partner parameter,
    // "@revenueMicros" with "@currency", "@transactionId", "@callbackId".
    static void TrackEvent(const AttributionEvent& event);
    // Recorded as "trackAdRevenue" under the source, without the ad unit (a setting).
    static void TrackAdRevenue(const AttributionAdRevenue& revenue);
    // "token:" and eight hex digits of a hash of the token: stable, so a record can be matched to
    // the setting it came from, without showing the token.
    static std::string Fingerprint(std::string_view eventToken);
    // A callback parameter under this key carries an ad unit id, a setting: it is recorded as
    // "unit:" and eight hex digits of its hash.
    static constexpr std::string_view kAdUnitKey = "adUnit";
    static std::string UnitFingerprint(std::string_view adUnitId);

  private:
    AttributionScript _script;
    std::optional<AttributionRecord> _attribution;
    std::function<void(const AttributionRecord&)> _changed;
};

// The device's advertising identifier, asked from the attribution SDK. The identifier itself is never
// recorded: only whether one was given.
struct AdvertisingIdScript {
    // None: the device gives no identifier (an empty text is passed on).
    std::optional<std::string> id = "5f0c7a2e-3b1d-4c8e-9a47-1d2e3f405162";
    bool answers = true;  // false: the callback never comes
    Latency latency{};

    // {"id": text or null, "answers": bool, "latencyFrames": int, "latencySeconds": number}; every
    // member is optional. Errors name the JSON path.
    static std::optional<AdvertisingIdScript> FromJson(const nlohmann::json& json, std::string& error);
};

class AdvertisingId {
  public:
    static AdvertisingId& Current();
    void SetScript(AdvertisingIdScript script) { _script = std::move(script); }
    const AdvertisingIdScript& script() const { return _script; }
    void Request(std::function<void(const std::string& id)> answer);

  private:
    AdvertisingIdScript _script;
};

}  // namespace sdk
