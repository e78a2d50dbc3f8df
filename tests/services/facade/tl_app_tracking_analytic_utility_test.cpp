/*
 * Covers ad goals sent as attribution events, the first-day check, the generic event sender and
 * the reader of the goals configuration. Each ready ad request adds points; reaching the next
 * threshold sends that goal's token and moves a stored index on. Points and index live in the
 * player prefs, so a restart continues where the last run stopped. The recorder holds tokens as
 * fingerprints, so expected tokens are converted before they are compared. Goal tests install the
 * configuration before they count requests.
 */
#include "services/facade/tl_app_tracking_analytic_utility.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/utc_clock.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "services/facade/ios_att_conversion_manager.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_app_tracking_config.h"
#include "tests/services/facade/fake_game_progress.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using Utility = TL_AppTrackingAnalyticUtility;

// The tokens of the attribution events sent so far, by fingerprint.
std::vector<std::string> SentTokens() {
    std::vector<std::string> sent;
    for (const sdk::Record& record : sdk::Recorder::Current().Find("attribution", "trackEvent"))
        sent.push_back(record.name);
    return sent;
}

// Keeps order and repeats, so the result can be compared directly with the sent events.
std::vector<std::string> Fingerprints(const std::vector<std::string>& tokens) {
    std::vector<std::string> out;
    for (const std::string& token : tokens) out.push_back(sdk::Attribution::Fingerprint(token));
    return out;
}

// Leaves the points per request at their defaults, 10 for an interstitial and 25 for a rewarded
// ad. The totals worked out in the tests rely on both.
TL_AppTrackingConfig Goals(std::vector<int> thresholds, std::string goal3 = "goal-3") {
    TL_AppTrackingConfig config;
    config.AdGoal1ID = "goal-1";
    config.AdGoal2ID = "goal-2";
    config.AdGoal3ID = std::move(goal3);
    config.GoalThresholdArray = std::move(thresholds);
    return config;
}

TEST(AdGoalsTest, EachGoalIsSentWhenItsThresholdIsFirstPassed) {
    // The stored points and index play the part of an earlier run. The index counts the thresholds
    // already passed, so 1 means that goal 1 is done and the second threshold is next.
    struct Case {
        const char* name;
        TL_AppTrackingConfig config;
        int storedPoints;
        int storedIndex;
        int interstitials;  // ready requests, before the rewarded ones
        int rewarded;
        std::vector<std::string> sent;  // tokens, in order
        int index;                      // stored goal index afterwards
        std::size_t errors;
    };
    // Reaching a threshold exactly is enough: 25 * 10 = 250 sends goal 1, while 240 does not. One
    // request can pass several: 240 + 25 = 265 clears 250 and 260 but not 270. In the last case
    // 690 + 10 = 700 passes a fourth threshold that has no token, so one error is logged and the
    // index becomes 4; the second request finds no threshold left and logs nothing.
    const std::vector<Case> cases{
        {"24 interstitials earn 240 points: nothing", Goals({250, 400, 600}), 0, 0, 24, 0, {}, 0, 0},
        {"the 25th interstitial reaches goal 1", Goals({250, 400, 600}), 0, 0, 25, 0, {"goal-1"}, 1, 0},
        {"10 rewarded reach goal 1", Goals({250, 400, 600}), 0, 0, 0, 10, {"goal-1"}, 1, 0},
        {"390 points and goal 2 next: 415 sends goal 2 only",
         Goals({250, 400, 600}),
         390,
         1,
         0,
         1,
         {"goal-2"},
         2,
         0},
        {"one request passing two thresholds sends both in order",
         Goals({250, 260, 270}),
         240,
         0,
         0,
         1,
         {"goal-1", "goal-2"},
         2,
         0},
        {"a goal already sent is not sent again", Goals({250, 400, 600}), 300, 1, 1, 0, {}, 1, 0},
        {"past the last goal nothing more is sent", Goals({250, 400, 600}), 700, 3, 0, 4, {}, 3, 0},
        {"an empty goal token is still tracked", Goals({250, 400, 600}, ""), 590, 2, 1, 0, {""}, 3, 0},
        {"a threshold without a goal token sends nothing, says so once, and is passed",
         Goals({250, 400, 600, 700}),
         690,
         3,
         2,
         0,
         {},
         4,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case keeps prefs, counters and recorded events apart. Being
        // declared first, it is destroyed last, after the log capture.
        engine::Runtime runtime;
        engine::InstallModules();
        engine::LogCapture log;
        LayerManagers::SetTL_AppTrackingConfig(c.config);
        Utility::SetAppTrackingAdGoalPoints(c.storedPoints);
        Utility::SetAppTrackingAdGoalIndex(c.storedIndex);
        for (int i = 0; i < c.interstitials; ++i) Utility::SetInterstitialAdCount();
        for (int i = 0; i < c.rewarded; ++i) Utility::SetRewardedAdCount();
        EXPECT_EQ(SentTokens(), Fingerprints(c.sent));
        EXPECT_EQ(Utility::GetAppTrackingAdGoalIndex(), c.index);
        // Points are a running total: sending a goal subtracts nothing, and they keep growing
        // after the last one. 700 stored points and four rewarded requests end at 800.
        EXPECT_EQ(Utility::GetAppTrackingAdGoalPoints(),
                  c.storedPoints + 10 * c.interstitials + 25 * c.rewarded);
        // The request counters are separate from the points, so they start at zero even where
        // points were stored beforehand.
        EXPECT_EQ(Utility::TL_AD_INT_COUNT(), c.interstitials);
        EXPECT_EQ(Utility::TL_AD_REW_COUNT(), c.rewarded);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.errors);
    }
}

