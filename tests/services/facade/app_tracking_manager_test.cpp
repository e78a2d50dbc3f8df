/*
 * Checks the tracking manager from event records to start-up. The first tests fill an
 * AppTrackingEvent, send it and compare the whole JSON that reached the attribution SDK. The next
 * ones report paid ads, where a revenue that is undisclosed or refused sends nothing. The last
 * ones drive a manager of their own through Initialize: the SDK starts at once, but the manager
 * counts as initialized only when the attribution arrives some frames later, and that arrival
 * fills the user properties. Tokens and ad unit ids must never show in the recorder's output.
 */
#include "services/facade/app_tracking_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "services/analytics/user_properties.h"
#include "services/facade/layer_managers.h"
#include "tests/services/facade/fake_game_progress.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class AppTrackingRecordTest : public engine::testing::HeadlessRuntime {
  protected:
    // Gives the JSON only when exactly one event was sent. Otherwise the text names the number, as
    // in "sent 0", so a failed comparison shows what went wrong. Callers must clear the recorder
    // before each event.
    static std::string SentParams() {
        const auto sent = sdk::Recorder::Current().Find("attribution", "trackEvent");
        return sent.size() == 1 ? sent[0].params.ToJson().dump() : "sent " + std::to_string(sent.size());
    }
};

TEST_F(AppTrackingRecordTest, EveryFieldOfARecordReachesTheSdkAndOnlyWhatWasSet) {
    struct Case {
        const char* what;
        bool withProgress;
        std::function<void(AppTrackingEvent&)> fill;
        const char* sent;
    };
    const Case cases[] = {
        {"token alone", false, [](AppTrackingEvent&) {}, "{}"},
        {"progress first, then the record's own parameters in order", true,
         [](AppTrackingEvent& e) {
             // "b" goes in before "a" and must come out first, so parameters keep the order of
             // insertion and are not sorted.
             e.addCallbackParameter("b", "2");
             e.addCallbackParameter("a", "1");
         },
         R"({"LevelIndex":"3","TriggerAction":"tap","b":"2","a":"1"})"},
        {"partner parameters apart from the callback ones", false,
         [](AppTrackingEvent& e) {
             e.addCallbackParameter("k", "c");
             // The same key is used in both sets. The partner one is recorded under an "@partner:"
             // prefix, so neither value hides the other.
             e.addPartnerParameter("k", "p");
         },
         R"({"k":"c","@partner:k":"p"})"},
        {"revenue in millionths with its currency", false,
         [](AppTrackingEvent& e) { e.setRevenue(0.0000149, "USD"); },
         R"({"@revenueMicros":15,"@currency":"USD"})"},
        {"revenue without a currency is not sent", false, [](AppTrackingEvent& e) { e.setRevenue(1.5, ""); },
         "{}"},
        {"a callback id without a transaction id", false,
         [](AppTrackingEvent& e) { e.setCallbackId("cb-1"); }, R"({"@callbackId":"cb-1"})"},
        {"a transaction id", false, [](AppTrackingEvent& e) { e.setTransactionId("tx-9"); },
         R"({"@transactionId":"tx-9"})"},
    };
    // TriggerAction is given first here but LevelIndex is sent first, so the order of the progress
    // keys is the manager's own and not the provider's.
    testing::ProvideGameProgress([] {
        return sdk::Parameters{{"TriggerAction", "tap"}, {"LevelIndex", 3}, {"Other", 1}};
    });
    // Revenue is rounded to whole millionths: 0.0000149 is 14.9 millionths and goes out as 15. An
    // amount with an empty currency is dropped, and the rest of the event is still sent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::Recorder::Current().ForgetRecords();
        AppTrackingEvent record("token-record");
        c.fill(record);
        LayerManagers::AppTrackingManager().TrackEvent(record, c.withProgress);
        EXPECT_EQ(SentParams(), c.sent);
        const auto sent = sdk::Recorder::Current().Find("attribution", "trackEvent");
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].name, sdk::Attribution::Fingerprint("token-record"));
        }
    }
}

TEST_F(AppTrackingRecordTest, ARevenueThatIsNotANumberNegativeOrAbsurdIsRefusedAndTheEventStillSent) {
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), -0.01, 1e9, std::numeric_limits<double>::infinity()}) {
        sdk::Recorder::Current().ForgetRecords();
        AppTrackingEvent record("token-bad-revenue");
        record.setRevenue(bad, "USD");
        // A refused amount leaves the currency unset too, so the event does not carry a currency
        // with nothing to apply it to.
        EXPECT_FALSE(record.Revenue.has_value());
        EXPECT_TRUE(record.Currency.empty());
        LayerManagers::AppTrackingManager().TrackEvent(record, false);
        EXPECT_EQ(SentParams(), "{}");
    }
    // Four bad values give four errors in all, so sending the event afterwards adds no error of
    // its own.
    EXPECT_EQ(log().Count(engine::LogType::Error), 4u);
}

