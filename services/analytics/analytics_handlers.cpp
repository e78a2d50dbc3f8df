/*
 * Static adapters turn the manager's calls into calls on the three analytics SDKs, each with its
 * own rule for readiness. Game analytics calls are passed on directly. The app backend handler
 * follows FirebaseManager's status, drops events and properties until it is ready, and raises an
 * event when the start-up has ended either way. The social handler asks its SDK on each send and
 * warns when it is not initialised. Waiting for the start-up is left to the caller.
 */
#include "services/analytics/analytics_handlers.h"

#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "sdk/analytics_backends.h"
#include "services/log/transport_layer_logger.h"
#include "services/sdk/gdpr_manager.h"

namespace game {

namespace {
struct FirebaseAnalyticsStatics {
    bool initialized = false;
    bool initCalled = false;
    bool subscribed = false;
    // A choice made before the backend was ready, applied when it becomes ready; empty means that
    // none was made and the backend's own setting is left alone.
    std::optional<bool> consentStatus;
    engine::Event<> initializedEvent;
};
FirebaseAnalyticsStatics& Firebase() {
    return engine::StaticState<FirebaseAnalyticsStatics>();
}

constexpr const char* kParametersContext =
    "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters) - ";

// A value of a "m_" key that is a number stays a number: whole numbers as 64-bit, the others as double.
sdk::Value MetricValue(const sdk::Value& value) {
    // An int 3 becomes a 64-bit 3 and a float 0.5 becomes the double 0.5; a value of another kind
    // falls through to its text.
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* l = std::get_if<long long>(&value)) return *l;
    if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
    if (const auto* i = std::get_if<int>(&value)) return static_cast<long long>(*i);
    return sdk::ValueText(value);
}

void FacebookInitCallback() {
    sdk::SocialAppEvents& social = sdk::SocialAppEvents::Current();
    // Asked again here because the end of Init does not by itself mean success.
    if (!social.IsInitialized()) {
        engine::Debug::LogWarning("Failed to Initialize the Facebook SDK");
        return;
    }
    social.ActivateApp();
    // Read from GDPRManager at this moment, because SetConsentStatus keeps nothing when it is
    // called before the SDK is initialised.
    social.SetAdvertiserIDCollectionEnabled(GDPRManager{}.CanCollectPersonalInfo());
}

void WarnSocialNotReady() {
    engine::Debug::LogWarning("Facebook Analytics not initialized");
}
}  // namespace

void GameAnalyticsHandler::Initialize() {
    engine::GameObject::Create("GameAnalytics");
    sdk::GameAnalytics::Initialize();
}

void GameAnalyticsHandler::SetConsentStatus(bool consent) {
    // Refused consent switches off the submission of events as a whole, not just of personal data.
    sdk::GameAnalytics::SetEnabledEventSubmission(consent);
}

void GameAnalyticsHandler::SendEvent(std::string_view name) {
    sdk::GameAnalytics::NewDesignEvent(name);
}

void GameAnalyticsHandler::SendEvent(std::string_view name, float value) {
    sdk::GameAnalytics::NewDesignEvent(name, value);
}

void FirebaseAnalyticsHandler::Initialize() {
    FirebaseAnalyticsStatics& s = Firebase();
    // Initialize may run more than once; a second subscription would handle each result twice.
    if (!s.subscribed) {
        s.subscribed = true;
        FirebaseManager::OnInitializeFinish().Subscribe(&FirebaseAnalyticsHandler::Handle_InitializeFinish);
    }
    // The subscription is already in place, so a start made here reports through it, as does one
    // already under way. A start-up that finished earlier, well or badly, is handled directly with
    // its stored status.
    switch (FirebaseManager::Status()) {
        case FirebaseInitializeStatus::Initialized:
        case FirebaseInitializeStatus::InitializeError:
            Handle_InitializeFinish(FirebaseManager::Status());
            break;
        case FirebaseInitializeStatus::None:
            FirebaseManager::Initialize();
            break;
        case FirebaseInitializeStatus::Initializing:
            break;
    }
    s.initCalled = true;
}

// Readiness needs the Initialized status, but the event is raised after an error too. This lets
// the manager release its waiting sends to the other back ends, while those for this one are
// dropped by IsReady. A stored consent is applied before the event, so listeners run with the
// collection setting in place.
void FirebaseAnalyticsHandler::Handle_InitializeFinish(FirebaseInitializeStatus status) {
    FirebaseAnalyticsStatics& s = Firebase();
    s.initialized = status == FirebaseInitializeStatus::Initialized;
    if (s.initialized && s.consentStatus)
        sdk::AppBackendAnalytics::SetAnalyticsCollectionEnabled(*s.consentStatus);
    s.initializedEvent.Raise();
}

