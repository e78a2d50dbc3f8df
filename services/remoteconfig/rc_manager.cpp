/*
 * Drives start-up configuration as a chain of callbacks over one per-runtime state: Initialize,
 * OnWrapperReady, StartClient, then a fetch whose answers reach OnFetchCompleted until one
 * succeeds or the retries run out. A timer started by OnNotificationsInitialized runs beside that
 * chain and ends in GiveUp, which sets the delayed flag that the later steps check before they
 * apply anything. The typed getters read the wrapper's snapshot, so they see fetched values only
 * once it has been updated.
 */
#include "services/remoteconfig/rc_manager.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/app_backend.h"
#include "sdk/attribution.h"
#include "services/analytics/user_properties.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_analytics_utility.h"
#include "services/log/transport_layer_logger.h"
#include "services/remoteconfig/firebase_rc_manager.h"
#include "services/sdk/config_assets.h"
#include "services/sdk/firebase_manager.h"
#include "services/sdk/service_stubs.h"

namespace game {

namespace {

constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

struct Settings {
    int tryFetchingAgainOnFailCount = 5;
    bool setDefaultOrCachedOnStartAlways = true;
    float acceptableDelayTimeForFetchingConfig = 2;
};

struct RCManagerStatics {
    Settings settings;
    engine::Event<bool> fetchingCompleted;
    bool isFetchingCompleted = false;
    bool started = false;
    std::shared_ptr<IRCClientSetup> clientSetup;
    RCManager::ClientSetupFactory clientSetupFactory;
    int tryCount = 0;
    // Set by GiveUp and not reset during the run; it is what keeps late answers from being
    // applied.
    bool delayed = false;
    bool isAppStartFetch = true;
    bool notificationsInitialized = false;
    bool advertisingIdHandled = false;
    double delayTrackingStartTime = 0;
    engine::SubscriptionToken responseTime;
    engine::SubscriptionToken fetchAnswer;
    std::string inCacheConfigId = "FirstTime";
    std::string usingConfigId = "FirstTime";
    bool isFirstSessionValue = false;
};
RCManagerStatics& S() {
    return engine::StaticState<RCManagerStatics>();
}

double Now() {
    return engine::Runtime::Current().time().unscaledTime;
}

// The setup's second flag follows isAppStartFetch. The start-up apply sends (true, false), the
// first apply after it (false, false), and later ones (false, true), so a refetch for a new
// session refreshes only the layer's own values.
void ApplySettings(bool isApplyOnStart) {
    RCManagerStatics& s = S();
    if (s.clientSetup) s.clientSetup->ApplyConfiguration(isApplyOnStart, !s.isAppStartFetch);
    if (!isApplyOnStart) s.isAppStartFetch = false;
}

void FetchConfigs() {
    // Cleared before the request, since an answer raised inside the call sets it again and must
    // not be overwritten.
    S().isFetchingCompleted = false;
    FirebaseRCManager::FetchConfigAsync();
}

// The advertising identifier comes in the attribution SDK's callback; the client goes on from there.
void OverrideAttributes(std::function<void()> continuation) {
    sdk::AdvertisingId::Current().Request([continuation = std::move(continuation)](const std::string& id) {
        const bool available = !id.empty() && id != kNoAdvertisingId;
        // The user properties are written before the continuation, so they are in place when the
        // fetch starts.
        UserProperties::SetTL_VSI(available ? 1 : 0);
        UserProperties::SetTL_BuildNumber(EditorRetrievedData::Current().BuildNumber());
        LayerManagers::ConversionValuesManager().UpdateUserTrackingStatus();
        continuation();
    });
}

void OnFetchCompleted(bool successful);

void ListenForTheAnswer() {
    // The token doubles as a guard: a second InGameFetch during a running fetch would otherwise
    // subscribe twice and one answer would be handled twice.
    if (!S().fetchAnswer) S().fetchAnswer = FirebaseRCManager::FetchCompleted().Subscribe(OnFetchCompleted);
}

void StopListening() {
    FirebaseRCManager::FetchCompleted().Unsubscribe(S().fetchAnswer);
    // An empty token lets ListenForTheAnswer subscribe again for the next fetch.
    S().fetchAnswer = {};
}

void OnFetchCompleted(bool successful) {
    RCManagerStatics& s = S();
    if (s.delayed) {
        // Given up: the values of this run are settled, and a late answer changes nothing.
        StopListening();
        return;
    }
    if (successful) {
        // The order matters: the snapshot is renewed, the id is read from it, the values are
        // applied, and only then is the game told, so its handlers find the new settings in force.
        StopListening();
        FirebaseRCManager::UpdateCurrentConfig();
        // Fetched values without a "ConfigID" show as "FAILED", whereas a cached snapshot without
        // one shows as "FirstTime".
        s.usingConfigId = RCManager::GetStringSetting("ConfigID", "FAILED");
        ApplySettings(false);
        s.fetchingCompleted.Raise(true);
        return;
    }
    // The count is not reset after a success, so retries are a budget for the whole run. With a
    // limit of 5, a failing start-up fetch makes six attempts; a later refetch that fails then
    // reports false at once. The subscription is kept, as the retry answers through it.
    if (s.tryCount < s.settings.tryFetchingAgainOnFailCount) {
        ++s.tryCount;
        FetchConfigs();
        return;
    }
    StopListening();
    s.fetchingCompleted.Raise(false);
}

// A failed answer leaves the subscription in place, so the reported time runs from
// delayTrackingStartTime to the first success and includes the failed attempts.
void OnResponseTime(bool successful) {
    if (!successful) return;
    FirebaseRCManager::FetchCompleted().Unsubscribe(S().responseTime);
    const double seconds = Now() - S().delayTrackingStartTime;
    TL_AnalyticsUtility::SendEventWithParameters(
        "RC_ResponseTime",
        {{"rsp_time", static_cast<float>(seconds)}, {"segment_0_25", RCManager::ResponseSegment(seconds)}},
        false);
}

void UpdateRCValues(bool result) {
    if (S().delayed || !result) return;
    engine::Debug::Log("RCManager UpdateRCValues called");
    if (S().clientSetup) S().clientSetup->ApplyConfiguration(false, true);
}

// Once the advertising identifier has been handled at start-up.
void StartClient() {
    RCManagerStatics& s = S();
    s.advertisingIdHandled = true;
    // The identifier came after the give-up: the start-up fetch is not begun.
    if (s.delayed) return;
    if (s.settings.setDefaultOrCachedOnStartAlways) ApplySettings(true);
    // Both handlers are attached before the fetch, or an answer raised inside FetchConfigs would
    // be missed.
    s.responseTime = FirebaseRCManager::FetchCompleted().Subscribe(OnResponseTime);
    ListenForTheAnswer();
    FetchConfigs();
}

void OnWrapperReady() {
    FirebaseRCManager::FetchCompleted().Subscribe(UpdateRCValues);
    S().inCacheConfigId = FirebaseRCManager::ConfigID();
    // Both ids start equal; this one moves on only when a fetch succeeds before any give-up.
    S().usingConfigId = S().inCacheConfigId;
    OverrideAttributes(StartClient);
}

// The checks follow the order of the start-up chain, so the earliest stage not passed is the one
// named. With the wrapper ready but the identifier callback outstanding, the answer is "no
// advertising identifier arrived".
std::string GiveUpReason() {
    if (FirebaseManager::Status() == FirebaseInitializeStatus::InitializeError) {
        if (const auto dependencies = FirebaseManager::DependencyStatus())
            return "the app backend's dependency check failed (" +
                   std::string(sdk::DependencyStatusName(*dependencies)) + ")";
        return "the app backend's dependency check never answered";
    }
    if (!FirebaseRCManager::IsInited()) return "the app backend never reported ready";
    if (!S().advertisingIdHandled) return "no advertising identifier arrived";
    return "the server did not answer";
}

void GiveUp() {
    RCManagerStatics& s = S();
    // Nothing cancels the timer, so it fires even after a normal start; the flag then tells it
    // that there is nothing to give up.
    if (s.isFetchingCompleted) return;
    // Set before the event is raised, so a handler that asks HasGivenUp gets true.
    s.delayed = true;
    TransportLayerLogger::LogWarning("Remote configuration gave up after 12 s: " + GiveUpReason() +
                                     "; the game goes on with the cached or default values");
    ApplySettings(false);
    s.fetchingCompleted.Raise(false);
}

}  // namespace

// The client's steps are free functions without an instance, so the authored values are copied
// into the shared state; until then the defaults in Settings hold.
void RCManager::Awake() {
    S().settings = {_tryFetchingAgainOnFailCount, _setDefaultOrCachedOnStartAlways,
                    _acceptableDelayTimeForFetchingConfig};
}

void RCManager::Initialize(std::shared_ptr<IRCClientSetup> clientSetup) {
    RCManagerStatics& s = S();
    if (s.started) return;
    s.started = true;
    // A setup passed in wins over the factory, which is consulted only here and so must be
    // registered before this call.
    if (!clientSetup && s.clientSetupFactory) clientSetup = s.clientSetupFactory();
    s.clientSetup = std::move(clientSetup);
    // Subscribed here, after the game's own early subscribers, so that they still read the flag as
    // false while they handle the answer.
    s.fetchingCompleted.Subscribe([](bool) { S().isFetchingCompleted = true; });
    // The give-up runs whatever the client is still waiting for (the app backend, the advertising
    // identifier or the server), so a missing dependency cannot hold the game.
    NotificationManager::Initialized().Subscribe(&RCManager::OnNotificationsInitialized);
    FirebaseManager::Initialize();
    FirebaseRCManager::Initialize();
    // The wrapper may already be ready at this point; its one-shot event then calls the handler at
    // once.
    FirebaseRCManager::Initialized().Subscribe(OnWrapperReady);
}

void RCManager::SetClientSetupFactory(ClientSetupFactory factory) {
    S().clientSetupFactory = std::move(factory);
}

void RCManager::OnNotificationsInitialized() {
    RCManagerStatics& s = S();
    // A second call would restart the response clock and start another give-up timer.
    if (s.notificationsInitialized) return;
    s.notificationsInitialized = true;
    s.delayTrackingStartTime = Now();
    s.settings.acceptableDelayTimeForFetchingConfig = static_cast<float>(kGiveUpSeconds);
    engine::Task::Delay(kGiveUpSeconds).Then([] { GiveUp(); });
}

bool RCManager::IsFetchingCompleted() {
    return S().isFetchingCompleted;
}
engine::Event<bool>& RCManager::FetchingCompleted() {
    return S().fetchingCompleted;
}
bool RCManager::HasGivenUp() {
    return S().delayed;
}
const std::string& RCManager::InCacheConfigId() {
    return S().inCacheConfigId;
}
const std::string& RCManager::UsingConfigId() {
    return S().usingConfigId;
}

// Requests the identifier again, so the user properties are renewed first, and listens again
// because the previous answer ended the subscription. Unlike StartClient, it applies no cached
// values beforehand.
void RCManager::InGameFetch() {
    OverrideAttributes([] {
        ListenForTheAnswer();
        FetchConfigs();
    });
}

bool RCManager::IsFirstSession() {
    // The stored key tells that some call has already been made, and the state flag remembers this
    // run's answer. The first call stores 1 and returns true, later calls in that run repeat true,
    // and a later run that finds the key returns the flag's initial false.
    if (engine::PlayerPrefs::GetInt(kFirstSessionKey, -1) >= 0) return S().isFirstSessionValue;
    engine::PlayerPrefs::SetInt(kFirstSessionKey, 1);
    S().isFirstSessionValue = true;
    return true;
}

std::string RCManager::ResponseSegment(double seconds) {
    // Written as a negation so that NaN, which fails the comparison, also gives "0".
    if (!(seconds > 0)) return "0";
    // The character whose code is that of "1" plus the quarter seconds, as UTF-8: past 2.25 s the
    // codes leave ASCII ("9" is at 2 s; 20 s gives U+0081), and a raw byte there would not be text.
    const double quarters = std::floor(seconds * 4);
    constexpr std::uint32_t kLast = 0x10FFFF;
    // The bound is tested on the double, because casting one too large for the integer type is
    // undefined. 0.6 s holds two whole quarters and gives "3"; an oversized time becomes kLast + 1
    // and is replaced below.
    std::uint32_t code = quarters >= kLast ? kLast + 1 : '1' + static_cast<std::uint32_t>(quarters);
    if (code > kLast || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;  // no character: the replacement
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // For 20 s the code is 49 + 80 = 129, or 0x81, which is written as the two bytes 0xC2
        // 0x81.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

namespace {

// An absent key gives the default silently, while a text that parse rejects gives it with a
// warning.
template <class T, class Parse>
T Read(std::string_view key, T defaultValue, const char* kind, Parse parse) {
    const std::string* text = FirebaseRCManager::Find(key);
    if (!text) return defaultValue;
    auto value = parse(*text);
    if (!value) {
        TransportLayerLogger::LogWarning("Remote value \"" + std::string(key) + "\" is not " + kind + ": \"" +
                                         *text + "\"; using the default");
        return defaultValue;
    }
    return static_cast<T>(*value);
}

}  // namespace

std::string RCManager::GetStringSetting(std::string_view key, std::string defaultValue) {
    const std::string* text = FirebaseRCManager::Find(key);
    return text ? *text : defaultValue;
}

// This overload lets a caller tell an absent key from one that is present with an empty text.
std::optional<std::string> RCManager::GetStringSetting(std::string_view key, std::nullopt_t) {
    const std::string* text = FirebaseRCManager::Find(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

int RCManager::GetIntSetting(std::string_view key, int defaultValue) {
    const long long value =
        Read<long long>(key, defaultValue, "a whole number", engine::invariant::ParseLong);
    // Narrowing would wrap: a huge show gap would become none.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        // Find cannot return null here: the default is an int and always in range, so an
        // out-of-range value must have been parsed from a present text. "3000000000", for example,
        // reads as 64 bits but exceeds 2147483647.
        TransportLayerLogger::LogWarning("Remote value \"" + std::string(key) +
                                         "\" is outside the 32-bit range: \"" +
                                         *FirebaseRCManager::Find(key) + "\"; using the default");
        return defaultValue;
    }
    return static_cast<int>(value);
}

bool RCManager::GetBoolSetting(std::string_view key, bool defaultValue) {
    return Read<bool>(key, defaultValue, "a bool", engine::invariant::ParseBool);
}

// Needs no range check like GetIntSetting's, as the value is not narrowed.
long long RCManager::GetLongSetting(std::string_view key, long long defaultValue) {
    return Read<long long>(key, defaultValue, "a whole number", engine::invariant::ParseLong);
}

float RCManager::GetFloatSetting(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue, "a number", engine::invariant::ParseDouble);
}

double RCManager::GetDoubleSetting(std::string_view key, double defaultValue) {
    return Read<double>(key, defaultValue, "a number", engine::invariant::ParseDouble);
}

}  // namespace game
