#pragma once
// Sends attribution events: each is identified by an authored token and carries callback parameters
// (key and value texts), optionally preceded by the game-progress parameters, and optionally revenue,
// partner parameters, a transaction id and a callback id. Also reports each paid ad's revenue.
#include <optional>
#include <string_view>

#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "services/facade/app_tracking_event.h"

namespace game {

using CallbackParameters = sdk::TextPairs;

class AppTrackingManager {
  public:
    // Never throws: a failure is logged and the event is dropped.
    void TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParams,
                    bool withGameProgressTracing);
    // The game-progress parameters (when asked for) come before the event's own callback parameters.
    // What the SDK throws reaches the caller.
    void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing);
    // One paid ad's revenue in US dollars, as the mediation SDK announced it. Without ad info the
    // analytics event "AdInfo is NULL!" is sent instead; a revenue not disclosed (-1) is not reported,
    // one that is not a number, negative or absurd is refused with an error.
    void TrackRevenue(const std::optional<sdk::AdInfo>& info);
};

}  // namespace game