TEST(AdGoalsTest, AGoalIsSentOncePerInstallAcrossARestartOfTheStore) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ad-goals-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and
    // afterwards pattern holds the name of the created directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "prefs.sqlite";
    // Each call acts as one launch of the app. The runtime ends with the lambda and only the prefs
    // file carries over, so the file must be attached before requests are counted. The returned
    // tokens are those of this launch alone.
    const auto run = [&file](int interstitials) {
        engine::Runtime runtime;
        engine::InstallModules();
        EXPECT_TRUE(engine::PlayerPrefs::UseFile(file));
        LayerManagers::SetTL_AppTrackingConfig(Goals({250, 400, 600}));
        for (int i = 0; i < interstitials; ++i) Utility::SetInterstitialAdCount();
        return SentTokens();
    };
    // The three runs end at 250, 260 and 400 points.
    EXPECT_EQ(run(25), Fingerprints({"goal-1"}));
    EXPECT_EQ(run(1), Fingerprints({})) << "goal 1 was sent before the restart";
    EXPECT_EQ(run(14), Fingerprints({"goal-2"})) << "400 points after 40 requests in all";
    std::filesystem::remove_all(pattern);
}

class AdGoalRequestTest : public engine::testing::HeadlessRuntime {};

TEST_F(AdGoalRequestTest, OnlyReadyRequestsCountAndARepeatTheAdManagerDropsStillCounts) {
    LayerManagers::SetTL_AppTrackingConfig(Goals({250, 400, 600}));
    sdk::AdScript script;
    // Only the rewarded ad is scripted to stay empty; interstitials still load, as the assertions
    // on their requests show.
    script.rewarded = {{.fills = false}};
    sdk::AdMediation::Current().SetScript(std::move(script));
    LayerManagers::InitializeAds();
    Tick(2);  // ready, then the first loads

    // Inside the show gap of the start, and then again within a second: neither is shown, both count.
    ASSERT_TRUE(TL_AdUtility::IsInterstitialInShowGap());
    ASSERT_TRUE(TL_AdUtility::ShowInterstitialAd(""));
    ASSERT_TRUE(TL_AdUtility::ShowInterstitialAd(""));
    Tick(2);
    EXPECT_EQ(sdk::Recorder::Current().Count(sdk::AdMediation::kSdk, "showInterstitial"), 0u);
    // A request counts as soon as an ad is ready, before the show gap or the repeat guard drops
    // it. That is why the counter reads 2 while the SDK saw no show.
    EXPECT_EQ(Utility::TL_AD_INT_COUNT(), 2);

    EXPECT_FALSE(TL_AdUtility::ShowRewardedAd("RewardedChest", ""));
    EXPECT_EQ(Utility::TL_AD_REW_COUNT(), 0);
    // Two interstitial requests at 10 points each; the rewarded request without an ad adds
    // nothing.
    EXPECT_EQ(Utility::GetAppTrackingAdGoalPoints(), 20);
}