TEST_F(AppTrackingRecordTest, TheDictionaryFormSendsItsPairsAsARecordWithoutProgressWhenNotAsked) {
    // A provider is set so that leaked progress would show up: with no provider the test could
    // pass for the wrong reason.
    testing::ProvideGameProgress([] { return sdk::Parameters{{"LevelIndex", 3}}; });
    LayerManagers::AppTrackingManager().TrackEvent("token-ucs", {{"ok", "1"}, {"extra", "x"}}, false);
    EXPECT_EQ(SentParams(), R"({"ok":"1","extra":"x"})");
}

class AppTrackingRevenueTest : public engine::testing::HeadlessRuntime {
  protected:
    // TrackRevenue also writes to analytics, as the test without ad info shows, so analytics is
    // made ready first.
    void SetUp() override { engine::testing::AnalyticsReady(); }
};

TEST_F(AppTrackingRevenueTest, APaidAdIsReportedInMillionthsOfADollarOrNotAtAll) {
    struct Case {
        double revenue;
        std::size_t reports;
        long long micros;
        engine::LogType logged;  // Log: nothing at warning or error level
    };
    // Zero is a real amount and is reported as 0. Exactly -1 means undisclosed and brings only a
    // warning, while another negative, a value that is not a number or an amount as large as 5000
    // counts as an error. A reported amount is in millionths: 0.002 gives 2000.
    const Case cases[] = {
        {0.002, 1, 2000, engine::LogType::Log},
        {0, 1, 0, engine::LogType::Log},
        {-1, 0, 0, engine::LogType::Warning},  // the network did not disclose it
        {-0.5, 0, 0, engine::LogType::Error},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, engine::LogType::Error},
        {5000, 0, 0, engine::LogType::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revenue);
        sdk::Recorder::Current().ForgetRecords();
        // Created anew for each case, so the counts at the end of the loop body cover this one
        // report only.
        engine::LogCapture log;
        sdk::AdInfo info;
        info.adUnitId = "unit-secret";
        info.networkName = "NetA";
        info.placement = "level_end";
        info.revenue = c.revenue;
        LayerManagers::AppTrackingManager().TrackRevenue(info);
        const auto reports =
            sdk::Recorder::Current().Find("attribution", "trackAdRevenue", "applovin_max_sdk");
        ASSERT_EQ(reports.size(), c.reports);
        if (c.reports == 1) {
            // The whole JSON is compared, so an extra field, such as the ad unit id set above,
            // would fail here.
            EXPECT_EQ(reports[0].params.ToJson().dump(),
                      R"({"revenueMicros":)" + std::to_string(c.micros) +
                          R"(,"currency":"USD","adNetwork":"NetA","placement":"level_end"})");
        }
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.logged == engine::LogType::Warning ? 1u : 0u);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.logged == engine::LogType::Error ? 1u : 0u);
    }
    EXPECT_EQ(sdk::Recorder::Current().ToJsonLines().find("unit-secret"), std::string::npos);
}

TEST_F(AppTrackingRevenueTest, WithoutAdInfoOnlyTheAnalyticsEventSaysSo) {
    LayerManagers::AppTrackingManager().TrackRevenue(std::nullopt);
    EXPECT_EQ(sdk::Recorder::Current().Count("attribution", "trackAdRevenue"), 0u);
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "AdInfo is NULL!"), 1u);
}

class AppTrackingStartTest : public engine::testing::HeadlessRuntime {
  protected:
    // Frames between the start of the SDK and the arrival of the attribution. The tests tick to
    // just before and just after it.
    static constexpr int kAttributionFrames = 5;
    void SetUp() override {
        config.appToken = "app-token-secret";
        config.interstitialEventId = "int";
        config.rewardedEventId = "rew";
        config.interstitialOppEventId = "int-opp";
        config.rewardedOppEventId = "rew-opp";
        config.ucsId = "ucs";
        // Set before any test calls Initialize, because the start has to find the scripted
        // attribution and its delay.
        sdk::Attribution::Current().SetScript(
            {.attribution = {"trk", "Organic", "device-1"}, .latency = {.frames = kAttributionFrames}});
    }
    static std::size_t Starts() { return sdk::Recorder::Current().Count("attribution", "start"); }

    // Initialize is given the address of this member. It is declared before the manager, so it is
    // destroyed after it and the pointer stays valid for the manager's whole life.
    AppTrackingManagerConfig config;
    AppTrackingManager manager;
};

