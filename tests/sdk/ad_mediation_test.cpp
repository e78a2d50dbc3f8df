/*
 * Drives the scripted ad SDK through loads, shows and banner refreshes, and checks which callbacks
 * arrive and in what order. A test installs an AdScript, subscribes to the events, makes its
 * requests and advances frames with Tick(), since the answers come on later frames and not inside
 * the request. Most tests collect the callbacks as short texts in one shared list, so a single
 * comparison covers order and count. The rest check what the recorder keeps and how a script is
 * read from JSON, including the path named for a bad value.
 */
#include "sdk/ad_mediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/recorder.h"
#include "tests/support/headless_runtime.h"

namespace sdk {
namespace {

// Records the order of the SDK's callbacks for one unit.
class AdMediationTest : public engine::testing::HeadlessRuntime {
  protected:
    // Bound after the base class has been constructed, so the runtime exists before the SDK is
    // first asked for.
    AdMediation& ads = AdMediation::Current();
    std::vector<std::string> calls;

    // Nothing that happened before this call is in the list, so a test chooses where its record
    // begins by when it calls it. Failures carry their error code in the text; unit ids are left
    // out.
    void Listen() {
        ads.InterstitialLoaded.Subscribe(
            [this](const std::string&, const AdInfo&) { calls.push_back("int loaded"); });
        ads.InterstitialLoadFailed.Subscribe([this](const std::string&, int code) {
            calls.push_back("int load failed " + std::to_string(code));
        });
        ads.InterstitialDisplayFailed.Subscribe([this](const std::string&, int code) {
            calls.push_back("int display failed " + std::to_string(code));
        });
        ads.InterstitialHidden.Subscribe([this](const std::string&) { calls.push_back("int hidden"); });
        ads.RewardedAdLoaded.Subscribe(
            [this](const std::string&, const AdInfo&) { calls.push_back("rv loaded"); });
        ads.RewardedAdDisplayed.Subscribe([this](const std::string&) { calls.push_back("rv displayed"); });
        ads.RewardedAdReceivedReward.Subscribe([this](const std::string&) { calls.push_back("rv reward"); });
        ads.RewardedAdHidden.Subscribe([this](const std::string&) { calls.push_back("rv hidden"); });
    }
};

// Three loads run against two entries: the first fails with 204, the second fills, and the third
// finds no entry of its own and repeats the second.
TEST_F(AdMediationTest, LoadsFollowTheScriptInOrderAndTheLastEntryRepeats) {
    AdScript script;
    script.interstitial = {{.fills = false, .loadErrorCode = 204}, {.fills = true}};
    ads.SetScript(script);
    Listen();

    for (int i = 0; i < 3; ++i) {
        ads.LoadInterstitial("unit");
        // Delivers the answer to one load before the next is requested.
        Tick();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"int load failed 204", "int loaded", "int loaded"}));
    // Readiness is kept per unit, so a fill for one says nothing about another.
    EXPECT_TRUE(ads.IsInterstitialReady("unit"));
    EXPECT_FALSE(ads.IsInterstitialReady("other unit"));
}

TEST_F(AdMediationTest, LoadLatencyWaitsForBothFramesAndSeconds) {
    AdScript script;
    // The two frames are over long before the half second, so the time decides here: 29 frames are
    // 0.483 s and the 30th reaches 0.5 s.
    script.rewarded = {{.loadLatency = {.frames = 2, .seconds = 0.5}}};
    ads.SetScript(script);
    Listen();
    ads.LoadRewardedAd("unit");

    Tick(29);  // 0.483 s: enough frames, not enough time
    EXPECT_TRUE(calls.empty());
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"rv loaded"}));
}

struct RewardCase {
    RewardTiming timing;
    std::vector<std::string> expected;
};

class RewardTimingTest : public AdMediationTest, public ::testing::WithParamInterface<RewardCase> {};

