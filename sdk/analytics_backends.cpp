/*
 * Turns calls to three analytics back ends into entries of the shared Recorder, with the event or
 * property name as the entry's name and the details as its parameters. The calls of the first two
 * keep no state. SocialAppEvents does: its script decides when Init is answered and whether the
 * SDK then counts as initialized.
 */
#include "sdk/analytics_backends.h"

#include <string>

#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

// These entries carry the same SDK name as AppBackend's own, so the call name, here logEvent,
// tells them apart.
void AppBackendAnalytics::LogEvent(std::string_view name, Parameters params) {
    Recorder::Current().Add(kSdk, "logEvent", name, std::move(params));
}

void AppBackendAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Recorder::Current().Add(kSdk, "setUserProperty", name, {{"value", std::string(value)}});
}

void AppBackendAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Recorder::Current().Add(kSdk, "setAnalyticsCollectionEnabled", "", {{"enabled", enabled}});
}

void GameAnalytics::Initialize() {
    Recorder::Current().Add(kSdk, "initialize", "");
}

void GameAnalytics::NewDesignEvent(std::string_view name) {
    Recorder::Current().Add(kSdk, "designEvent", name);
}

// A value of 0 is still recorded as a parameter, which keeps it distinct from an event logged
// without one.
void GameAnalytics::NewDesignEvent(std::string_view name, float value) {
    Recorder::Current().Add(kSdk, "designEvent", name, {{"value", value}});
}

void GameAnalytics::SetEnabledEventSubmission(bool enabled) {
    Recorder::Current().Add(kSdk, "setEnabledEventSubmission", "", {{"enabled", enabled}});
}

std::optional<SocialAppEventsScript> SocialAppEventsScript::FromJson(const nlohmann::json& json,
                                                                     std::string& error) {
    ScriptReader read(json, "$", error);
    SocialAppEventsScript script;
    read.Bool("initSucceeds", script.initSucceeds);
    read.Bool("readyAtStart", script.readyAtStart);
    read.Delay(script.latency);
    if (!read.Finish()) return std::nullopt;
    return script;
}

SocialAppEvents& SocialAppEvents::Current() {
    return engine::StaticState<SocialAppEvents>();
}

void SocialAppEvents::Init(std::function<void()> onInitialized) {
    Recorder::Current().Add(kSdk, "init", "");
    // The latency is read now, but the outcome is read from the script at delivery, so a SetScript
    // in between still decides success.
    SimClock::Current().Deliver(_script.latency, [onInitialized = std::move(onInitialized)] {
        SocialAppEvents& self = Current();
        // Set before the callback runs, so the callback can query IsInitialized. It runs after a
        // failed start too and gets no result passed, so that query is how it learns the outcome.
        self._initialized = self._script.initSucceeds;
        if (onInitialized) onInitialized();
    });
}

void SocialAppEvents::ActivateApp() {
    Recorder::Current().Add(kSdk, "activateApp", "");
}

void SocialAppEvents::SetAdvertiserIDCollectionEnabled(bool enabled) {
    Recorder::Current().Add(kSdk, "setAdvertiserIDCollectionEnabled", "", {{"enabled", enabled}});
}

void SocialAppEvents::LogAppEvent(std::string_view name, Parameters params) {
    Recorder::Current().Add(kSdk, "logAppEvent", name, std::move(params));
}

void SocialAppEvents::LogAppEvent(std::string_view name, std::optional<float> value, Parameters params) {
    // Without a value the entry equals that of the overload above; with 2.5 it also holds "value":
    // 2.5.
    if (value) params.Set("value", *value);
    Recorder::Current().Add(kSdk, "logAppEvent", name, std::move(params));
}

}  // namespace sdk
