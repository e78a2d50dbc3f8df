#pragma once
// The managers of the telemetry layer that its facades drive, one set per runtime, created on first
// use. The service root (services/root) holds them as its static members; the facades below it reach
// them here.
#include "services/facade/ad_manager.h"
#include "services/facade/ad_manager_config.h"
#include "services/facade/app_tracking_manager.h"
#include "services/facade/app_tracking_manager_config.h"
#include "services/facade/conversion_values_manager.h"
#include "services/facade/rating_system.h"
#include "services/facade/tl_app_tracking_config.h"

namespace game {

class LayerManagers {
  public:
    static game::AdManager& AdManager();
    static game::AppTrackingManager& AppTrackingManager();
    static game::RatingSystem& RatingSystem();
    static game::ConversionValuesManager& ConversionValuesManager();
    // Read from content/data/AdManagerConfig.json on first use.
    static const game::AdManagerConfig& AdManagerConfig();
    // Read from content/data/AppTrackingManagerConfig.json on first use.
    static const game::AppTrackingManagerConfig& AppTrackingManagerConfig();
    // The ad goals' configuration: read from content/data/TL_AppTrackingConfig.json on first use,
    // unless another was set before. The goal tokens are taken from it when the goals are first used.
    static const game::TL_AppTrackingConfig& TL_AppTrackingConfig();
    static void SetTL_AppTrackingConfig(game::TL_AppTrackingConfig config);

    // Starts the ad SDK and relays its show results to TL_AdUtility.
    static void InitializeAds();
};

}  // namespace game
