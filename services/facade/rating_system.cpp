/*
 * Asks the store for a review in two steps, launching the flow only after the request has
 * succeeded, or opens the store page directly. Errors of either step end in the log; Rate's caller
 * gets no result.
 */
#include "services/facade/rating_system.h"

#include "engine/core/application.h"
#include "sdk/store_review.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
// True means the error was logged and the caller should stop.
bool Failed(sdk::ReviewErrorCode error) {
    if (error == sdk::ReviewErrorCode::NoError) return false;
    TransportLayerLogger::LogError("RatingSystem", sdk::ReviewErrorName(error));
    return true;
}
}  // namespace

void RatingSystem::Rate() {
    sdk::StoreReview::Current().RequestReviewFlow([](sdk::ReviewErrorCode error) {
        if (Failed(error)) return;
        sdk::StoreReview::Current().LaunchReviewFlow(
            [](sdk::ReviewErrorCode launchError) { Failed(launchError); });
    });
}

void RatingSystem::OpenRatePage() {
    sdk::StoreReview::Current().OpenStorePage(engine::Application::identifier(), 0);
}

}  // namespace game
