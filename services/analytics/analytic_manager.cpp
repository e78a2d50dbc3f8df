/*
 * Sends and property changes are packed into closures and handed to Dispatch, which drops them,
 * runs them or parks them in a coroutine, depending on two flags. Once run, a closure calls the
 * static handlers of the chosen back ends. The flags, the pending start-up report and the
 * coroutine runner live in one per-runtime struct. Initialize and the app backend's finished event
 * together open the gate, in either order. Consent and ad revenue go straight to the handlers.
 */
#include "services/analytics/analytic_manager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/utils/coroutine_runner.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "services/analytics/analytics_handlers.h"
#include "services/analytics/firebase_user_analytics.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
struct AnalyticManagerStatics {
    bool isEnabled = false;
    // True once both initializeRan and isFirebaseInited are true; it is worked out again whenever
    // one of them is set.
    bool isInitialized = false;
    // Means that the app backend has reported its result, not that it succeeded: the event behind
    // it is raised after a failure too.
    bool isFirebaseInited = false;
    bool initializeRan = false;
    bool lifetimeStepsPending = false;  // the start-up report waits for analytics to be enabled
    engine::Ref<CoroutineRunner> runner;
};
AnalyticManagerStatics& S() {
    return engine::StaticState<AnalyticManagerStatics>();
}

// Gives the existing runner, or creates one when the reference yields null. The root counts only
// at creation: if a delayed call has already made a runner without a root, that runner is kept and
// a root passed later is ignored. Without a root the object is marked to survive scene loads.
CoroutineRunner* Runner(engine::Transform* root = nullptr) {
    AnalyticManagerStatics& s = S();
    if (CoroutineRunner* runner = s.runner.get()) return runner;
    engine::GameObject* object = engine::GameObject::Create("AnalyticManagerCoroutineRunner");
    if (root) {
        object->transform()->SetParent(root, false);
    } else {
        engine::GameObject::DontDestroyOnLoad(object);
    }
    s.runner = engine::Ref<CoroutineRunner>(object->AddComponent<CoroutineRunner>());
    return s.runner.get();
}

// The work is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the caller has returned and the routine is still waiting.
engine::Routine WaitForInitialization(std::function<void()> work) {
    co_await engine::Wait::Until([] { return S().isInitialized; });
    work();
}

engine::Routine Delay(float seconds, std::function<void()> callback) {
    co_await engine::Wait::Seconds(seconds);
    if (callback) callback();
}

engine::Routine WaitThen(std::function<bool()> condition, std::function<void()> callback) {
    co_await engine::Wait::Until(std::move(condition));
    if (callback) callback();
}

// Work of a send: dropped while disabled, run at once (guarded) once initialised, else in its own
// routine that waits for the initialisation.
void Dispatch(std::function<void()> work, engine::CallSite at = engine::CallSite::Here()) {
    AnalyticManagerStatics& s = S();
    // The enabled flag is read here, at the call; work parked below waits for the initialisation
    // alone.
    if (!s.isEnabled) return;
    if (!s.isInitialized) {
        Runner()->StartCoroutine(WaitForInitialization(std::move(work)));
        return;
    }
    // A std::exception thrown by a handler becomes a log line with the sender's file, line and
    // function, so an analytics failure does not break the game code that sent the event.
    try {
        work();
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(std::string(e.what()) + " " + at.file + ":" + std::to_string(at.line) +
                                       " " + at.function);
    }
}

void NoPlatformsError(const char* form) {
    TransportLayerLogger::LogError(std::string("TransportLayer - AnalyticManager - ") + form +
                                   " - You should have at least one AnalyticPlatform");
}
}  // namespace

AnalyticManager& AnalyticManager::Instance() {
    static AnalyticManager instance;
    return instance;
}

void AnalyticManager::Initialize(engine::Transform* root) {
    // Comes first so that the runner is created under the root; a parked send would otherwise
    // create it without one.
    Runner(root);
    GameAnalyticsHandler::Initialize();
    // Subscribed before the app backend's handler is started, because that handler raises the
    // event inside its own Initialize when the backend has already finished. In that case
    // initializeRan is still false, so only isFirebaseInited is set here and the end of Initialize
    // opens the gate.
    FirebaseAnalyticsHandler::Initialized().Subscribe([] {
        AnalyticManagerStatics& s = S();
        s.isFirebaseInited = true;
        s.isInitialized = s.initializeRan && s.isFirebaseInited;
    });
    FacebookAnalyticsHandler::Initialize();
    FirebaseAnalyticsHandler::Initialize();
    AnalyticManagerStatics& s = S();
    // The start-up report of the lifetime-value steps: sent once analytics are enabled (the root
    // enables them right after this), since a step dropped while disabled would be lost for good.
    if (s.isEnabled) {
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0);
    } else {
        s.lifetimeStepsPending = true;
    }
    s.initializeRan = true;
    // Covers a result that arrived during this call. If none has arrived yet, this stays false and
    // the subscriber above sets it later.
    s.isInitialized = s.isFirebaseInited;
}