TEST(IsInFirstDayTest, TheFirstDayIsTheFirst24HoursAfterTheFirstRunOrAnyTimeBeforeIt) {
    using namespace std::chrono;
    struct Case {
        const char* name;
        milliseconds sinceFirstRun;
        bool inFirstDay;
    };
    // The upper limit is exclusive: one second short of 24 hours is inside, exactly 24 hours is
    // outside. There is no lower limit, so a clock set back by 30 hours still counts as the first
    // day.
    const Case cases[] = {
        {"at the first run", 0ms, true},
        {"a second before a day has passed", hours(24) - seconds(1), true},
        {"a day after", hours(24), false},
        {"days after", hours(24 * 5), false},
        {"the clock set back before the first run", -hours(30), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime runtime;
        // Records the first run at the current clock, so it has to precede the advance for the
        // offset to be measured from it.
        IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
        engine::UtcClock::Advance(c.sinceFirstRun);
        EXPECT_EQ(IOSATTConversionManager::IsInFirstDay(), c.inFirstDay);
    }
}

TEST(IsInFirstDayTest, TheFirstRunDateStaysAsStoredUntilAReinstallAndAStopMarkOrADamagedDateEndsIt) {
    engine::Runtime runtime;
    EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay()) << "no first run recorded";
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
    const std::string firstRun = engine::PlayerPrefs::GetString(IOSATTConversionManager::kInstallDateKey);
    // A new runtime starts its clock at a fixed moment, which makes the stored text predictable.
    EXPECT_EQ(firstRun, "01/01/2026 00:00:00");
    engine::UtcClock::Advance(std::chrono::hours(48));
    // Registering again must keep the stored date. Overwriting it would begin a new first day at
    // every launch.
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
    EXPECT_EQ(engine::PlayerPrefs::GetString(IOSATTConversionManager::kInstallDateKey), firstRun);
    EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());

    engine::PlayerPrefs::DeleteAll();  // a reinstall
    // With the prefs cleared, this call stores the advanced clock's time as a new first run.
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
    EXPECT_TRUE(IOSATTConversionManager::IsInFirstDay());

    // The date is still fresh here, so the stop mark alone turns the answer to false.
    engine::PlayerPrefs::SetInt(IOSATTConversionManager::kStopCheckingDateKey, 0);
    EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());
    // Put back to -1 so that the last check turns on the damaged date and not on the stop mark.
    engine::PlayerPrefs::SetInt(IOSATTConversionManager::kStopCheckingDateKey, -1);
    engine::PlayerPrefs::SetString(IOSATTConversionManager::kInstallDateKey, "yesterday");
    EXPECT_FALSE(IOSATTConversionManager::IsInFirstDay());
}

class AppTrackingSenderTest : public engine::testing::HeadlessRuntime {};

TEST_F(AppTrackingSenderTest, TheGenericSenderRefusesAnEmptyTokenAndSendsItsPairsInOrder) {
    testing::ProvideGameProgress([] { return sdk::Parameters{{"LevelIndex", 2}}; });
    Utility::SendAppTrackingAnalyticEvent("", true, {{"a", "1"}});
    EXPECT_TRUE(SentTokens().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending "));

    Utility::SendAppTrackingAnalyticEvent("token-rc", true, {{"CT", "c1"}, {"AV", "1.0"}});
    const auto sent =
        sdk::Recorder::Current().Find("attribution", "trackEvent", sdk::Attribution::Fingerprint("token-rc"));
    ASSERT_EQ(sent.size(), 1u);
    // The progress parameters come before the caller's pairs, and the number 2 arrives as text.
    EXPECT_EQ(sent[0].params.ToJson().dump(), R"({"LevelIndex":"2","CT":"c1","AV":"1.0"})");
}

TEST_F(AppTrackingSenderTest, TheAuthoredGoalsConfigurationReadsAndBadOnesAreRefusedWithTheirPath) {
    // Reads the configuration from its default path; the absence of logged errors is the sign that
    // it was accepted.
    TL_AppTrackingConfig::Load(TL_AppTrackingConfig::DefaultPath());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);

    std::string error;
    // An empty object is valid, because each of the fields checked below has a default.
    const auto defaults = TL_AppTrackingConfig::FromJson(nlohmann::json::object(), error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->InterstitialPoint, 10);
    EXPECT_EQ(defaults->RewardedPoint, 25);
    EXPECT_EQ(defaults->GoalThresholdArray, (std::vector<int>{250, 400, 600}));

    struct Bad {
        const char* json;
        const char* path;
    };
    // Each entry holds one unusable value. Types are strict, so the text "400" is not converted
    // and 1.5 is not rounded. For arrays the path names the offending element: in 400, 250, 600
    // the order breaks at index 1.
    const Bad bad[] = {
        {R"({"AdGoal1ID": 3})", "$.AdGoal1ID"},
        {R"({"RewardedPoint": -25})", "$.RewardedPoint"},
        {R"({"InterstitialPoint": 1.5})", "$.InterstitialPoint"},
        {R"({"GoalThresholdArray": 250})", "$.GoalThresholdArray"},
        {R"({"GoalThresholdArray": [250, "400"]})", "$.GoalThresholdArray[1]"},
        {R"({"GoalThresholdArray": [400, 250, 600]})", "$.GoalThresholdArray[1]"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(TL_AppTrackingConfig::FromJson(nlohmann::json::parse(b.json), error)) << b.json;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The colon ends the path, so an error at $.GoalThresholdArray[1] would not pass for
        // one at $.GoalThresholdArray.
        EXPECT_EQ(error.rfind(std::string(b.path) + ":", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace game
