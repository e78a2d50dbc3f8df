#pragma once
// Sends attribution events: each is identified by an authored token and carries callback parameters
// (key and value texts), optionally preceded by the game-progress parameters, and optionally revenue,
// partner parameters, a transaction id and a callback id. It starts the attribution SDK with the
// application's token, copies the install's attribution into the user properties, and reports each
// paid ad's revenue and the consent answer.
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/coroutine_runner.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "services/facade/app_tracking_event.h"
#include "services/facade/app_tracking_manager_config.h"

namespace game {

using CallbackParameters = sdk::TextPairs;

class IAppTrackingManager {
  public:
    virtual ~IAppTrackingManager() = default;
    virtual void Initialize(const AppTrackingManagerConfig* appTrackingManagerConfig) = 0;
    virtual void TrackUCS(bool status) = 0;
    virtual void TrackEvent(std::string_view eventName, const CallbackParameters& callbackParams,
                            bool withGameProgressTracing) = 0;
    virtual void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) = 0;
    virtual std::string GetInterstitialEventId() = 0;
    virtual std::string GetRewardedEventId() = 0;
    virtual std::string GetInterstitialOpportunityEventId() = 0;
    virtual std::string GetRewardedOpportunityEventId() = 0;
};

class AppTrackingManager : public IAppTrackingManager {
  public:
    // Once: starts the SDK with the configuration's application token and, when the install's first
    // attribution has arrived (tested once per frame), copies it into the user properties and counts
    // as initialised. Called again before that, it starts the SDK again; after, it does nothing.
    // Without a configuration nothing starts (logged).
    void Initialize(const AppTrackingManagerConfig* appTrackingManagerConfig) override;
    // The consent answer: "ok" "1" or "0" under the configuration's consent token; nothing without a
    // configuration or with an empty token.
    void TrackUCS(bool status) override;
    // Never throws: a failure is logged and the event is dropped.
    void TrackEvent(std::string_view eventName, const CallbackParameters& callbackParams,
                    bool withGameProgressTracing) override;
    // The game-progress parameters (when asked for) come before the event's own callback parameters.
    // What the SDK throws reaches the caller.
    void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) override;
    // The configuration's ad tokens; empty before Initialize.
    std::string GetInterstitialEventId() override;
    std::string GetRewardedEventId() override;
    std::string GetInterstitialOpportunityEventId() override;
    std::string GetRewardedOpportunityEventId() override;

    // One paid ad's revenue in US dollars, as the mediation SDK announced it. Without ad info the
    // analytics event "AdInfo is NULL!" is sent instead; a revenue not disclosed (-1) is not reported,
    // one that is not a number, negative or absurd is refused with an error.
    void TrackRevenue(const std::optional<sdk::AdInfo>& info);

    // Where the runner of the waiting routine goes (the service root's object); set before Initialize.
    void SetRoutineParent(engine::Transform* parent) {
        _routineParent = engine::Ref<engine::Transform>(parent);
    }
    bool IsInitialized() const { return isInitilized; }

  private:
    static void OnAttributionChanged(const sdk::AttributionRecord& attribution);
    CoroutineRunner* Runner();

    bool isInitilized = false;
    const AppTrackingManagerConfig* appTrackingManagerConfig = nullptr;
    engine::Ref<CoroutineRunner> _routineObject;
    engine::Ref<engine::Transform> _routineParent;
};

}  // namespace game
