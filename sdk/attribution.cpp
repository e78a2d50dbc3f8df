/*
 * Plays the attribution SDK and the advertising id request from scripts. Start records its
 * configuration, keeps the change handler and schedules the first attribution, which may in turn
 * schedule a change that reaches the handler. Tracked events and ad revenue go straight to the
 * Recorder, with event tokens and ad unit ids replaced by hashes.
 */
#include "sdk/attribution.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

Attribution& Attribution::Current() {
    return engine::StaticState<Attribution>();
}

void Attribution::Start(AttributionConfig config) {
    // Of the app token, only whether one was given is recorded.
    Recorder::Current().Add(kSdk, "start", config.sceneName,
                            {{"environment", config.environment},
                             {"logsSuppressed", config.logsSuppressed},
                             {"appTokenGiven", !config.appToken.empty()}});
    // Stored before the script is consulted, so ChangeAttribution can reach the handler even when
    // the script gives no answer.
    _changed = std::move(config.attributionChanged);
    if (!_script.answers) return;
    // The copy fixes the whole sequence now; a later SetScript doesn't alter deliveries already
    // under way.
    const AttributionScript script = _script;
    SimClock::Current().Deliver(script.latency, [this, script] {
        // The first attribution is stored and recorded but doesn't call the handler, which is kept
        // for changes.
        _attribution = script.attribution;
        Recorder::Current().Add(kSdk, "attribution", "", {{"trackerName", script.attribution.trackerName}});
        // Scheduled from inside the first delivery, so its latency counts from there: 2 seconds
        // and then 3 bring the change 5 seconds after Start.
        if (script.change)
            SimClock::Current().Deliver(script.changeLatency,
                                        [this, change = *script.change] { ChangeAttribution(change); });
    });
}

void Attribution::ChangeAttribution(AttributionRecord record) {
    _attribution = std::move(record);
    Recorder::Current().Add(kSdk, "attributionChanged", "", {{"trackerName", _attribution->trackerName}});
    if (_changed) _changed(*_attribution);
}

std::optional<AttributionScript> AttributionScript::FromJson(const nlohmann::json& json, std::string& error) {
    ScriptReader read(json, "$", error);
    AttributionScript script;
    const auto readRecord = [](ScriptReader& reader, AttributionRecord& record) {
        reader.Text("tracker", record.trackerToken);
        reader.Text("trackerName", record.trackerName);
        reader.Text("deviceId", record.adid);
    };
    readRecord(read, script.attribution);
    read.Bool("answers", script.answers);
    read.Delay(script.latency);
    if (const nlohmann::json* changeJson = read.Take("change"); changeJson && read.ok()) {
        // Begins as a copy of the first attribution, which must therefore be read already. A
        // change that gives only "trackerName" keeps the first tracker and device id.
        AttributionRecord change = script.attribution;
        ScriptReader readChange(read, *changeJson, read.At("change"));
        readRecord(readChange, change);
        readChange.Delay(script.changeLatency);
        if (readChange.Finish()) script.change = change;
    }
    if (!read.Finish()) return std::nullopt;
    return script;
}

namespace {
// Eight hex digits of a 32-bit FNV-1a hash.
std::string Hash(std::string_view text) {
    // Unsigned 32-bit arithmetic wraps, as the hash requires, and the unsigned char in the loop
    // keeps bytes above 127 from being sign-extended. The text "a" gives e40c292c; shorter values
    // are padded with zeros to eight digits.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return digits;
}
}  // namespace

void Attribution::TrackEvent(const AttributionEvent& event) {
    Parameters params;
    for (const auto& [key, value] : event.callbackParameters)
        params.Set(key, key == kAdUnitKey ? UnitFingerprint(value) : value);
    // The prefix lets a partner parameter and a callback parameter share a key: "level" in both is
    // recorded as "level" and "@partner:level".
    for (const auto& [key, value] : event.partnerParameters) params.Set("@partner:" + key, value);
    // Tests for presence, not amount, so a revenue of 0 is recorded as well. The currency is
    // recorded only alongside a revenue.
    if (event.revenueMicros) {
        params.Set("@revenueMicros", *event.revenueMicros);
        params.Set("@currency", event.currency);
    }
    if (!event.transactionId.empty()) params.Set("@transactionId", event.transactionId);
    if (!event.callbackId.empty()) params.Set("@callbackId", event.callbackId);
    Recorder::Current().Add(kSdk, "trackEvent", Fingerprint(event.token), std::move(params));
}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Recorder::Current().Add(kSdk, "trackAdRevenue", revenue.source,
                            {{"revenueMicros", revenue.revenueMicros},
                             {"currency", revenue.currency},
                             {"adNetwork", revenue.adNetwork},
                             {"placement", revenue.placement}});
}

// Equal tokens give equal fingerprints, so entries can be matched without the token. The prefix
// separates them from unit ids: "a" is "token:e40c292c" here and "unit:e40c292c" below.
std::string Attribution::Fingerprint(std::string_view eventToken) {
    return "token:" + Hash(eventToken);
}

std::string Attribution::UnitFingerprint(std::string_view adUnitId) {
    return "unit:" + Hash(adUnitId);
}

std::optional<AdvertisingIdScript> AdvertisingIdScript::FromJson(const nlohmann::json& json,
                                                                 std::string& error) {
    ScriptReader read(json, "$", error);
    AdvertisingIdScript script;
    read.OptionalText("id", script.id);
    read.Bool("answers", script.answers);
    read.Delay(script.latency);
    if (!read.Finish()) return std::nullopt;
    return script;
}

AdvertisingId& AdvertisingId::Current() {
    return engine::StaticState<AdvertisingId>();
}

void AdvertisingId::Request(std::function<void(const std::string&)> answer) {
    Recorder::Current().Add(Attribution::kSdk, "requestAdvertisingId", "");
    if (!_script.answers) return;
    // A script without an id is still answered, with an empty text, and the record then says
    // available is false. The id itself isn't recorded.
    const std::string id = _script.id.value_or("");
    SimClock::Current().Deliver(_script.latency, [answer = std::move(answer), id] {
        Recorder::Current().Add(Attribution::kSdk, "advertisingId", "", {{"available", !id.empty()}});
        answer(id);
    });
}

}  // namespace sdk
