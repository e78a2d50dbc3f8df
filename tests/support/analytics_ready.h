#pragma once
// For tests of game code that check the analytics events it sends: the dispatcher as the booted layer
// leaves it (enabled, initialised, every back end ready), so events reach the back ends at once. Only
// for test programs that link the analytics module.
#include "sdk/analytics_backends.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace engine::testing {

inline void AnalyticsReady() {
    sdk::SocialAppEvents::Current().SetScript({.readyAtStart = true});
    game::AnalyticManager::Instance().Initialize();
    game::FirebaseAnalyticsHandler::Handle_InitializeFinish(game::FirebaseInitializeStatus::Initialized);
    game::AnalyticManager::Instance().EnableAnalytics();
}

}  // namespace engine::testing