// The same rewarded ad is shown with each timing. "AfterClose" matters most to callers, since a
// handler that settles the result when the ad is hidden would miss a reward that comes later.
TEST_P(RewardTimingTest, TheRewardArrivesBeforeOrAfterTheCloseOrNever) {
    AdScript script;
    script.rewarded = {{.showDuration = {.frames = 3}, .reward = GetParam().timing}};
    ads.SetScript(script);
    ads.LoadRewardedAd("unit");
    Tick();
    // Subscribed after the load has been answered, so the expected lists start with the display
    // and hold no "rv loaded".
    Listen();

    ads.ShowRewardedAd("unit", "");
    EXPECT_TRUE(ads.IsRewardedAdReady("unit"));  // until it is on screen
    // Five frames leave room for the three the ad stays on screen, for its display and for a
    // reward that follows the close.
    Tick(5);
    EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    AdMediation, RewardTimingTest,
    ::testing::Values(RewardCase{RewardTiming::BeforeClose, {"rv displayed", "rv reward", "rv hidden"}},
                      RewardCase{RewardTiming::AfterClose, {"rv displayed", "rv hidden", "rv reward"}},
                      RewardCase{RewardTiming::Never, {"rv displayed", "rv hidden"}}));

// The two failures differ in their code. With nothing loaded the SDK answers -24 by itself, while
// the scripted -5 appears only once an ad has been loaded and is then refused at display.
TEST_F(AdMediationTest, ShowingFailsWhenScriptedOrWhenNothingIsLoaded) {
    AdScript script;
    script.interstitial = {{.displayFails = true, .displayErrorCode = -5}};
    ads.SetScript(script);
    Listen();
    ads.ShowInterstitial("unit", "");  // nothing loaded yet
    // Lets the first failure arrive before the load, which keeps the order of the three entries
    // fixed.
    Tick();
    ads.LoadInterstitial("unit");
    Tick();
    ads.ShowInterstitial("unit", "");
    Tick(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"int display failed -24", "int loaded", "int display failed -5"}));
}

TEST_F(AdMediationTest, RecordsRequestsButNeverTheKeyOrTheUnitIds) {
    // The key and the unit id both contain "secret", so one search of the recorded lines covers
    // both. The placement has no such word, as it is meant to be recorded.
    ads.Initialize("secret-sdk-key", {"secret-unit"});
    ads.LoadInterstitial("secret-unit");
    Tick();
    ads.ShowInterstitial("secret-unit", "placement");
    const std::string lines = Recorder::Current().ToJsonLines();
    EXPECT_EQ(Recorder::Current().Count(AdMediation::kSdk, "showInterstitial", "placement"), 1u);
    EXPECT_EQ(lines.find("secret"), std::string::npos) << lines;
    EXPECT_TRUE(ads.IsInitialized());
}

// Follows one scripted fill from JSON to the loaded event and then to the revenue event, which
// must carry the same network.
TEST_F(AdMediationTest, AFillCarriesItsScriptedAdInfoAndPaysItsRevenueWhenDisplayed) {
    std::string error;
    auto script = AdScript::FromJson(nlohmann::json::parse(R"({"rewarded": [
        {"network": "FACEBOOK bidding", "revenue": -1, "precision": "estimated", "waterfall": "W2",
         "waterfallTest": "T", "latencyMillis": 310, "networkLatencyMillis": 290}]})"),
                                     error);
    ASSERT_TRUE(script) << error;
    ads.SetScript(*script);
    std::vector<AdInfo> loaded;
    std::vector<AdInfo> paid;
    ads.RewardedAdLoaded.Subscribe([&](const std::string&, const AdInfo& info) { loaded.push_back(info); });
    ads.RewardedAdRevenuePaid.Subscribe(
        [&](const std::string&, const AdInfo& info) { paid.push_back(info); });
    ads.LoadRewardedAd("unit");
    Tick();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].adUnitId, "unit");
    EXPECT_EQ(loaded[0].format, "REWARDED");
    EXPECT_EQ(loaded[0].networkName, "FACEBOOK bidding");
    EXPECT_EQ(loaded[0].revenue, -1);
    EXPECT_EQ(loaded[0].revenuePrecision, "estimated");
    EXPECT_EQ(loaded[0].waterfallName, "W2");
    // Two latencies are kept apart: 310 for the whole load and 290 for the single network response
    // inside it.
    EXPECT_EQ(loaded[0].latencyMillis, 310);
    ASSERT_EQ(loaded[0].networkResponses.size(), 1u);
    EXPECT_EQ(loaded[0].networkResponses[0].latencyMillis, 290);
    EXPECT_TRUE(paid.empty());  // paid when displayed, not when loaded

    ads.ShowRewardedAd("unit", "chest");
    Tick();
    ASSERT_EQ(paid.size(), 1u);
    // The placement isn't part of the script; it is the one passed to the show call.
    EXPECT_EQ(paid[0].placement, "chest");
    EXPECT_EQ(paid[0].networkName, "FACEBOOK bidding");

    // A bad value gives no script at all, and the error names the path down to the index of the
    // entry.
    EXPECT_FALSE(
        AdScript::FromJson(nlohmann::json::parse(R"({"interstitial": [{"revenue": "lots"}]})"), error));
    EXPECT_EQ(error, "$.interstitial[0].revenue: expected a number");
}

