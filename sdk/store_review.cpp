/*
 * Both review steps follow one pattern: record the call, take the scripted error code, and hand it
 * to the answer through SimClock after the latency. The steps are independent, so a launch does
 * not check that a request came before it or succeeded.
 */
#include "sdk/store_review.h"

#include "engine/core/runtime.h"
#include "sdk/recorder.h"

namespace sdk {

std::string_view ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::NetworkError:
            return "NetworkError";
        case ReviewErrorCode::InternalError:
            return "InternalError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
    }
    // Reached only by a value outside the four enumerators, such as 7 cast to the type.
    return "Unknown";
}

StoreReview& StoreReview::Current() {
    return engine::StaticState<StoreReview>();
}

void StoreReview::RequestReviewFlow(Answer answer) {
    Recorder::Current().Add(kSdk, "requestReviewFlow", "");
    // Copied now, so a SetScript made before the delivery does not change this answer.
    const ReviewErrorCode error = _script.requestError;
    SimClock::Current().Deliver(_script.latency, [answer = std::move(answer), error] { answer(error); });
}

void StoreReview::LaunchReviewFlow(Answer answer) {
    Recorder::Current().Add(kSdk, "launchReviewFlow", "");
    const ReviewErrorCode error = _script.launchError;
    SimClock::Current().Deliver(_script.latency, [answer = std::move(answer), error] { answer(error); });
}

void StoreReview::OpenStorePage(std::string_view applicationId, int reviewId) {
    Recorder::Current().Add(kSdk, "openStorePage", applicationId, {{"reviewId", reviewId}});
}

}  // namespace sdk
