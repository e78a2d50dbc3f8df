/*
 * Hands out the layer's managers from one state object, built whole on the first call to any
 * accessor, and starts the ad side.
 */
#include "services/facade/transport_layer.h"

#include "engine/core/runtime.h"
#include "services/facade/tl_ad_utility.h"

namespace game {

namespace {
struct TransportLayerStatics {
    // Must stay above adManager, whose initializer reads it: members are built in declaration
    // order.
    game::AdManagerConfig adManagerConfig = AdManagerConfig::Load(AdManagerConfig::DefaultPath());
    game::AdManager adManager{adManagerConfig};
    game::AppTrackingManager appTrackingManager;
    game::RatingSystem ratingSystem;
};
TransportLayerStatics& S() {
    return engine::StaticState<TransportLayerStatics>();
}
}  // namespace

AdManager& TransportLayer::AdManager() {
    return S().adManager;
}
AppTrackingManager& TransportLayer::AppTrackingManager() {
    return S().appTrackingManager;
}
RatingSystem& TransportLayer::RatingSystem() {
    return S().ratingSystem;
}
const AdManagerConfig& TransportLayer::AdManagerConfig() {
    return S().adManagerConfig;
}

void TransportLayer::Initialize() {
    // Registered first, so the relays are in place before the manager's start-up runs.
    TL_AdUtility::RegisterEvents();
    S().adManager.Initialize();
}

}  // namespace game
