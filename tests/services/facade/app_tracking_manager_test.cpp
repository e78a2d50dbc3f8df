#include "services/facade/app_tracking_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "services/facade/game_progress_tracing.h"
#include "services/facade/layer_managers.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class AppTrackingRecordTest : public engine::testing::HeadlessRuntime {
  protected:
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
             e.addCallbackParameter("b", "2");
             e.addCallbackParameter("a", "1");
         },
         R"({"LevelIndex":"3","TriggerAction":"tap","b":"2","a":"1"})"},
        {"partner parameters apart from the callback ones", false,
         [](AppTrackingEvent& e) {
             e.addCallbackParameter("k", "c");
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
    GameProgressTracing::SetSource([] {
        return sdk::Parameters{{"TriggerAction", "tap"}, {"LevelIndex", 3}, {"Other", 1}};
    });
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
        EXPECT_FALSE(record.Revenue.has_value());
        EXPECT_TRUE(record.Currency.empty());
        LayerManagers::AppTrackingManager().TrackEvent(record, false);
        EXPECT_EQ(SentParams(), "{}");
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 4u);
}

TEST_F(AppTrackingRecordTest, TheDictionaryFormSendsItsPairsAsARecordWithoutProgressWhenNotAsked) {
    GameProgressTracing::SetSource([] { return sdk::Parameters{{"LevelIndex", 3}}; });
    LayerManagers::AppTrackingManager().TrackEvent("token-ucs", {{"ok", "1"}, {"extra", "x"}}, false);
    EXPECT_EQ(SentParams(), R"({"ok":"1","extra":"x"})");
}

class AppTrackingRevenueTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override { engine::testing::AnalyticsReady(); }
};

TEST_F(AppTrackingRevenueTest, APaidAdIsReportedInMillionthsOfADollarOrNotAtAll) {
    struct Case {
        double revenue;
        std::size_t reports;
        long long micros;
        engine::LogType logged;  // Log: nothing at warning or error level
    };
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

}  // namespace
}  // namespace game
