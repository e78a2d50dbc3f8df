/*
 * Checks how an ad's info becomes a fill record: defaults when there is no info, and otherwise a
 * normalised network name, a revenue with an estimated value derived from it, and the response
 * times. Each test fills in an sdk::AdInfo by hand and reads the record back, so no ad has to be
 * loaded. In these fields -1 stands for a value that is not known.
 */
#include "services/facade/ad_request_fill_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class AdRequestFillDataTest : public engine::testing::HeadlessRuntime {};

TEST_F(AdRequestFillDataTest, WithoutAdInfoTheRecordHoldsItsDefaults) {
    const AdRequestFillData none;
    EXPECT_EQ(none.networkName, "na");
    EXPECT_EQ(none.responseTime, -1);
    EXPECT_EQ(none.rawRevenue, -1);
    EXPECT_EQ(none.estValue(), -1);
    EXPECT_EQ(none.undisclosed(), 0);
    EXPECT_EQ(none.revenue(), -100000);
    EXPECT_FALSE(none.AdInfo.has_value());
}

TEST_F(AdRequestFillDataTest, ThePrecisionDecidesWhetherTheRevenueCountsAsAnEstimate) {
    struct Case {
        const char* network;
        double revenue;
        const char* precision;
        int expectedPrecision;
        double estValue;
        int undisclosed;
        int revenueUnits;
    };
    // Revenue units are the dollar amount times 100000 as a whole number: 0.002 gives 200,
    // 0.0000149 gives 1 (from 1.49) and the undisclosed -1 gives -100000. The estimated value
    // equals the revenue for an exact or empty precision and is -1 for the other two.
    const Case cases[] = {
        {"StandIn", 0.0000149, "exact", 1, 0.0000149, 0, 1},
        {"StandIn", 0.002, "", 3, 0.002, 0, 200},
        {"StandIn", 0.002, "estimated", 2, -1, 0, 200},
        {"StandIn", 0.002, "publisher_defined", 0, -1, 0, 200},
        {"FaceBook Bidding", -1, "exact", 1, -1, 1, -100000},
        {"FaceBook Bidding", 0.003, "exact", 1, 0.003, 0, 300},
    };
    for (const Case& c : cases) {
        sdk::AdInfo info;
        info.networkName = c.network;
        info.revenue = c.revenue;
        info.revenuePrecision = c.precision;
        const AdRequestFillData fill(info);
        SCOPED_TRACE(std::string(c.network) + " " + c.precision);
        EXPECT_EQ(fill.precision(), c.expectedPrecision);
        EXPECT_DOUBLE_EQ(fill.estValue(), c.estValue);
        EXPECT_EQ(fill.undisclosed(), c.undisclosed);
        EXPECT_EQ(fill.revenue(), c.revenueUnits);
        EXPECT_EQ(fill.currency, "USD");
    }
}

TEST_F(AdRequestFillDataTest, ARevenueThatIsNotANumberNegativeOrAbsurdIsRefusedWithAnError) {
    engine::LogCapture log;
    // -1 already has the meaning "undisclosed", so the negative tried here is a different one,
    // -0.5.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -0.5, 1e9}) {
        sdk::AdInfo info;
        info.revenue = bad;
        const AdRequestFillData fill(info);
        EXPECT_EQ(fill.rawRevenue, -1);
        EXPECT_EQ(fill.estValue(), -1);  // nothing reaches the lifetime value
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
}

TEST_F(AdRequestFillDataTest, TheNetworkResponseTimeIsThatOfTheFillingNetwork) {
    sdk::AdInfo info;
    info.networkName = "B";
    info.latencyMillis = 400;
    info.networkResponses = {{"A", 100}, {"B", 250}};
    const AdRequestFillData fill(info);
    EXPECT_EQ(fill.networkName, "b");
    EXPECT_EQ(fill.responseTime, 400);
    EXPECT_EQ(fill.networkResponseTime, 250);
    // The look-up goes by the network that filled. With only A listed there is no time for B, so
    // the result is -1 and not A's 100.
    info.networkResponses = {{"A", 100}};
    EXPECT_EQ(AdRequestFillData(info).networkResponseTime, -1);
}

}  // namespace
}  // namespace game
