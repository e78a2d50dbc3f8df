/*
 * Starts the attribution SDK and passes events and ad revenue to it. Initialize keeps the
 * configuration, starts the SDK and waits in a coroutine for the attribution record, whose values
 * go to the user properties. Both TrackEvent overloads meet in the one that takes an
 * AppTrackingEvent, which builds the SDK's event. TrackRevenue goes its own way and needs only the
 * ad's SDK record.
 */
#include "services/facade/app_tracking_manager.h"

#include <array>
#include <exception>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/routine.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/user_properties.h"
#include "services/facade/game_progress.h"
#include "services/log/transport_layer_logger.h"
#include "services/utils/coroutine_utilities.h"

namespace game {

namespace {
// Only these progress values are sent, in this order; other progress parameters are left out.
constexpr std::array<std::string_view, 4> kProgressKeys{"LevelIndex", "LevelTag", "TriggerAction",
                                                        "PrevOppLevelIndex"};

void AddPairs(const std::optional<std::vector<std::string>>& list, sdk::TextPairs& out) {
    if (!list) return;
    // A key without its value (an odd count) cannot be sent as a pair.
    for (std::size_t i = 0; i + 1 < list->size(); i += 2) out.emplace_back((*list)[i], (*list)[i + 1]);
}
}  // namespace

// Returning does not mean initialized: isInitilized turns true only after the attribution record
// has arrived.
void AppTrackingManager::Initialize(const AppTrackingManagerConfig* config) {
    if (isInitilized) return;
    if (!config) {
        TransportLayerLogger::LogError(
            "AppTrackingManager.Initialize: no configuration; attribution not started");
        return;
    }
    // Keeps the address and makes no copy, so the configuration must outlive the later reads in
    // TrackUCS and the id getters.
    appTrackingManagerConfig = config;
    // The host must survive scene loads and is created only when none is found. Its name is the
    // same text that Start gets as sceneName, so change the two together.
    if (!engine::GameObject::FindObjectOfType<sdk::AttributionHost>()) {
        engine::GameObject* host = engine::GameObject::Create("Adjust");
        host->AddComponent<sdk::AttributionHost>();
        engine::GameObject::DontDestroyOnLoad(host);
    }
    sdk::Attribution::Current().Start({.appToken = config->appToken,
                                       .environment = "production",
                                       .attributionChanged = &AppTrackingManager::OnAttributionChanged,
                                       .sceneName = "Adjust",
                                       .logsSuppressed = true});
    // The condition makes the dereference in the action valid. The action captures `this`, so the
    // manager must still exist when the record arrives.
    Runner()->StartCoroutine(services::CoroutineUtilities::DoAfterConditionRoutine(
        [] { return sdk::Attribution::Current().attribution().has_value(); },
        [this] {
            // Runs the same handler that Start was given, so the properties are set even if the
            // SDK announces no change.
            OnAttributionChanged(*sdk::Attribution::Current().attribution());
            isInitilized = true;
        }));
}

void AppTrackingManager::OnAttributionChanged(const sdk::AttributionRecord& attribution) {
    UserProperties::SetTL_Tracker(attribution.trackerToken);
    UserProperties::SetTL_TrackerName(attribution.trackerName);
    UserProperties::SetTL_UID(attribution.adid);
}

// Creates the coroutine's object on first use and again whenever the reference no longer yields
// one. With a parent it is attached there; without one it is kept across scene loads.
CoroutineRunner* AppTrackingManager::Runner() {
    if (CoroutineRunner* runner = _routineObject.get()) return runner;
    engine::GameObject* object = engine::GameObject::Create("AnalyticsRoutineRunner");
    if (engine::Transform* parent = _routineParent.get()) {
        object->transform()->SetParent(parent, false);
    } else {
        engine::GameObject::DontDestroyOnLoad(object);
    }
    _routineObject = engine::Ref<CoroutineRunner>(object->AddComponent<CoroutineRunner>());
    return _routineObject.get();
}

void AppTrackingManager::TrackUCS(bool status) {
    // Without a configuration or a token the status is dropped silently.
    if (!appTrackingManagerConfig || appTrackingManagerConfig->ucsId.empty()) return;
    TrackEvent(appTrackingManagerConfig->ucsId, {{"ok", status ? "1" : "0"}}, false);
}

std::string AppTrackingManager::GetInterstitialEventId() {
    // Before Initialize has stored a configuration, this and the getters below give an empty text.
    return appTrackingManagerConfig ? appTrackingManagerConfig->interstitialEventId : std::string();
}
std::string AppTrackingManager::GetRewardedEventId() {
    return appTrackingManagerConfig ? appTrackingManagerConfig->rewardedEventId : std::string();
}
std::string AppTrackingManager::GetInterstitialOpportunityEventId() {
    return appTrackingManagerConfig ? appTrackingManagerConfig->interstitialOppEventId : std::string();
}
std::string AppTrackingManager::GetRewardedOpportunityEventId() {
    return appTrackingManagerConfig ? appTrackingManagerConfig->rewardedOppEventId : std::string();
}

// Turns the parameter list into an AppTrackingEvent and logs standard exceptions. The overload
// below catches nothing itself, so its direct callers must do so.
void AppTrackingManager::TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParams,
                                    bool withGameProgressTracing) {
    try {
        AppTrackingEvent trackingEvent{std::string(eventToken)};
        for (const auto& [key, value] : callbackParams) trackingEvent.addCallbackParameter(key, value);
        TrackEvent(trackingEvent, withGameProgressTracing);
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(std::string("Exception in AppTrackingManager.TrackEvent -> ") +
                                       e.what());
    }
}

