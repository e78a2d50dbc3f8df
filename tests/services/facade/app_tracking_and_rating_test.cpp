/*
 * Checks two small services reached through LayerManagers: the tracking manager, which puts
 * game-progress parameters in front of an event's own, and the rating system, which requests an
 * in-app review and then launches it. Both are judged by the calls the recorder saw, and the
 * rating system also by its log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "sdk/store_review.h"
#include "services/facade/layer_managers.h"
#include "tests/services/facade/fake_game_progress.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class AppTrackingManagerTest : public engine::testing::HeadlessRuntime {};

TEST_F(AppTrackingManagerTest, ProgressParametersComeFirstAsTextsAndOnlyTheFourKnownKeys) {
    // The provider offers one key, "Other", that must not be sent. Its numbers, 7 and -1, must
    // arrive as the texts "7" and "-1".
    testing::ProvideGameProgress([] {
        return sdk::Parameters{
            {"LevelIndex", 7}, {"Other", 1}, {"TriggerAction", "[NO_CLICKS_YET]"}, {"PrevOppLevelIndex", -1}};
    });
    LayerManagers::AppTrackingManager().TrackEvent("token-level-7", {{"status", "showed"}}, true);
    // The provider is still in place for this second event, so the false argument alone keeps the
    // progress out.
    LayerManagers::AppTrackingManager().TrackEvent("token-ucs", {{"ok", "0"}}, false);

    auto sent = sdk::Recorder::Current().Find("attribution", "trackEvent");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, sdk::Attribution::Fingerprint("token-level-7"));
    // The event is named by the token's fingerprint; the token itself must not turn up anywhere in
    // the recorded output.
    EXPECT_EQ(sdk::Recorder::Current().ToJsonLines().find("token-level-7"), std::string::npos);
    EXPECT_EQ(
        sent[0].params.ToJson().dump(),
        R"({"LevelIndex":"7","TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":"-1","status":"showed"})");
    EXPECT_EQ(sent[1].params.ToJson().dump(), R"({"ok":"0"})");
}

struct ReviewCase {
    sdk::ReviewErrorCode request;
    sdk::ReviewErrorCode launch;
    // A failed request gives 0, because the launch depends on it. A launch that was tried and
    // failed still counts as 1.
    std::size_t launches;
    const char* log;  // expected ordinary-level line, or null
};

class RatingSystemTest : public engine::testing::HeadlessRuntime,
                         public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(RatingSystemTest, AFailedStepIsOnlyLoggedWithItsErrorName) {
    const ReviewCase& c = GetParam();
    sdk::StoreReview::Current().SetScript({.requestError = c.request, .launchError = c.launch});
    LayerManagers::RatingSystem().Rate();
    // Request and launch finish over later frames, so the outcome is read only after some ticks.
    Tick(3);
    EXPECT_EQ(sdk::Recorder::Current().Count("store_review", "launchReviewFlow"), c.launches);
    if (c.log) {
        EXPECT_TRUE(log().Contains(engine::LogType::Log, c.log));
    } else {
        // On success nothing that mentions RatingSystem may be logged, at whatever level.
        EXPECT_FALSE(log().Contains("RatingSystem"));
    }
}

// Needs no review case, so it runs on the plain fixture and not on the parameterised one.
TEST_F(AppTrackingManagerTest, TheRatePageIsTheApplicationsStorePage) {
    LayerManagers::RatingSystem().OpenRatePage();
    const auto opened = sdk::Recorder::Current().Find("store_review", "openStorePage");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, engine::Application::identifier());
    EXPECT_EQ(opened[0].params.ToJson().dump(), R"({"reviewId":0})");
}

INSTANTIATE_TEST_SUITE_P(
    Review, RatingSystemTest,
    ::testing::Values(ReviewCase{sdk::ReviewErrorCode::NoError, sdk::ReviewErrorCode::NoError, 1, nullptr},
                      ReviewCase{sdk::ReviewErrorCode::NetworkError, sdk::ReviewErrorCode::NoError, 0,
                                 "TransportLayer - RatingSystem -> NetworkError"},
                      ReviewCase{sdk::ReviewErrorCode::NoError, sdk::ReviewErrorCode::InternalError, 1,
                                 "TransportLayer - RatingSystem -> InternalError"}));

}  // namespace
}  // namespace game