TEST_F(AppTrackingStartTest, TheSdkStartsForProductionAndTheFirstAttributionFillsTheUserProperties) {
    engine::GameObject* root = engine::GameObject::Create("TransportLayer");
    // The parent is set before Initialize, so that the routine runner checked below hangs under
    // it.
    manager.SetRoutineParent(root->transform());
    manager.Initialize(&config);

    const auto starts = sdk::Recorder::Current().Find("attribution", "start", "Adjust");
    ASSERT_EQ(starts.size(), 1u);
    // The record says only that an app token was given, and the next check makes sure the token's
    // text is nowhere in the output.
    EXPECT_EQ(starts[0].params.ToJson().dump(),
              R"({"environment":"production","logsSuppressed":true,"appTokenGiven":true})");
    EXPECT_EQ(sdk::Recorder::Current().ToJsonLines().find("app-token-secret"), std::string::npos);
    engine::GameObject* host = engine::GameObject::Find("Adjust");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<sdk::AttributionHost>(), nullptr);
    engine::GameObject* runner = engine::GameObject::Find("AnalyticsRoutineRunner");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->transform()->parent(), root->transform());

    // Four of the five frames: the SDK has started, but the manager must not yet count as
    // initialized, and the tracker is still empty.
    Tick(kAttributionFrames - 1);
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(UserProperties::TL_Tracker(), "");
    // Six frames in all, one more than the delay, so the attribution has arrived.
    Tick(2);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(UserProperties::TL_Tracker(), "trk");
    EXPECT_EQ(UserProperties::TL_TrackerName(), "Organic");
    EXPECT_EQ(UserProperties::TL_UID(), "device-1");

    // A later change of attribution reaches the user properties at once, without a tick.
    sdk::Attribution::Current().ChangeAttribution({"trk2", "Campaign", "device-1"});
    EXPECT_EQ(UserProperties::TL_Tracker(), "trk2");
    EXPECT_EQ(UserProperties::TL_TrackerName(), "Campaign");
}

TEST_F(AppTrackingStartTest, ASecondInitializeStartsAgainOnlyWhileTheAttributionHasNotArrived) {
    manager.Initialize(&config);
    Tick(1);
    manager.Initialize(&config);
    EXPECT_EQ(Starts(), 2u) << "before the attribution arrived";
    // The second start reuses the host object; two hosts would mean that the start-up had built
    // its objects twice.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<sdk::AttributionHost>().size(), 1u);
    Tick(kAttributionFrames + 1);
    ASSERT_TRUE(manager.IsInitialized());
    // The attribution has arrived by now, so this call must leave the number of starts at 2.
    manager.Initialize(&config);
    EXPECT_EQ(Starts(), 2u) << "after it arrived";
}

TEST_F(AppTrackingStartTest, WithoutAConfigurationNothingStartsAndNoTokenIsKnown) {
    manager.Initialize(nullptr);
    EXPECT_EQ(Starts(), 0u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no configuration"));
    EXPECT_EQ(manager.GetInterstitialEventId(), "");
    // With no configuration the consent token is unknown, so the event is dropped and not sent
    // under an empty token.
    manager.TrackUCS(true);
    EXPECT_EQ(sdk::Recorder::Current().Count("attribution", "trackEvent"), 0u);
}

TEST_F(AppTrackingStartTest, TheGettersGiveTheConfigurationsAdTokens) {
    manager.Initialize(&config);
    // The four tokens differ from one another, so a getter that returned its neighbour's token
    // would fail.
    EXPECT_EQ(manager.GetInterstitialEventId(), "int");
    EXPECT_EQ(manager.GetRewardedEventId(), "rew");
    EXPECT_EQ(manager.GetInterstitialOpportunityEventId(), "int-opp");
    EXPECT_EQ(manager.GetRewardedOpportunityEventId(), "rew-opp");
}

TEST_F(AppTrackingStartTest, TheConsentEventSaysOkUnderItsTokenUnlessTheTokenIsEmpty) {
    struct Case {
        const char* ucsId;
        bool status;
        const char* sent;  // null: nothing sent
    };
    const Case cases[] = {
        {"ucs", true, R"({"ok":"1"})"}, {"ucs", false, R"({"ok":"0"})"}, {"", true, nullptr}};
    testing::ProvideGameProgress([] { return sdk::Parameters{{"LevelIndex", 3}}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ucsId);
        sdk::Recorder::Current().ForgetRecords();
        config.ucsId = c.ucsId;
        // Nothing ticks in this loop, so the attribution never arrives and each Initialize is
        // carried out again. That is how the manager picks up the token changed on the line above;
        // once initialized, it would not start again.
        manager.Initialize(&config);
        manager.TrackUCS(c.status);
        const auto sent = sdk::Recorder::Current().Find("attribution", "trackEvent");
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].name, sdk::Attribution::Fingerprint(c.ucsId));
            // The expected JSON holds "ok" alone although a progress provider is set, so the
            // consent event goes out without progress parameters.
            EXPECT_EQ(sent[0].params.ToJson().dump(), c.sent);
        }
    }
}

}  // namespace
}  // namespace game
