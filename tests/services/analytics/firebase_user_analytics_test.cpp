/*
 * Checks the lifetime-value reports: as the estimated total grows, one event is sent for each grid
 * step reached, and the last step sent is kept in the preference LastSentEstLTV so that no step is
 * repeated. Start-up may report step zero by itself, so tests of later steps note how many events
 * were sent first and look only past that point. The grid is counted in thousandths, and the step
 * 0.050 appears in event names as 0f050.
 */
#include "services/analytics/firebase_user_analytics.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "sdk/recorder.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class FirebaseUserAnalyticsTest : public engine::testing::HeadlessRuntime {
  protected:
    // Events sent after the start-up report.
    std::vector<std::string> StepsAfter(std::size_t first) const {
        std::vector<std::string> steps;
        const auto events = sdk::Recorder::Current().Find("app_backend", "logEvent");
        for (std::size_t i = first; i < events.size(); ++i) steps.push_back(events[i].name);
        return steps;
    }
    std::size_t Sent() const { return sdk::Recorder::Current().Count("app_backend", "logEvent"); }
};

TEST_F(FirebaseUserAnalyticsTest,
       AFreshInstallReportsStepZeroAtStartUpEvenThoughAnalyticsAreEnabledAfterwards) {
    AnalyticManager::Instance()
        .Initialize();  // the start-up report is asked for before analytics are enabled
    // Nothing is stored while the report is still waiting; the step is found in the preferences
    // only after it has gone out.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSentEstLTV", "none"), "none");
    engine::testing::AnalyticsReady();
    EXPECT_EQ(StepsAfter(0), std::vector<std::string>{"TL_conv_est_0f000"});
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSentEstLTV"), "0.000");
    // Only the app backend hears of it.
    EXPECT_EQ(sdk::Recorder::Current().Count("social", "logAppEvent"), 0u);
    EXPECT_EQ(sdk::Recorder::Current().Count("game_analytics", "designEvent"), 0u);
}

struct StepCase {
    const char* stored;  // "LastSentEstLTV"
    double total;
    std::vector<std::string> events;  // grid values, "." as "f"
    const char* storedAfter;
};

class LifetimeStepTest : public FirebaseUserAnalyticsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LifetimeStepTest, SendsEveryGridStepUpToTheTotalOnce) {
    const StepCase& c = GetParam();
    engine::PlayerPrefs::SetString("LastSentEstLTV", c.stored);
    engine::testing::AnalyticsReady();
    // Taken after start-up, so that whatever it sent stays out of the comparison.
    const std::size_t first = Sent();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(c.total);
    std::vector<std::string> expected;
    for (const std::string& e : c.events) expected.push_back("TL_conv_est_" + e);
    EXPECT_EQ(StepsAfter(first), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSentEstLTV"), c.storedAfter);
    // The same total again sends nothing.
    const std::size_t again = Sent();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(c.total);
    EXPECT_EQ(Sent(), again);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, LifetimeStepTest,
    ::testing::Values(StepCase{"0.000", 0.0044, {"0f001", "0f002", "0f003", "0f004"}, "0.004"},
                      StepCase{"0.000", 0.0049, {"0f001", "0f002", "0f003", "0f004", "0f005"}, "0.005"},
                      StepCase{"0.048", 0.0553, {"0f049", "0f050", "0f052", "0f054"}, "0.054"},
                      StepCase{"0.098", 0.1234, {"0f100", "0f105", "0f110", "0f115", "0f120"}, "0.120"},
                      StepCase{"0.595", 0.637, {"0f600", "0f610", "0f620", "0f630"}, "0.630"},
                      StepCase{"0.630", 0.6, {}, "0.630"}));

// The sections add up to 215: 50 steps to 0.05, 25 to 0.1, 100 to 0.6 and 40 to 1.0. Zero is not
// among them because it is already stored. Index 49 is therefore the 50th step, 0.050.
TEST_F(FirebaseUserAnalyticsTest, FromZeroToOneDollarAre215StepsInOrder) {
    engine::PlayerPrefs::SetString("LastSentEstLTV", "0.000");
    engine::testing::AnalyticsReady();
    const std::size_t first = Sent();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(1.0);
    const auto steps = StepsAfter(first);
    ASSERT_EQ(steps.size(), 215u);
    EXPECT_EQ(steps[49], "TL_conv_est_0f050");
    EXPECT_EQ(steps[74], "TL_conv_est_0f100");
    EXPECT_EQ(steps[174], "TL_conv_est_0f600");
    EXPECT_EQ(steps.back(), "TL_conv_est_1f000");
}

TEST_F(FirebaseUserAnalyticsTest, ManySmallRevenuesReachEachThresholdExactly) {
    // Sums of small revenues that land exactly on a threshold (in floating point each of them drifts
    // just below it): the step is sent.
    struct Case {
        int count;
        long long thousandthsEach;  // per revenue
        const char* last;
    };
    const Case cases[] = {{50, 1, "TL_conv_est_0f050"},
                          {100, 1, "TL_conv_est_0f100"},
                          {600, 1, "TL_conv_est_0f600"},
                          {1000, 1, "TL_conv_est_1f000"}};
    for (const Case& c : cases) {
        engine::Runtime fresh;
        engine::testing::AnalyticsReady();
        long long total = 0;
        for (int i = 0; i < c.count; ++i) {
            // Whole thousandths add up without rounding, so 100 revenues of 1 are exactly 100. The
            // running total is passed on, not the single revenue.
            total += c.thousandthsEach;
            FirebaseUserAnalytics::SendEstLTVUpdatedEventsThousandths(total);
        }
        EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent").back().name, c.last) << c.count;
    }
}

TEST_F(FirebaseUserAnalyticsTest, AStoredStepThatIsNotANumberIsKeptLoggedOnceAndCountedFromTheStart) {
    engine::PlayerPrefs::SetString("LastSentEstLTV", "n/a");
    // -1 lies below step zero, so step zero still counts as unsent. The second read checks that
    // the error is not logged again.
    EXPECT_EQ(FirebaseUserAnalytics::LastSentEstLTVThousandths(), -1);
    EXPECT_EQ(FirebaseUserAnalytics::LastSentEstLTVThousandths(), -1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSentEstLTV"), "n/a");
    // Start-up reports step zero, and this is what replaces the unreadable text.
    engine::testing::AnalyticsReady();
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSentEstLTV"), "0.000");
}

// The width of the section a value falls in decides the result: 0.0553 lies in the 0.002 section
// and gives 0.054, 0.108 lies in the 0.005 section and gives 0.105. The negative value comes back
// unchanged.
TEST(ProcessDoubleTest, TheGridPointAtOrBelowAValue) {
    const std::pair<double, double> cases[] = {{0.0, 0.0},     {0.0504, 0.05}, {0.0553, 0.054},
                                               {0.1, 0.1},     {0.1234, 0.12}, {0.108, 0.105},
                                               {0.106, 0.105}, {0.637, 0.63},  {-0.5, -0.5}};
    for (const auto& [value, grid] : cases)
        EXPECT_DOUBLE_EQ(FirebaseUserAnalytics::ProcessDouble(value), grid) << value;
}

}  // namespace
}  // namespace game