bool FirebaseAnalyticsHandler::IsReady() {
    return Firebase().initialized;
}

engine::Event<>& FirebaseAnalyticsHandler::Initialized() {
    return Firebase().initializedEvent;
}

void FirebaseAnalyticsHandler::SetConsentStatus(bool consent) {
    if (IsReady()) {
        sdk::AppBackendAnalytics::SetAnalyticsCollectionEnabled(consent);
    } else {
        // Kept until Handle_InitializeFinish can apply it; of several early calls, the last one
        // counts.
        Firebase().consentStatus = consent;
    }
}

void FirebaseAnalyticsHandler::SendEvent(std::string_view name) {
    if (IsReady()) sdk::AppBackendAnalytics::LogEvent(name);
}

// Builds a new map and leaves the caller's untouched. An int 3 under "level" is sent as text,
// while under "m_level" it stays a 64-bit number. Null is tested before the prefix, so a null "m_"
// entry is logged as well.
sdk::Parameters FirebaseAnalyticsHandler::Convert(const sdk::Parameters& parameters) {
    sdk::Parameters out;
    for (const auto& [key, value] : parameters) {
        if (std::holds_alternative<std::nullptr_t>(value)) {
            TransportLayerLogger::LogError(std::string(kParametersContext) + "Parameter (" + key +
                                           ") is NULL!");
            // The marker carries the name of the null parameter as its value, so the event still
            // shows which one was missing.
            out.Set("NotExpectedParameterTypeForKey", key);
        } else if (key.starts_with("m_")) {
            out.Set(key, MetricValue(value));
        } else {
            out.Set(key, sdk::ValueText(value));
        }
    }
    return out;
}

void FirebaseAnalyticsHandler::SendEvent(std::string_view label, const sdk::Parameters* parameters) {
    if (!parameters) {
        TransportLayerLogger::LogError(
            std::string(kParametersContext) +
            "parameters can not be null if you use this method. If parameters will "
            "be null, then please use FirebaseAnalyticsHandler.SendEvent(string "
            "eventName).");
        return;
    }
    // Converted before the readiness test, so null parameters are logged even when the event is
    // then dropped.
    sdk::Parameters converted = Convert(*parameters);
    if (IsReady()) sdk::AppBackendAnalytics::LogEvent(label, std::move(converted));
}

void FirebaseAnalyticsHandler::SendEvent(std::string_view label, const sdk::Parameters* parameters,
                                         float value) {
    // Here a null map is valid and stands for no parameters; the event then carries "Value" alone.
    sdk::Parameters converted = parameters ? Convert(*parameters) : sdk::Parameters{};
    converted.Set("Value", static_cast<double>(value));
    if (IsReady()) sdk::AppBackendAnalytics::LogEvent(label, std::move(converted));
}

void FirebaseAnalyticsHandler::SetUserProperty(std::string_view name, std::string_view value) {
    if (IsReady()) sdk::AppBackendAnalytics::SetUserProperty(name, value);
}

void FirebaseAnalyticsHandler::LogAdImpressions(const sdk::Parameters& parameters) {
    // The same map goes out under both names, without asking IsReady as the other senders do.
    sdk::AppBackendAnalytics::LogEvent("ad_impression", parameters);
    sdk::AppBackendAnalytics::LogEvent("custom_ad_impression", parameters);
}

// Also serves as the resume step: an initialised SDK is only activated again, and otherwise Init
// is tried with a callback that does the activation.
void FacebookAnalyticsHandler::Initialize() {
    sdk::SocialAppEvents& social = sdk::SocialAppEvents::Current();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Init(&FacebookInitCallback);
    }
}

void FacebookAnalyticsHandler::SetConsentStatus(bool consent) {
    sdk::SocialAppEvents& social = sdk::SocialAppEvents::Current();
    if (social.IsInitialized()) social.SetAdvertiserIDCollectionEnabled(consent);
}

void FacebookAnalyticsHandler::SendEvent(std::string_view name) {
    if (!sdk::SocialAppEvents::Current().IsInitialized()) return WarnSocialNotReady();
    sdk::SocialAppEvents::LogAppEvent(name);
}

void FacebookAnalyticsHandler::SendEvent(std::string_view name, std::optional<float> value,
                                         const sdk::Parameters* parameters) {
    if (!sdk::SocialAppEvents::Current().IsInitialized()) return WarnSocialNotReady();
    // The value stays optional, so an event without one is not sent as zero; a null map becomes an
    // empty one.
    sdk::SocialAppEvents::LogAppEvent(name, value, parameters ? *parameters : sdk::Parameters{});
}

void FacebookAnalyticsHandler::OnApplicationPause(bool paused) {
    // Coming back from a pause repeats Initialize, which also gives a failed start another try;
    // going into a pause does nothing.
    if (!paused) Initialize();
}

}  // namespace game
