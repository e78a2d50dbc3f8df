// Prizes read from content: a money bubble's amount and a wheel slice's money outside the sane range
// are refused when the template is read, naming the file and the field, so they are never paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/data/prize_limits.h"
#include "engine/assets/template.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

struct PrizeCase {
    const char* name;
    const char* component;
    const char* field;
    int value;
    bool accepted;
};

class PrizeContentTest : public engine::testing::HeadlessRuntime,
                         public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeContentTest, OnlyASaneAmountIsRead) {
    const PrizeCase c = GetParam();
    const nlohmann::json document = {
        {"name", "Prize"},
        {"components", {{{"type", c.component}, {"fields", {{c.field, c.value}}}}}},
    };
    std::vector<std::string> faults;
    const auto parsed = engine::Template::Parse(document, "prize.json", faults);
    EXPECT_EQ(parsed != nullptr, c.accepted);
    if (c.accepted) return;
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("prize.json"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find(c.field), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Prizes, PrizeContentTest,
    ::testing::Values(
        PrizeCase{"BubbleAmount", "MoneyBubbleAmountHolder", "RewardAmount", 500, true},
        PrizeCase{"NegativeBubbleAmount", "MoneyBubbleAmountHolder", "RewardAmount", -500, false},
        PrizeCase{"AbsurdBubbleAmount", "MoneyBubbleAmountHolder", "RewardAmount", kMaxPrize + 1, false},
        PrizeCase{"SliceMoney", "Slice", "_money", 150, true},
        PrizeCase{"ObjectSlice", "Slice", "_money", -1, true},
        PrizeCase{"NegativeSliceMoney", "Slice", "_money", -2, false},
        PrizeCase{"AbsurdSliceMoney", "Slice", "_money", kMaxPrize * 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
