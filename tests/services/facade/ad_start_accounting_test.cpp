/*
 * Plays scripted ads through the ad manager and checks what each start or banner payment leaves
 * behind: counts and lifetime values in the user properties, an analytics event, an attribution
 * event and a revenue report. A test scripts the fills, calls Start, waits out the show gap where
 * an interstitial needs it, shows the ad and then reads the recorder. The recorder is not emptied
 * between ads, so the expected counts and totals grow from case to case and the order of the cases
 * matters. Banners are valued on each refresh and never counted as shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "sdk/ad_mediation.h"
#include "sdk/recorder.h"
#include "services/analytics/user_properties.h"
#include "services/facade/ad_manager.h"
#include "services/facade/advanced_bidding_ecpms.h"
#include "services/facade/ios_att_conversion_manager.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_ad_utility.h"
#include "tests/services/facade/ad_manager_fixture.h"

namespace game {
namespace {

class AdStartAccountingTest : public testing::AdManagerFixture {
  protected:
    // Takes the newest value sent for the property, because a total is sent again as it grows. The
    // "-" for a property that was never sent cannot equal an expected total.
    static std::string Mirrored(std::string_view property) {
        const auto sent = sdk::Recorder::Current().Find("app_backend", "setUserProperty", property);
        return sent.empty() ? "-" : sdk::ValueText(*sent.back().params.Find("value"));
    }
    // The record's texts under these keys, as a table of key and expected text.
    static void ExpectTexts(const sdk::Record& record,
                            const std::vector<std::pair<std::string_view, std::string_view>>& expected) {
        for (const auto& [key, text] : expected) EXPECT_EQ(Text(record, key), text) << key;
    }
    // Gives a readable text for an empty list, so a report that was never sent fails the
    // comparison and back() is not called on nothing.
    static std::string Last(const std::vector<sdk::Record>& records, std::string_view key) {
        return records.empty() ? "(no record)" : Text(records.back(), key);
    }
};

// One ad of either kind started from a fill of this network, revenue and precision.
struct StartCase {
    const char* name;
    bool rewarded;
    const char* from;  // rewarded only
    sdk::AdInfo info;
    // What the start reports and adds.
    const char* estValue;
    // The revenue times 100000. It is filled in even where estValue is -1: an estimated 0.003
    // still gives 300.
    const char* rev;
    const char* precType;
    const char* undisclosed;
    // A running total of the kind. Interstitials go 0.002000, 0.002000, 0.002500, because an
    // undisclosed ad adds nothing while no eCPM is known. Videos stay at 0.000015, which is
    // 0.0000149 at six decimals, because the three later ones have no value to add.
    const char* estLTV;  // of the kind, after the start
    // A running count for the kind, not a flag for this ad: the third interstitial is disclosed
    // and still expects 1, left by the second.
    int undisclosedCount;
};

TEST_F(AdStartAccountingTest, EachStartIsCountedValuedAndReportedFromItsFillRecord) {
    const StartCase cases[] = {
        {"exact interstitial",
         false,
         "",
         {.networkName = "StandIn", .revenue = 0.002},
         "0.002",
         "200",
         "1",
         "0",
         "0.002000",
         0},
        {"undisclosed interstitial",
         false,
         "",
         {.networkName = "Facebook Bidding", .revenue = -1},
         "-1",
         "-100000",
         "1",
         "1",
         "0.002000",
         1},
        {"precision without a name",
         false,
         "",
         {.revenue = 0.0005, .revenuePrecision = ""},
         "0.0005",
         "50",
         "3",
         "0",
         "0.002500",
         1},
        {"tiny exact video",
         true,
         "Spinner",
         {.revenue = 0.0000149},
         "1.49E-05",
         "1",
         "1",
         "0",
         "0.000015",
         0},
        {"estimated video",
         true,
         "",
         {.revenue = 0.003, .revenuePrecision = "estimated"},
         "-1",
         "300",
         "2",
         "0",
         "0.000015",
         0},
        {"publisher-defined video",
         true,
         "MoneyBubble",
         {.revenue = 0.003, .revenuePrecision = "publisher_defined"},
         "-1",
         "300",
         "0",
         "0",
         "0.000015",
         0},
        {"undisclosed video",
         true,
         "Spinner",
         {.networkName = "facebook", .revenue = -1},
         "-1",
         "-100000",
         "1",
         "1",
         "0.000015",
         1},
    };
    sdk::AdScript script;
    // Each kind has its own queue, filled in case order, so the nth show of a kind plays the nth
    // case of that kind. Reordering cases within a kind changes the running totals they must
    // expect.
    for (const StartCase& c : cases) {
        sdk::AdFill fill;
        fill.info = c.info;
        (c.rewarded ? script.rewarded : script.interstitial).push_back(fill);
    }
    Start(script);
    int interstitials = 0, videos = 0;
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Wait(31);  // past the show gap, which each closed interstitial starts again
        if (c.rewarded) {
            ASSERT_TRUE(TL_AdUtility::ShowRewardedAd(c.from, ""));
        } else {
            ASSERT_TRUE(TL_AdUtility::ShowInterstitialAd(""));
        }
        // Counted here separately from the game's own counters. As old records stay in the
        // recorder, it is also the number of start events each report must hold by now, so a
        // doubled or dropped event fails the size checks.
        const int showOrder = c.rewarded ? ++videos : ++interstitials;
        const std::string kind = c.rewarded ? "RV" : "INT";
        const auto analytics = Analytics(c.rewarded ? "AD_REW_START_AppLovin" : "AD_INT_START_AppLovin");
        const auto attribution =
            Tracked(c.rewarded ? Tokens().rewardedEventId : Tokens().interstitialEventId);
        ASSERT_EQ(analytics.size(), static_cast<std::size_t>(showOrder));
        ASSERT_EQ(attribution.size(), static_cast<std::size_t>(showOrder));
        // Show orders count per kind from 1.
        EXPECT_EQ(Last(analytics, "ShowOrder"), std::to_string(showOrder));
        EXPECT_EQ(Last(attribution, "ShowOrder"), std::to_string(showOrder));
        // Attribution gets the short text form, such as 1.49E-05, and is compared as text. The
        // analytics value is compared as a number, so its spelling does not matter.
        EXPECT_EQ(Last(attribution, "EstValue"), c.estValue);
        EXPECT_DOUBLE_EQ(std::stod(Last(analytics, "EstValue")), std::stod(c.estValue));
        EXPECT_EQ(Last(analytics, "Undisclosed"), c.undisclosed);
        // Interstitial events carry no "from" key, and neither does a video started with an empty
        // one; Text gives "(none)" for a key that is absent.
        EXPECT_EQ(Last(analytics, "from"), *c.from ? c.from : "(none)");
        EXPECT_EQ(Last(attribution, "rev"), c.rev);
        EXPECT_EQ(Last(attribution, "precType"), c.precType);
        EXPECT_EQ(Last(attribution, "conValue"), "0");
        // The total is read here after the show and must match the one inside the event. The ad is
        // therefore added to the total before its event is sent: after the first case both say
        // 0.002000.
        EXPECT_EQ(Last(attribution, "UserLTV"), UserProperties::TL_estLTV_ALL());
        EXPECT_EQ(Mirrored("TL_count_" + kind), std::to_string(showOrder));
        EXPECT_EQ(Mirrored("TL_estLTV_" + kind), c.estLTV);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TL_undisclosed_" + kind), c.undisclosedCount);
        Tick(2);  // the ad closes
    }
}

TEST_F(AdStartAccountingTest, ARecordsFieldsReachBothReportsInTheirForms) {
    sdk::AdScript script;
    script.interstitial = {{.info = {.networkName = "Net A",
                                     .networkPlacement = "slot-7",
                                     .revenue = 0.01,
                                     .waterfallName = "Main",
                                     .waterfallTestName = "B",
                                     .latencyMillis = 250.5,
                                     .networkResponses = {{"Other", 40}, {"Net A", 180.25}}}}};
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();  // the first run starts now
    Start(script);
    Wait(31);
    TL_AdUtility::ShowInterstitialAd("");
    const auto analytics = Analytics("AD_INT_START_AppLovin");
    ASSERT_EQ(analytics.size(), 1u);
    const std::vector<std::string> analyticsKeys{
        "responseTime", "NetworkName", "NetworkPlacement", "ValueType", "EstValue",
        "Undisclosed",  "FormatIssue", "ShowOrder",        "WfName",    "WfTestName"};
    // Drops the four game-progress keys and keeps the order of the rest, because the vectors are
    // compared position by position.
    std::vector<std::string> keys;
    for (const auto& [key, value] : analytics[0].params)
        if (key != "TriggerAction" && key != "LevelIndex" && key != "PrevOppLevelIndex" && key != "LevelTag")
            keys.push_back(key);
    EXPECT_EQ(keys, analyticsKeys);
    // Analytics gets the lower-cased network name and the plain 250.5, while attribution below
    // gets 250.50 with two decimals and the revenue report keeps the spelling "Net A".
    ExpectTexts(analytics[0], {{"responseTime", "250.5"},
                               {"NetworkName", "net a"},
                               {"NetworkPlacement", "slot-7"},
                               {"ValueType", "exact"}});

    const auto attribution = Tracked(Tokens().interstitialEventId);
    ASSERT_EQ(attribution.size(), 1u);
    // Order counts as well as content. rev is 0.01 times 100000, so 1000. netRespT is the 180.25
    // of the network that filled, not the 40 of the other one that answered.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"med", "applovin"},     {"adUnit", sdk::Attribution::UnitFingerprint(IntUnit())},
        {"item", "na"},          {"netPlace", "slot-7"},
        {"WfName", "Main"},      {"WfTestName", "B"},
        {"respT", "250.50"},     {"netRespT", "180.25"},
        {"precType", "1"},       {"rev", "1000"},
        {"conValue", "0"},       {"EstValue", "0.01"},
        {"Undisclosed", "0"},    {"FormatIssue", "0"},
        {"ShowOrder", "1"},      {"InFirstDay", "True"},
        {"UserLTV", "0.010000"},
    };
    std::vector<std::pair<std::string, std::string>> sent;
    bool own = false;  // the game-progress parameters come first
    for (const auto& [key, value] : attribution[0].params) {
        own = own || key == "med";
        if (own) sent.emplace_back(key, sdk::ValueText(value));
    }
    EXPECT_EQ(sent, expected);
    // The start reports the ad's revenue to attribution, by the ad's record of its load.
    const auto revenue = sdk::Recorder::Current().Find(sdk::Attribution::kSdk, "trackAdRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    // This report counts millionths of a dollar, so 0.01 gives 10000, ten times the rev of the
    // start event.
    EXPECT_EQ(Text(revenue[0], "revenueMicros"), "10000");
    EXPECT_EQ(Text(revenue[0], "adNetwork"), "Net A");
}

TEST_F(AdStartAccountingTest, AVideoStartedWithoutAStoredRecordReportsTheDefaults) {
    // The usual manager has the video loaded, which makes it ready in the mediation layer that
    // both managers use. The second manager keeps its own fill records and has none for this unit,
    // so its show goes ahead with default values.
    Start({});
    // A manager that never heard of the stand-in's loads: the video is ready, but it has no record.
    AdManager unaware{LayerManagers::AdManagerConfig()};
    unaware.ShowRewardedVideo(RewUnit(), "RewardedChest", "");
    const auto analytics = Analytics("AD_REW_START_AppLovin");
    ASSERT_EQ(analytics.size(), 1u);
    ExpectTexts(
        analytics[0],
        {{"NetworkName", "na"}, {"responseTime", "-1"}, {"EstValue", "-1"}, {"from", "RewardedChest"}});
    const auto attribution = Tracked(Tokens().rewardedEventId);
    ASSERT_EQ(attribution.size(), 1u);
    // No first run was recorded, so the first day cannot be told.
    ExpectTexts(attribution[0], {{"InFirstDay", "False"},
                                 {"netPlace", "na"},
                                 {"respT", "-1.00"},
                                 {"netRespT", "-1.00"},
                                 {"rev", "-100000"}});
    // The default estimated value of -1 is a marker and must not be added; the total would
    // otherwise turn negative.
    EXPECT_EQ(UserProperties::TL_estLTV_RV(), "0.000000");
    // No ad info goes to the revenue report, which says so.
    EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent", "AdInfo is NULL!").size(), 1u);
    EXPECT_TRUE(sdk::Recorder::Current().Find(sdk::Attribution::kSdk, "trackAdRevenue").empty());
}

TEST_F(AdStartAccountingTest, AnUndisclosedAdIsWorthTheAssumedEcpmOnceOneIsKnown) {
    // Only interstitials get an assumed value. It is already per impression, so 0.0015 goes into
    // the total as it stands.
    AdvancedBiddingECMPs::SetInterstitalECPMs({.Facebook = 0.0015f});
    sdk::AdScript script;
    script.interstitial = {{.info = {.networkName = "Facebook", .revenue = -1}}};
    script.rewarded = {{.info = {.networkName = "Facebook", .revenue = -1}}};
    Start(script);
    Wait(31);
    TL_AdUtility::ShowInterstitialAd("");
    TL_AdUtility::ShowRewardedAd("Spinner", "");
    EXPECT_EQ(UserProperties::TL_estLTV_INT(), "0.001500");
    EXPECT_EQ(UserProperties::TL_estLTV_RV(), "0.000000");  // its own eCPM is still -1
    // Both ads count as undisclosed, whether or not a value could be assumed for them.
    EXPECT_EQ(UserProperties::TL_undisclosed_ALL(), "2");
}

TEST_F(AdStartAccountingTest, AThrowingStartSubscriberLeavesTheAccountingWhole) {
    Start({});
    // The exception is thrown while the start is being announced. If it escaped, the count, either
    // report or the show itself could be skipped, so each is checked to have happened exactly
    // once.
    Ads().InterstitialWillStart.Subscribe(
        [](const std::string&) { throw std::runtime_error("haptics broke"); });
    Wait(31);
    TL_AdUtility::ShowInterstitialAd("");
    EXPECT_EQ(UserProperties::ShowedInterstitialCount(), 1);
    EXPECT_EQ(Analytics("AD_INT_START_AppLovin").size(), 1u);
    EXPECT_EQ(Tracked(Tokens().interstitialEventId).size(), 1u);
    EXPECT_EQ(Sdk("showInterstitial").size(), 1u);
}

TEST_F(AdStartAccountingTest, EachBannerPaymentIsRecordedValuedAndReportedWithoutCountingAShow) {
    struct Case {
        const char* name;
        sdk::AdInfo info;
        const char* estValue;
        // Serves both as this payment's flag and as the running count of undisclosed banners. The
        // two agree only because the single undisclosed case comes last; a disclosed case after it
        // would need two separate fields.
        int undisclosed;
        const char* estLTV;  // of banners, after the payment
        // A running count too. The estimated payment raises it to 2, since its 0.004 is reported
        // even though it adds nothing to the lifetime value. The undisclosed one has no amount to
        // report and leaves it at 2.
        std::size_t attributionRevenues;
    };
    const Case cases[] = {
        {"exact", {.networkName = "StandIn", .revenue = 0.001}, "0.001", 0, "0.001000", 1},
        {"estimated", {.revenue = 0.004, .revenuePrecision = "estimated"}, "-1", 0, "0.001000", 2},
        {"undisclosed", {.networkName = "Facebook", .revenue = -1}, "-1", 1, "0.001000", 2},
    };
    sdk::AdScript script;
    // The first case has to be in the script before Start, because the first banner load uses it.
    // The loop swaps in the later cases between refreshes.
    script.banner = {.refreshSeconds = 10, .info = cases[0].info};
    Start(script, true);
    const auto filled = [] { return sdk::Recorder::Current().Find("social", {}, "AD_BANNER_REQ_FILLED"); };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (i > 0) {  // the next refresh loads what the script says now
            script.banner.info = c.info;
            sdk::AdMediation::Current().SetScript(script);
            // Just past one refresh of 10 seconds, so exactly one more fill arrives. A longer wait
            // could bring a second one and break the i + 1 counts.
            Wait(10.1);
        }
        ASSERT_EQ(filled().size(), i + 1);
        ExpectTexts(filled().back(), {{"LineItemName", "na"},
                                      {"LineItemKey", "na"},
                                      {"EstValue", c.estValue},
                                      {"Undisclosed", std::to_string(c.undisclosed)},
                                      {"FormatIssue", "0"}});
        EXPECT_FALSE(filled().back().params.Contains("LevelIndex"));  // no game-progress parameters
        EXPECT_EQ(UserProperties::TL_estLTV_Banner(), c.estLTV);
        EXPECT_EQ(UserProperties::TL_undisclosed_Banner(), std::to_string(c.undisclosed));
        EXPECT_EQ(sdk::Recorder::Current().Find(sdk::Attribution::kSdk, "trackAdRevenue").size(),
                  c.attributionRevenues);
        EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent", "ad_impression").size(), i + 1);
        ASSERT_TRUE(Ads().BannerFillData().has_value());
        EXPECT_EQ(Ads().BannerFillData()->format, "BANNER");
    }
    EXPECT_EQ(UserProperties::TL_count_Banner(), "0");
    // Searched over the whole run: three payments were handled, but this event was sent once.
    EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent", "TL_conv_est_0f001").size(), 1u);
}

}  // namespace
}  // namespace game