bool AnalyticManager::IsInitialized() const {
    return S().isInitialized;
}

void AnalyticManager::EnableAnalytics() {
    AnalyticManagerStatics& s = S();
    // Set before the pending report goes out, since Dispatch drops whatever is sent while this is
    // false.
    s.isEnabled = true;
    if (s.lifetimeStepsPending) {
        // Cleared first, so that enabling again does not repeat the report.
        s.lifetimeStepsPending = false;
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0);
    }
}

void AnalyticManager::DisableAnalytics() {
    S().isEnabled = false;
}

bool AnalyticManager::IsEnabled() const {
    return S().isEnabled;
}

void AnalyticManager::SetConsentStatus(bool consent) {
    GameAnalyticsHandler::SetConsentStatus(consent);
    FacebookAnalyticsHandler::SetConsentStatus(consent);
    FirebaseAnalyticsHandler::SetConsentStatus(consent);
}

void AnalyticManager::SendEvent(std::string_view label, std::vector<AnalyticPlatform> platforms) {
    // The label is copied into a string because the work may run many frames later, when the text
    // behind the caller's view may be gone. The check for an empty list is part of the work, so a
    // disabled manager does not log it. A back end listed twice gets the event twice.
    Dispatch([label = std::string(label), platforms = std::move(platforms)] {
        if (platforms.empty())
            return NoPlatformsError("SendEvent (string label, params AnalyticPlatform[] platforms)");
        for (AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::GameAnalytics:
                    GameAnalyticsHandler::SendEvent(label);
                    break;
                case AnalyticPlatform::Firebase:
                    FirebaseAnalyticsHandler::SendEvent(label);
                    break;
                case AnalyticPlatform::Facebook:
                    FacebookAnalyticsHandler::SendEvent(label);
                    break;
            }
        }
    });
}

void AnalyticManager::SendEvent(std::string_view label, float value,
                                std::vector<AnalyticPlatform> platforms) {
    Dispatch([label = std::string(label), value, platforms = std::move(platforms)] {
        if (platforms.empty())
            return NoPlatformsError(
                "SendEvent (string label, float value, params AnalyticPlatform[] platforms)");
        for (AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::GameAnalytics:
                    GameAnalyticsHandler::SendEvent(label, value);
                    break;
                case AnalyticPlatform::Firebase:
                    // The null map is allowed in this overload: the handler then builds a map that
                    // holds just the value.
                    FirebaseAnalyticsHandler::SendEvent(label, nullptr, value);
                    break;
                case AnalyticPlatform::Facebook:
                    FacebookAnalyticsHandler::SendEvent(label, value, nullptr);
                    break;
            }
        }
    });
}

void AnalyticManager::SendEvent(std::string_view label, AnalyticsParameters parameters) {
    Dispatch([label = std::string(label), parameters = std::move(parameters)]() mutable {
        // Must precede the handlers: the app backend's conversion would otherwise replace a null
        // entry with a marker parameter. The lambda is mutable because the repair changes its own
        // copy of the map, which the pointers below refer to while the work runs.
        CheckAndRepairDictionary(parameters);
        GameAnalyticsHandler::SendEvent(label);
        FirebaseAnalyticsHandler::SendEvent(label, &parameters);
        FacebookAnalyticsHandler::SendEvent(label, std::nullopt, &parameters);
    });
}

void AnalyticManager::SendEvent(std::string_view label, AnalyticsParameters parameters, float value) {
    Dispatch([label = std::string(label), parameters = std::move(parameters), value]() mutable {
        CheckAndRepairDictionary(parameters);
        GameAnalyticsHandler::SendEvent(label, value);
        FirebaseAnalyticsHandler::SendEvent(label, &parameters, value);
        FacebookAnalyticsHandler::SendEvent(label, value, &parameters);
    });
}