void AppTrackingManager::TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) {
    sdk::AttributionEvent event;
    event.token = trackingEvent.EventToken;
    if (withGameProgressTracing) {
        // Added before the event's own pairs, so these come first in the list. A key the progress
        // lacks is skipped, not sent empty.
        const sdk::Parameters progress = GameProgressParameters();
        for (std::string_view key : kProgressKeys)
            if (const sdk::Value* value = progress.Find(key))
                event.callbackParameters.emplace_back(key, sdk::ValueText(*value));
    }
    // Revenue needs both parts; an amount with an empty currency is not sent.
    if (!trackingEvent.Currency.empty() && trackingEvent.Revenue) {
        event.revenueMicros = trackingEvent.Revenue;
        event.currency = trackingEvent.Currency;
    }
    AddPairs(trackingEvent.CallbackList, event.callbackParameters);
    AddPairs(trackingEvent.PartnerList, event.partnerParameters);
    if (!trackingEvent.TransactionId.empty()) event.transactionId = trackingEvent.TransactionId;
    if (!trackingEvent.CallbackId.empty()) event.callbackId = trackingEvent.CallbackId;
    sdk::Attribution::TrackEvent(event);
}

void AppTrackingManager::TrackRevenue(const std::optional<sdk::AdInfo>& info) {
    if (!info) {
        AnalyticManager::Instance().SendEvent("AdInfo is NULL!", AnalyticsParameters{});
        return;
    }
    // Tested before the range check, which would also refuse -1 but log it as an error; an
    // undisclosed revenue is an expected case and gets a warning.
    if (info->revenue == -1) {
        TransportLayerLogger::LogWarning("AppTrackingManager.TrackRevenue: " + info->networkName +
                                         " did not disclose the revenue; none reported");
        return;
    }
    const std::optional<long long> micros =
        AppTrackingEvent::CheckedRevenueMicros(info->revenue, "AppTrackingManager.TrackRevenue");
    // The refusal was already logged by the check. An accepted 0.0125 dollars goes out as 12500
    // millionths.
    if (!micros) return;
    sdk::Attribution::TrackAdRevenue({.source = "applovin_max_sdk",
                                      .revenueMicros = *micros,
                                      .currency = "USD",
                                      .adNetwork = info->networkName,
                                      .adUnit = info->adUnitId,
                                      .placement = info->placement});
}

}  // namespace game
