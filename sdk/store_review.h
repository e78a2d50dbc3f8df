#pragma once
// Stand-in for the store's in-app review flow: asking for review information, then launching the
// flow. Each step answers after its latency with an error code (none unless scripted otherwise).
#include <functional>
#include <string_view>

#include "sdk/sim_clock.h"

namespace sdk {

enum class ReviewErrorCode { NoError = 0, NetworkError = 1, InternalError = 2, InvalidRequest = 3 };
std::string_view ReviewErrorName(ReviewErrorCode code);

struct StoreReviewScript {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    Latency latency{};
};

class StoreReview {
  public:
    static constexpr std::string_view kSdk = "store_review";
    using Answer = std::function<void(ReviewErrorCode)>;

    static StoreReview& Current();
    void SetScript(StoreReviewScript script) { _script = script; }
    void RequestReviewFlow(Answer answer);
    void LaunchReviewFlow(Answer answer);
    // The application's page in the store, at the given review.
    void OpenStorePage(std::string_view applicationId, int reviewId);

  private:
    StoreReviewScript _script;
};

}  // namespace sdk
