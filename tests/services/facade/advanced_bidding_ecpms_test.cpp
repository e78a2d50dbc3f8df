/*
 * Checks the assumed value of an ad whose network does not disclose its revenue, held separately
 * for interstitials, rewarded videos and banners. FetchECPMs asks the document store once per
 * format, and the answers arrive over later frames, so the tests tick before they read the values.
 * A format without a usable answer keeps -1.
 */
#include "services/facade/advanced_bidding_ecpms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "sdk/app_backend.h"
#include "sdk/recorder.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class AdvancedBiddingECMPsTest : public engine::testing::HeadlessRuntime {};

TEST_F(AdvancedBiddingECMPsTest, EveryFormatAssumesMinusOneUntilValuesAreRead) {
    EXPECT_EQ(AdvancedBiddingECMPs::InterstitialECPMonetisationValues().Facebook, -1);
    EXPECT_EQ(AdvancedBiddingECMPs::RewardedECPMonetisationValues().Facebook, -1);
    EXPECT_EQ(AdvancedBiddingECMPs::BannerECPMonetisationValues().Facebook, -1);
    // Nothing in the store answers: a read changes nothing, whenever it is made.
    AdvancedBiddingECMPs::FetchECPMs("US", "int-unit", "rv-unit", "banner-unit");
    Tick(5);
    // One request per format, sent even though none gets an answer.
    EXPECT_EQ(sdk::Recorder::Current().Count(sdk::DocumentStore::kSdk, "getDocument"), 3u);
    EXPECT_EQ(AdvancedBiddingECMPs::InterstitialECPMonetisationValues().Facebook, -1);
}

TEST_F(AdvancedBiddingECMPsTest, EachFormatTakesItsOwnAnswerPerImpressionAndLogsWhatItCannotUse) {
    struct Case {
        const char* format;
        std::optional<sdk::DocumentStore::Fields> answer;
        float expected;
        const char* error;  // "" when none
    };
    // The store holds a price per thousand impressions, so "1.5" is read as 0.0015. An answer
    // without the field and a failed answer both leave -1, but each logs its own error.
    const Case cases[] = {
        {"InterstitialECPMs", sdk::DocumentStore::Fields{{"Facebook", "1.5"}}, 0.0015f, ""},
        {"RewardedECPMs", sdk::DocumentStore::Fields{{"Other", "2"}}, -1,
         "Field named \"Facebook\" could not be found in Firestore!"},
        {"BannerECPMs", std::nullopt, -1, "ECPM Fetching is failed!"},
    };
    // The unit names built here must match those passed to FetchECPMs, or the store would have no
    // answer for any format.
    for (const Case& c : cases)
        sdk::DocumentStore::Current().Put("US", std::string(c.format) + "-unit", c.format, c.answer, {2, 0});
    engine::LogCapture log;
    AdvancedBiddingECMPs::FetchECPMs("US", "InterstitialECPMs-unit", "RewardedECPMs-unit",
                                     "BannerECPMs-unit");
    Tick(3);
    // Listed in the order of the cases, because the loop below pairs the two arrays by index.
    const float read[] = {AdvancedBiddingECMPs::InterstitialECPMonetisationValues().Facebook,
                          AdvancedBiddingECMPs::RewardedECPMonetisationValues().Facebook,
                          AdvancedBiddingECMPs::BannerECPMonetisationValues().Facebook};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].format);
        EXPECT_FLOAT_EQ(read[i], cases[i].expected);
        if (*cases[i].error) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, cases[i].error));
        }
    }
}

TEST_F(AdvancedBiddingECMPsTest, AnEcpmThatIsNotANumberCountsAsZeroWithAnError) {
    AdvancedBiddingECMPs::Values values;
    engine::LogCapture log;
    // Text that cannot be parsed ends as 0, which differs from the -1 of a format that has read
    // nothing.
    AdvancedBiddingECMPs::SetValuesFor(values, sdk::DocumentStore::Fields{{"Facebook", "lots"}});
    EXPECT_EQ(values.Facebook, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace game
