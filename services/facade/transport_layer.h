#pragma once
// The root of the telemetry layer as the game sees it: its managers and its ad configuration, one set
// per runtime, created on first use.
#include "services/facade/ad_manager.h"
#include "services/facade/ad_manager_config.h"
#include "services/facade/app_tracking_manager.h"
#include "services/facade/rating_system.h"

namespace game {

class TransportLayer {
  public:
    static game::AdManager& AdManager();
    static game::AppTrackingManager& AppTrackingManager();
    static game::RatingSystem& RatingSystem();
    // Read from content/data/AdManagerConfig.json on first use.
    static const game::AdManagerConfig& AdManagerConfig();

    // Starts the ad SDK and relays its show results to TL_AdUtility.
    static void Initialize();
};

}  // namespace game