void AnalyticManager::SendEvent(std::string_view label, AnalyticsParameters parameters,
                                std::vector<AnalyticPlatform> platforms) {
    Dispatch([label = std::string(label), parameters = std::move(parameters),
              platforms = std::move(platforms)]() mutable {
        CheckAndRepairDictionary(parameters);
        // Unlike the two overloads that take a list without parameters, an empty list here sends
        // nothing and logs nothing.
        for (AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::Facebook:
                    FacebookAnalyticsHandler::SendEvent(label, std::nullopt, &parameters);
                    break;
                case AnalyticPlatform::Firebase:
                    FirebaseAnalyticsHandler::SendEvent(label, &parameters);
                    break;
                case AnalyticPlatform::GameAnalytics:
                    GameAnalyticsHandler::SendEvent(label);
                    break;
                default:
                    // Back ends listed before the unknown one have already received the event.
                    // When the work runs at once, Dispatch catches this and logs it.
                    throw std::out_of_range("AnalyticPlatform " + std::to_string(static_cast<int>(platform)));
            }
        }
    });
}

void AnalyticManager::SetUserProperty(std::string_view label, std::string_view value) {
    Dispatch([label = std::string(label), value = std::string(value)] {
        FirebaseAnalyticsHandler::SetUserProperty(label, value);
    });
}

void AnalyticManager::SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties) {
    // Each pair is dispatched by itself, so before the initialisation each waits in its own
    // routine.
    for (const auto& [label, value] : properties) SetUserProperty(label, value);
}

// The bounds must ascend, since the first one above the value decides. With bounds 10, 20 and 50:
// 5 gives none, 10 gives index 0, 25 stops at 50 and gives index 1, 50 gives none, and 60 gives
// index 2.
std::optional<std::size_t> AnalyticManager::BucketIndex(int value, const std::vector<int>& bounds) {
    if (bounds.empty()) return std::nullopt;
    if (value > bounds.back()) return bounds.size() - 1;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i] > value) {
            if (i == 0) return std::nullopt;
            return i - 1;
        }
    }
    return std::nullopt;  // equal to the last bound: neither case covers it
}

// Sends the name of the bucket that the value falls in. With low at 0, mid at 10 and high at 50,
// the value 12 stops at 50, gives index 1 and sends "mid". Without a bucket nothing is sent, and
// the property keeps its earlier value.
void AnalyticManager::SetCustomDimension(std::string_view label, int value,
                                         const std::vector<std::pair<std::string, int>>& dimension) {
    std::vector<int> bounds;
    for (const auto& [name, bound] : dimension) bounds.push_back(bound);
    if (auto index = BucketIndex(value, bounds)) SetUserProperty(label, dimension[*index].first);
}

// Sends the bucket's lower bound as text: with bounds 0, 10 and 50, the value 12 sends "10".
void AnalyticManager::SetUserProperty(std::string_view label, int value, const std::vector<int>& bounds) {
    if (auto index = BucketIndex(value, bounds)) SetUserProperty(label, std::to_string(bounds[*index]));
}

void AnalyticManager::OnApplicationPause(bool paused) {
    Dispatch([paused] { FacebookAnalyticsHandler::OnApplicationPause(paused); });
}

void AnalyticManager::SendROASEvent(std::string_view adPlatform, std::string_view adNetwork,
                                    std::string_view adFormat, std::string_view adUnitName,
                                    double publisherRevenue, std::string_view currency, std::string_view) {
    // These values skip the handler's Convert, so the revenue arrives as a double although its key
    // lacks the "m_" prefix. The last argument is not passed on.
    FirebaseAnalyticsHandler::LogAdImpressions({{"ad_platform", std::string(adPlatform)},
                                                {"ad_source", std::string(adNetwork)},
                                                {"ad_unit_name", std::string(adUnitName)},
                                                {"ad_format", std::string(adFormat)},
                                                {"value", publisherRevenue},
                                                {"currency", std::string(currency)}});
}

void AnalyticManager::DoAfterSecs(float seconds, std::function<void()> callback) {
    Runner()->StartCoroutine(Delay(seconds, std::move(callback)));
}

void AnalyticManager::DoAfterCondition(std::function<bool()> condition, std::function<void()> callback) {
    Runner()->StartCoroutine(WaitThen(std::move(condition), std::move(callback)));
}

void AnalyticManager::CheckAndRepairDictionary(AnalyticsParameters& parameters) {
    // The keys are gathered first, so that the map is not changed while the loop walks it.
    std::vector<std::string> nullKeys;
    for (const auto& [key, value] : parameters)
        if (std::holds_alternative<std::nullptr_t>(value)) nullKeys.push_back(key);
    for (const std::string& key : nullKeys) {
        TransportLayerLogger::LogError("Value for key \"" + key +
                                       "\" is NULL! Extracting from dictionary...");
        parameters.Remove(key);
    }
}

}  // namespace game
