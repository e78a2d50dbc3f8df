/*
 * Runs the static ad facade against scripted mediation, with ticks moving loads, shows and closes
 * forward. The fixture collects the watched events as pairs of source and result, while the
 * recorder counts the calls that reached the SDK, because a request can be accepted without being
 * shown. Start has to come before any request, since it installs the script, initializes the ads
 * and waits for the first loads. Rewarded shows are held back by a short repeat guard and
 * interstitials by a show gap.
 */
#include "services/facade/tl_ad_utility.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "sdk/ad_mediation.h"
#include "sdk/recorder.h"
#include "services/facade/layer_managers.h"
#include "services/facade/rc_default_values.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using Watched = std::tuple<std::string, AdResult>;  // (origin or placement, result)

// Global because CountClosed is a plain function without captures, passed by address so that a
// second Add and a Remove can recognize it.
int g_closedCalls = 0;
void CountClosed() {
    ++g_closedCalls;
}

// The ads of content/data/AdManagerConfig.json over a scripted stand-in, started and loaded.
class TLAdUtilityTest : public engine::testing::HeadlessRuntime {
  protected:
    std::vector<Watched> rewarded;
    std::vector<Watched> interstitials;

    void Start(sdk::AdScript script) {
        // The counter outlives the fixture, so a count from an earlier test would carry over
        // without this.
        g_closedCalls = 0;
        // Set before the ads are initialized, so that the first loads already follow the script.
        sdk::AdMediation::Current().SetScript(std::move(script));
        LayerManagers::InitializeAds();
        // The handlers write into the fixture's vectors through this, and the first argument of
        // the event is ignored.
        TL_AdUtility::OnRewardedAdWatched().Subscribe([this](const std::string&, const std::string& from,
                                                             AdResult r) { rewarded.emplace_back(from, r); });
        TL_AdUtility::OnInterstitialAdWatched().Subscribe(
            [this](const std::string&, const std::string& target, AdResult r) {
                interstitials.emplace_back(target, r);
            });
        Tick(2);  // SDK ready, then the first loads
    }
    static std::size_t SdkShows(std::string_view call) {
        return sdk::Recorder::Current().Count(sdk::AdMediation::kSdk, call);
    }
};

TEST_F(TLAdUtilityTest, ARewardedShowEndsWithRewardOnlyWhenTheRewardCameBeforeTheClose) {
    sdk::AdScript script;
    // The entries are used up in order, one for each ad: the first show pays out before its close,
    // the second only after it.
    script.rewarded = {{.reward = sdk::RewardTiming::BeforeClose}, {.reward = sdk::RewardTiming::AfterClose}};
    Start(script);

    ASSERT_TRUE(TL_AdUtility::HasRewardedVideo());
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("RewardedChest", ""));
    Tick(3);
    // The runtime makes 60 frames a second, as the 30 * 60 ticks for the 30 second gap further
    // down show, so 70 ticks are about 1.17 seconds.
    Tick(70);  // past the repeat guard; the next ad has loaded
    ASSERT_TRUE(TL_AdUtility::HasRewardedVideo());
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("x3CollectPopup", ""));
    Tick(3);
    // The result is fixed at the close: a reward that arrives later neither changes NONE nor adds
    // a second event.
    EXPECT_EQ(rewarded, (std::vector<Watched>{{"RewardedChest", AdResult::REWARD},
                                              {"x3CollectPopup", AdResult::NONE}}));
}

TEST_F(TLAdUtilityTest, AFailedDisplayEndsWithErrorAndRunsTheClosedCallbacks) {
    sdk::AdScript script;
    script.rewarded = {{.displayFails = true}};
    Start(script);
    TL_AdUtility::RewardedClosed().Add(&CountClosed);

    TL_AdUtility::ShowRewardedAd("MoneyBubble", "");
    Tick(2);
    EXPECT_EQ(rewarded, (std::vector<Watched>{{"MoneyBubble", AdResult::ERROR}}));
    // Closed callbacks run even though nothing was displayed, so code that resumes the game there
    // is not left waiting.
    EXPECT_EQ(g_closedCalls, 1);
}

TEST_F(TLAdUtilityTest, NoVideoReadyPassesTheRequestOnButNothingIsShownOrAnswered) {
    sdk::AdScript script;
    script.rewarded = {{.fills = false}};
    Start(script);
    EXPECT_FALSE(TL_AdUtility::HasRewardedVideo());
    // No watched event follows a false return, so the caller has to act on the return value.
    EXPECT_FALSE(TL_AdUtility::ShowRewardedAd("RewardedChest", ""));
    Tick(5);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_EQ(SdkShows("showRewardedAd"), 0u);
}

TEST_F(TLAdUtilityTest, TwoRewardedRequestsWithinOneSecondReachTheSdkOnce) {
    Start({});
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("A", ""));
    // True tells that an ad was ready, not that this request will be shown.
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("B", ""));  // the ad is still ready: the show starts next frame
    EXPECT_EQ(SdkShows("showRewardedAd"), 1u);
}

TEST_F(TLAdUtilityTest, InterstitialsWaitForTheShowGapFromStartAndAfterEachClose) {
    Start({});
    // Pins the configured gap, because the number of ticks below is worked out from it.
    ASSERT_EQ(RCDefaultValues::InterstitialShowGap(), 30);  // content/RCDefault
    ASSERT_TRUE(TL_AdUtility::IsInterstitialReady());
    EXPECT_TRUE(TL_AdUtility::IsInterstitialInShowGap());
    EXPECT_TRUE(TL_AdUtility::ShowInterstitialAd("first"));  // ready, but inside the gap: not shown
    EXPECT_EQ(SdkShows("showInterstitial"), 0u);

    Tick(30 * 60);
    EXPECT_FALSE(TL_AdUtility::IsInterstitialInShowGap());
    int started = 0;
    // Added only now, after the refused request, so the count covers the second request alone.
    TL_AdUtility::InterstitialStarted().AddOnce([&] { ++started; });
    TL_AdUtility::ShowInterstitialAd("second");
    Tick(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(interstitials, (std::vector<Watched>{{"second", AdResult::CLOSE}}));
    EXPECT_TRUE(TL_AdUtility::IsInterstitialInShowGap());  // the gap restarts at the close
}

TEST_F(TLAdUtilityTest, ACallbackIsHeldOnceAndRemovingAnUnknownOneDoesNothing) {
    Start({});
    Tick(30 * 60);
    EXPECT_TRUE(TL_AdUtility::InterstitialClosed().Add(&CountClosed));
    EXPECT_FALSE(TL_AdUtility::InterstitialClosed().Add(&CountClosed));
    // Each event keeps its own callbacks: the function is held by the interstitial event and is
    // unknown to the rewarded one.
    EXPECT_FALSE(TL_AdUtility::RewardedClosed().Remove(&CountClosed));
    TL_AdUtility::ShowInterstitialAd("");
    Tick(3);
    // One close gives one call, although Add was called twice.
    EXPECT_EQ(g_closedCalls, 1);
    EXPECT_TRUE(TL_AdUtility::InterstitialClosed().Remove(&CountClosed));
}

}  // namespace
}  // namespace game
