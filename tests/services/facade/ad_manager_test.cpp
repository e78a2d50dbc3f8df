#include "services/facade/ad_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "services/facade/layer_managers.h"
#include "services/facade/rc_default_values.h"
#include "services/facade/tl_ad_utility.h"
#include "tests/services/facade/ad_manager_fixture.h"

namespace game {
namespace {

class AdManagerTest : public testing::AdManagerFixture {};

TEST_F(AdManagerTest, FailedLoadsWaitLongerEachTimeUpTo64SecondsAndASuccessStartsTheCountAgain) {
    sdk::AdScript script;
    // Nine failures, one fill, one failure, then fills.
    script.interstitial.assign(9, {.fills = false, .loadErrorCode = 204});
    script.interstitial.push_back({});
    script.interstitial.push_back({.fills = false});
    script.interstitial.push_back({});
    Start(script);
    Wait(400);
    ASSERT_EQ(Sdk("loadInterstitial").size(), 10u);  // one load in flight: none after the fill
    TL_AdUtility::ShowInterstitialAd("");            // the close asks for the next load at once
    Wait(5);

    const std::vector<sdk::Record> loads = Sdk("loadInterstitial");
    const std::vector<sdk::Record> shows = Sdk("showInterstitial");
    ASSERT_EQ(loads.size(), 12u);
    ASSERT_EQ(shows.size(), 1u);
    // Wait before each load after the first.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(loads[i + 1].time - loads[i].time, expected[i], 0.05) << "load " << i + 1;
    EXPECT_NEAR(loads[10].time - shows[0].time, 0, 0.05);  // after the success: at once
    EXPECT_NEAR(loads[11].time - loads[10].time, 2, 0.05);
    const auto errors = Analytics("AD_INT_REQ_ERROR");
    ASSERT_EQ(errors.size(), 10u);
    EXPECT_EQ(Text(errors.front(), "Code"), "204");
}

TEST_F(AdManagerTest, TheInterstitialShowGapDecidesTheOpportunityStatus) {
    Start({});
    ASSERT_EQ(RCDefaultValues::InterstitialShowGap(), 30);
    struct Case {
        double waitBefore;  // seconds after the previous step
        const char* status;
        bool shown;
    };
    // From start: inside the gap until 30 s; after a shown ad closes the gap starts again.
    const Case cases[] = {
        {10, "gapNotReached", false}, {10, "gapNotReached", false},
        {11, "showed", true},  // 31 s after start; the ad closes at once
        {10, "gapNotReached", false}, {21, "showed", true},
    };
    std::size_t shows = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Wait(cases[i].waitBefore);
        TL_AdUtility::ShowInterstitialAd("");
        Tick(2);
        const auto opp = Tracked(Tokens().interstitialOppEventId);
        ASSERT_EQ(opp.size(), i + 1);
        EXPECT_EQ(Text(opp.back(), "status"), cases[i].status) << "request " << i;
        shows += cases[i].shown;
        EXPECT_EQ(Sdk("showInterstitial").size(), shows) << "request " << i;
    }
    // Only requests outside the gap go on to the effective opportunity.
    EXPECT_EQ(Analytics("AD_INT_OPP").size(), 5u);
    EXPECT_EQ(Analytics("AD_INT_EOPP").size(), 2u);
}

// The boundaries on a clock whose frames (1/64 s) add up exactly: a request exactly 1 s after the last
// accepted one is still a repeat, and an interstitial asked for exactly at the show gap shows.
constexpr double kExactFrame = 1.0 / 64;

struct RepeatGuardCase {
    const char* name;
    bool interstitial;
    int framesBetween;  // of 1/64 s
    bool accepted;      // the second request counts as an opportunity
};

class AdRepeatGuardTest : public AdManagerTest, public ::testing::WithParamInterface<RepeatGuardCase> {};

TEST_P(AdRepeatGuardTest, ARequestIsARepeatUpToExactlyOneSecondAfterTheLastAcceptedOne) {
    const RepeatGuardCase& c = GetParam();
    sdk::AdScript script;
    script.banner.fills = false;
    script.interstitial = {{.fills = false}};
    script.rewarded = {{.fills = false}};
    sdk::AdMediation::Current().SetScript(script);
    LayerManagers::InitializeAds();
    Tick(2, kExactFrame);
    auto request = [&] {
        if (c.interstitial) {
            TL_AdUtility::ShowInterstitialAd("");
        } else {
            TL_AdUtility::ShowRewardedAd("RewardedChest", "");
        }
    };
    request();
    Tick(c.framesBetween, kExactFrame);
    request();
    Tick(1, kExactFrame);
    const auto& token = c.interstitial ? Tokens().interstitialOppEventId : Tokens().rewardedOppEventId;
    EXPECT_EQ(Tracked(token).size(), c.accepted ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, AdRepeatGuardTest,
                         ::testing::Values(RepeatGuardCase{"InterstitialJustInside", true, 63, false},
                                           RepeatGuardCase{"InterstitialExactlyOneSecond", true, 64, false},
                                           RepeatGuardCase{"InterstitialJustPast", true, 65, true},
                                           RepeatGuardCase{"RewardedJustInside", false, 63, false},
                                           RepeatGuardCase{"RewardedExactlyOneSecond", false, 64, false},
                                           RepeatGuardCase{"RewardedJustPast", false, 65, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShowGapCase {
    const char* name;
    int frames;  // of 1/64 s from the start, where the gap starts
    const char* status;
    bool shown;
};

class AdShowGapBoundaryTest : public AdManagerTest, public ::testing::WithParamInterface<ShowGapCase> {};

TEST_P(AdShowGapBoundaryTest, AnInterstitialExactlyAtTheShowGapShows) {
    const ShowGapCase& c = GetParam();
    sdk::AdScript script;
    script.banner.fills = false;
    sdk::AdMediation::Current().SetScript(script);
    LayerManagers::InitializeAds();
    ASSERT_EQ(RCDefaultValues::InterstitialShowGap(), 30);
    Tick(c.frames, kExactFrame);
    ASSERT_TRUE(TL_AdUtility::IsInterstitialReady());
    EXPECT_EQ(TL_AdUtility::IsInterstitialInShowGap(), !c.shown);
    TL_AdUtility::ShowInterstitialAd("");
    Tick(2, kExactFrame);
    const auto opp = Tracked(Tokens().interstitialOppEventId);
    ASSERT_EQ(opp.size(), 1u);
    EXPECT_EQ(Text(opp[0], "status"), c.status);
    EXPECT_EQ(Sdk("showInterstitial").size(), c.shown ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, AdShowGapBoundaryTest,
                         ::testing::Values(ShowGapCase{"JustInside", 30 * 64 - 1, "gapNotReached", false},
                                           ShowGapCase{"ExactlyAtTheGap", 30 * 64, "showed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, RewardedOpportunitiesSayFirstThenGapAndNotFilledWhenNothingIsLoaded) {
    sdk::AdScript script;
    script.rewarded = {{.fills = false}};
    Start(script);
    Wait(5);
    Ads().OnApplicationPause(true);
    Wait(2);
    Ads().OnApplicationPause(false);
    Wait(3);
    TL_AdUtility::ShowRewardedAd("RewardedChest", "");
    Wait(4);
    TL_AdUtility::ShowRewardedAd("x3CollectPopup", "");
    TL_AdUtility::ShowRewardedAd("x3CollectPopup", "");  // within the repeat guard: dropped

    const auto opp = Tracked(Tokens().rewardedOppEventId);
    ASSERT_EQ(opp.size(), 2u);
    // The first value is the time since start less the background time; the later one is the gap
    // since the last request, less the whole background total.
    EXPECT_EQ(Text(opp[0], "first"), "8.03");
    EXPECT_EQ(Text(opp[1], "gap"), "2.00");
    for (const auto& r : opp) EXPECT_EQ(Text(r, "status"), "notFilled");
    const auto events = Analytics("AD_REW_OPP");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Text(events[1], "from"), "x3CollectPopup");
    EXPECT_TRUE(Sdk("showRewardedAd").empty());
}

TEST_F(AdManagerTest, ARestartStartsTheSdkAgainAndTheShowGapAnew) {
    sdk::AdScript script;
    script.countryCode = "DE";
    Start(script);
    IAdManager& ads = Ads();
    EXPECT_TRUE(ads.IsMediationSdkInitialized());
    EXPECT_EQ(ads.GetCountryCode(), "DE");
    Wait(40);
    ASSERT_FALSE(ads.IsInInterstitialShowGap());
    ads.Restart();
    EXPECT_EQ(Sdk("initialize").size(), 2u);
    EXPECT_TRUE(ads.IsInInterstitialShowGap());
    TL_AdUtility::ShowInterstitialAd("");
    Tick(2);
    EXPECT_EQ(Text(Tracked(Tokens().interstitialOppEventId).back(), "status"), "gapNotReached");
}

TEST_F(AdManagerTest, AFailedShowEndsWithErrorSendsItsCodeAndLoadsAgain) {
    sdk::AdScript script;
    script.rewarded = {{.displayFails = true, .displayErrorCode = -23}};
    Start(script);
    std::vector<AdResult> results;
    Ads().OnRewardedVideoShowEvent.Subscribe([&](const std::string&, const std::string& from, AdResult r) {
        EXPECT_EQ(from, "MoneyBubble");
        results.push_back(r);
    });
    const std::size_t loadsBefore = Sdk("loadRewardedAd").size();
    TL_AdUtility::ShowRewardedAd("MoneyBubble", "");
    Tick(3);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::ERROR});
    ASSERT_EQ(Analytics("AD_REW_SHOW_ERROR").size(), 1u);
    EXPECT_EQ(Text(Analytics("AD_REW_SHOW_ERROR").front(), "Code"), "-23");
    EXPECT_EQ(Sdk("loadRewardedAd").size(), loadsBefore + 1);
}

TEST_F(AdManagerTest, ARewardedRequestDroppedByTheRepeatGuardEndsOnlyWhenNoVideoIsOnScreen) {
    struct Case {
        const char* name;
        int framesBetween;              // the two taps, both within the repeat guard
        std::vector<AdResult> results;  // of both requests together
    };
    // Each case plays the next scripted video.
    const Case cases[] = {
        // The second tap of the same show: the show's end answers both.
        {"double tap on a video going on screen", 0, {AdResult::REWARD}},
        // The video failed at once and the next is ready: the repeat is answered, not left waiting.
        {"again after a failed display", 3, {AdResult::ERROR, AdResult::ERROR}},
    };
    sdk::AdScript script;
    script.rewarded = {{.showDuration = {30, 0}}, {.displayFails = true}, {}};
    Start(script);
    std::vector<AdResult> results;
    Ads().OnRewardedVideoShowEvent.Subscribe(
        [&](const std::string&, const std::string&, AdResult r) { results.push_back(r); });
    std::size_t shows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        Wait(2);
        ASSERT_TRUE(TL_AdUtility::ShowRewardedAd("Spinner", ""));
        Tick(c.framesBetween);
        ASSERT_TRUE(TL_AdUtility::ShowRewardedAd("Spinner", ""));
        Tick(40);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(Sdk("showRewardedAd").size(), ++shows);
    }
}

TEST_F(AdManagerTest, AnInterstitialRequestDroppedByTheRepeatGuardEndsOnlyWhenItsAdWouldHaveShown) {
    struct Case {
        const char* name;
        double waitBefore;              // seconds after the previous case
        int framesBetween;              // the two requests, both within the repeat guard
        std::vector<AdResult> results;  // of both requests together
        std::size_t shows;
    };
    // Each case that shows plays the next scripted interstitial.
    const Case cases[] = {
        // The show's end answers both.
        {"double request on an ad going on screen", 31, 0, {AdResult::CLOSE}, 1},
        // Nothing would have shown: nobody waits for an end.
        {"again inside the show gap", 2, 3, {}, 0},
        // The ad failed at once and the next is ready outside the gap: the repeat is answered.
        {"again after a failed display", 31, 3, {AdResult::ERROR, AdResult::ERROR}, 1},
    };
    sdk::AdScript script;
    script.interstitial = {{.showDuration = {30, 0}}, {.displayFails = true}, {}};
    Start(script);
    std::vector<AdResult> results;
    Ads().OnInterstitialShowEvent.Subscribe([&](const std::string&, AdResult r) { results.push_back(r); });
    std::size_t shows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        Wait(c.waitBefore);
        TL_AdUtility::ShowInterstitialAd("");
        Tick(c.framesBetween);
        ASSERT_TRUE(TL_AdUtility::IsInterstitialReady());
        TL_AdUtility::ShowInterstitialAd("");
        Tick(40);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(Sdk("showInterstitial").size(), shows += c.shows);
    }
}

TEST_F(AdManagerTest, AThrowingStartSubscriberIsLoggedAndTheShowGoesOn) {
    Start({});
    engine::LogCapture log;
    Ads().RewardedWillStart.Subscribe([](const std::string&) { throw std::runtime_error("haptics broke"); });
    std::vector<AdResult> results;
    Ads().OnRewardedVideoShowEvent.Subscribe(
        [&](const std::string&, const std::string&, AdResult r) { results.push_back(r); });

    EXPECT_NO_THROW(TL_AdUtility::ShowRewardedAd("RewardedChest", ""));
    Tick(3);
    EXPECT_EQ(Sdk("showRewardedAd").size(), 1u);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::REWARD});
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
}

TEST_F(AdManagerTest, WithoutAUnitNothingCrashesAndRequestsReportNotFilled) {
    Start({});
    AdManager bare{AdManagerConfig{}};
    Wait(31);
    bare.ShowRewardedVideo("", "RewardedChest", "");
    bare.ShowInterstitialAd("", "");
    EXPECT_EQ(Text(Tracked(Tokens().rewardedOppEventId).back(), "status"), "notFilled");
    EXPECT_EQ(Text(Tracked(Tokens().interstitialOppEventId).back(), "status"), "notFilled");
    EXPECT_TRUE(Sdk("showRewardedAd").empty());
    EXPECT_TRUE(Sdk("showInterstitial").empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The consent handler listens to SdkInitialized: it hears of the SDK before any ad is asked for.
TEST_F(AdManagerTest, SdkInitializedIsRaisedBeforeTheFirstLoads) {
    std::optional<std::size_t> loadsWhenRaised;
    Ads().SdkInitialized.Subscribe(
        [&] { loadsWhenRaised = Sdk("loadInterstitial").size() + Sdk("loadRewardedAd").size(); });
    Start(sdk::AdScript{});
    ASSERT_TRUE(loadsWhenRaised.has_value());
    EXPECT_EQ(*loadsWhenRaised, 0u);
    EXPECT_EQ(Sdk("loadInterstitial").size(), 1u);
    EXPECT_EQ(Sdk("loadRewardedAd").size(), 1u);
}

TEST_F(AdManagerTest, TheBannerShowsAtTheBottomOnceTheSdkIsReadyAndTakesItsColourAtItsFirstLoad) {
    sdk::AdScript script;
    script.banner = {.fills = false, .loadErrorCode = 3, .loadLatency = {5, 0}, .refreshSeconds = 10};
    Ads().SetBannerBackgroundColor({0.25f, 0.5f, 0.75f, 1});
    std::vector<std::string> loaded;
    Ads().OnBannerLoadedEvent.Subscribe([&](const std::string& unit, float) { loaded.push_back(unit); });
    Start(script, true);
    Wait(1);
    std::vector<std::string> calls;
    for (const auto& r : sdk::Recorder::Current().Find(sdk::AdMediation::kSdk, {}))
        if (r.call.find("Banner") != std::string::npos)
            calls.push_back(r.call + " " + r.name + (r.params.Contains("color") ? Text(r, "color") : ""));
    EXPECT_EQ(calls, (std::vector<std::string>{"createBanner BottomCenter",
                                               "setBannerBackgroundColor 0,0,0,0", "showBanner "}));
    // A failed load sends its error and nothing else; the refresh brings the next one.
    ASSERT_EQ(Analytics("AD_BANNER_REQ_ERROR").size(), 1u);
    EXPECT_EQ(Text(Analytics("AD_BANNER_REQ_ERROR").front(), "Code"), "3");
    script.banner.fills = true;
    sdk::AdMediation::Current().SetScript(script);
    Wait(10.1);
    Wait(10);
    EXPECT_EQ(loaded, (std::vector<std::string>{LayerManagers::AdManagerConfig().BannerAdUnits.at(0).id,
                                                LayerManagers::AdManagerConfig().BannerAdUnits.at(0).id}));
    const auto colours = Sdk("setBannerBackgroundColor");
    ASSERT_EQ(colours.size(), 2u);  // the authored one once, at the first load
    EXPECT_EQ(Text(colours.back(), "color"), "0.25,0.5,0.75,1");
    TL_AdUtility::HideBanner();
    TL_AdUtility::ShowBanner();
    EXPECT_EQ(Sdk("hideBanner").size(), 1u);
    EXPECT_EQ(Sdk("showBanner").size(), 2u);
}

TEST_F(AdManagerTest, APaidAdReportsTheRevenueOfTheFillRecordStoredAtItsLoad) {
    sdk::AdScript script;
    script.rewarded = {{.info = {.networkName = "Net A", .revenue = 0.004}}};
    Start(script);
    ASSERT_TRUE(Ads().RewardedFillData().has_value());
    EXPECT_EQ(Ads().RewardedFillData()->networkName, "net a");
    TL_AdUtility::ShowRewardedAd("RewardedChest", "");
    Tick(3);
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", {}, "ad_impression"), 1u);
}

}  // namespace
}  // namespace game
