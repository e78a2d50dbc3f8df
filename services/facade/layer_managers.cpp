/*
 * Owns the layer's managers and configurations in a single StaticState object, which the accessors
 * return references into. The first access of any kind builds the whole set and so reads the ad
 * and attribution configuration files; the ad goals' file waits until it is asked for.
 */
#include "services/facade/layer_managers.h"

#include <optional>
#include <utility>

#include "engine/core/runtime.h"
#include "services/facade/tl_ad_utility.h"

namespace game {

namespace {
// Members are initialised in declaration order, so adManagerConfig must stay above adManager,
// which is constructed from it.
struct LayerManagerStatics {
    game::AdManagerConfig adManagerConfig = AdManagerConfig::Load(AdManagerConfig::DefaultPath());
    game::AdManager adManager{adManagerConfig};
    game::AppTrackingManagerConfig appTrackingManagerConfig =
        AppTrackingManagerConfig::Load(AppTrackingManagerConfig::DefaultPath());
    game::AppTrackingManager appTrackingManager;
    game::ConversionValuesManager conversionValuesManager;
    game::RatingSystem ratingSystem;
    std::optional<game::TL_AppTrackingConfig> tlAppTrackingConfig;
};
LayerManagerStatics& S() {
    return engine::StaticState<LayerManagerStatics>();
}
}  // namespace

AdManager& LayerManagers::AdManager() {
    return S().adManager;
}
AppTrackingManager& LayerManagers::AppTrackingManager() {
    return S().appTrackingManager;
}
RatingSystem& LayerManagers::RatingSystem() {
    return S().ratingSystem;
}
ConversionValuesManager& LayerManagers::ConversionValuesManager() {
    return S().conversionValuesManager;
}
const AdManagerConfig& LayerManagers::AdManagerConfig() {
    return S().adManagerConfig;
}

const AppTrackingManagerConfig& LayerManagers::AppTrackingManagerConfig() {
    return S().appTrackingManagerConfig;
}

const TL_AppTrackingConfig& LayerManagers::TL_AppTrackingConfig() {
    LayerManagerStatics& s = S();
    // Empty means neither read nor set so far; a configuration set earlier therefore keeps the
    // file from being read.
    if (!s.tlAppTrackingConfig)
        s.tlAppTrackingConfig = TL_AppTrackingConfig::Load(TL_AppTrackingConfig::DefaultPath());
    return *s.tlAppTrackingConfig;
}

// The game:: is needed because inside the class the plain name means the accessor function.
void LayerManagers::SetTL_AppTrackingConfig(game::TL_AppTrackingConfig config) {
    S().tlAppTrackingConfig = std::move(config);
}

void LayerManagers::InitializeAds() {
    // Registered before the manager starts, so the relay is in place for the first show result.
    TL_AdUtility::RegisterEvents();
    S().adManager.Initialize();
}

}  // namespace game
