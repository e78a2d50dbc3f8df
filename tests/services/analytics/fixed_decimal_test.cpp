#include "services/analytics/fixed_decimal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::fixed_decimal {
namespace {

TEST(FixedDecimalTest, TextsRoundTripAndOtherFormsAreReadOrRefused) {
    struct Case {
        const char* text;
        std::optional<long long> micros;
    };
    const Case cases[] = {{"0", 0},
                          {"0.0035", 3500},
                          {"-0.001", -1000},
                          {"1.5", 1500000},
                          {"0.0000005", 1},
                          {"0.0000004", 0},
                          {"1E-05", 10},
                          {"2.5e-3", 2500},
                          {"", std::nullopt},
                          {"abc", std::nullopt},
                          {"1,5", std::nullopt},
                          {"NaN", std::nullopt},
                          {"99999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text, 6), c.micros) << c.text;
    const std::pair<long long, const char*> shortest[] = {
        {0, "0"}, {3500, "0.0035"}, {-1000, "-0.001"}, {1500000, "1.5"}};
    for (const auto& [micros, text] : shortest) {
        EXPECT_EQ(FormatShortest(micros, 6), text);
        EXPECT_EQ(Parse(FormatShortest(micros, 6), 6), micros);
    }
    EXPECT_EQ(Format(-1, 3), "-0.001");
    EXPECT_EQ(Format(105, 3), "0.105");
    EXPECT_EQ(FromDouble(std::nan(""), 6), std::nullopt);
    EXPECT_EQ(FromDouble(1e300, 6), std::nullopt);
}

}  // namespace
}  // namespace game::fixed_decimal