// The banner reloads by itself, so the test counts frames: one fill at the start, one after five
// seconds and none once it has been destroyed.
TEST_F(AdMediationTest, TheBannerLoadsAndPaysAtEachRefreshUntilDestroyedWithoutRecordingItsUnit) {
    std::string error;
    auto script = AdScript::FromJson(
        nlohmann::json::parse(R"({"banner": {"refreshSeconds": 5, "network": "N", "revenue": 0.0008}})"),
        error);
    ASSERT_TRUE(script) << error;
    ads.SetScript(*script);
    std::vector<std::string> seen;
    ads.BannerLoaded.Subscribe([&](const std::string& unit, const AdInfo& info) {
        seen.push_back("loaded " + unit + " " + info.format + " " + info.networkName);
    });
    ads.BannerRevenuePaid.Subscribe([&](const std::string&, const AdInfo& info) {
        seen.push_back("paid " + std::to_string(info.revenue));
    });
    ads.CreateBanner("secret-banner", BannerPosition::BottomCenter);
    Tick();
    // 305 frames pass the refresh at 5 s but stay well short of the next at 10 s.
    Tick(5 * 60 + 5);
    ads.DestroyBanner("secret-banner");
    // Twenty more seconds would bring four refreshes if the banner were still alive.
    Tick(20 * 60);
    // std::to_string prints six decimals, so a revenue of 0.0008 reads "0.000800".
    const std::vector<std::string> twice{"loaded secret-banner BANNER N", "paid 0.000800"};
    EXPECT_EQ(seen, (std::vector<std::string>{twice[0], twice[1], twice[0], twice[1]}));
    const std::string lines = Recorder::Current().ToJsonLines();
    EXPECT_EQ(lines.find("secret"), std::string::npos) << lines;

    // Replaces the whole banner entry, so the refresh time and network read from the JSON don't
    // carry over into the failing case.
    script->banner = {.fills = false, .loadErrorCode = 3};
    ads.SetScript(*script);
    std::vector<int> failed;
    ads.BannerLoadFailed.Subscribe([&](const std::string&, int code) { failed.push_back(code); });
    ads.CreateBanner("unit", BannerPosition::BottomCenter);
    Tick();
    EXPECT_EQ(failed, std::vector<int>{3});

    EXPECT_FALSE(AdScript::FromJson(nlohmann::json::parse(R"({"banner": {"refreshSeconds": -1}})"), error));
    EXPECT_EQ(error, "$.banner.refreshSeconds: expected 0 or more");
}

// Fields missing from the JSON are accepted, so the entries set only what is checked afterwards.
TEST(AdScriptTest, ReadsAScriptAndNamesThePathOfABadValue) {
    std::string error;
    auto script = AdScript::FromJson(nlohmann::json::parse(R"({
        "initLatency": {"frames": 2},
        "rewarded": [{"fills": false, "loadErrorCode": 3},
                     {"reward": "afterClose", "showDuration": {"frames": 1, "seconds": 2.5}}]
    })"),
                                     error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->initLatency.frames, 2);
    ASSERT_EQ(script->rewarded.size(), 2u);
    EXPECT_FALSE(script->rewarded[0].fills);
    EXPECT_EQ(script->rewarded[0].loadErrorCode, 3);
    EXPECT_EQ(script->rewarded[1].reward, RewardTiming::AfterClose);
    EXPECT_DOUBLE_EQ(script->rewarded[1].showDuration.seconds, 2.5);

    // The empty first entry is valid, so the error has to point at index 1. For a word outside the
    // known set it also lists the accepted ones.
    EXPECT_FALSE(
        AdScript::FromJson(nlohmann::json::parse(R"({"interstitial": [{}, {"reward": "late"}]})"), error));
    EXPECT_EQ(error, "$.interstitial[1].reward: expected \"beforeClose\", \"afterClose\" or \"never\"");
}

}  // namespace
}  // namespace sdk
