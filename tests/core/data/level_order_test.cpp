/*
 * Checks how a remote level order string becomes the three lists kept by GameConfig: the level ids
 * and the front and end micro-game slots. The parameterised test first puts a known order in
 * force, parses one string and compares all three lists at once, so a half-applied order shows up
 * as well as a wrong one. Further tests cover the built-in order used when none is set and the
 * splitting of the string into items.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/data/game_config.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

constexpr const char* kMismatch = "Remote LevelIDs are mismatched! Please Try Updating The Application";

// Three parallel lists: front[i] and end[i] belong to ids[i], and -1 means that the level has no
// such slot.
struct Order {
    std::vector<LevelIDs> ids;
    std::vector<int> front;
    std::vector<int> end;
    friend bool operator==(const Order&, const Order&) = default;
};

// GoogleTest finds this overload by argument lookup and uses it in failure messages. It indexes
// all three lists by the length of ids, so they must be equally long; {Cb}, {3}, {-1} prints as
// "3Cb-1 ".
void PrintTo(const Order& order, std::ostream* os) {
    for (std::size_t i = 0; i < order.ids.size(); ++i)
        *os << order.front[i] << LevelIDName(order.ids[i]) << order.end[i] << " ";
}

struct ParserCase {
    const char* name;
    std::string text;
    std::optional<Order> parsed;  // none: rejected, the previous order stays
};

void PrintTo(const ParserCase& c, std::ostream* os) {
    *os << c.name;
}

// The order in force before each case, so that a rejection can be seen to change nothing.
const Order kPrevious{{LevelIDs::Ha}, {4}, {5}};

using enum LevelIDs;
// An item is read as digits, id, digits: "10Ce5x7" gives front slot 10, id Ce and end slot 5, and
// "x7" is dropped. A slot of 2147483648, one above the largest int, reads as -1 without rejecting
// the item, whereas an unknown id rejects the whole string.
const ParserCase kCases[] = {
    {"plain id", "\"Ca\"", Order{{Ca}, {-1}, {-1}}},
    {"front slot", "\"3Cb\"", Order{{Cb}, {3}, {-1}}},
    {"end slot", "\"Cc12\"", Order{{Cc}, {-1}, {12}}},
    {"both slots, rest ignored", "\"10Ce5x7\"", Order{{Ce}, {10}, {5}}},
    {"several items", "\"Ca\",\"3Cb\",\"Cc12\"", Order{{Ca, Cb, Cc}, {-1, 3, -1}, {-1, -1, 12}}},
    {"leading slot on the first item", "\"7Oa\",\"Ob\"", Order{{Oa, Ob}, {7, -1}, {-1, -1}}},
    {"repeated ids are kept", "\"Ca\",\"Ca\"", Order{{Ca, Ca}, {-1, -1}, {-1, -1}}},
    {"slot 0 is stored as 0", "\"0Ca\"", Order{{Ca}, {0}, {-1}}},
    {"slots that overflow an int read as none", "\"99999999999Ca2147483648\"", Order{{Ca}, {-1}, {-1}}},
    {"largest int slot", "\"2147483647Ca\"", Order{{Ca}, {2147483647}, {-1}}},
    {"white space around the id", "\"3 Cb \"", Order{{Cb}, {3}, {-1}}},
    {"every outer quote is stripped", "\"\"\"Ca\"\"", Order{{Ca}, {-1}, {-1}}},
    {"no quotes at all", "Ca", Order{{Ca}, {-1}, {-1}}},
    {"empty string changes nothing silently", "", std::nullopt},
    {"unknown id", "\"Ca\",\"Zz\"", std::nullopt},
    {"wrong case", "\"ca\"", std::nullopt},
    {"digits only", "\"12\"", std::nullopt},
    {"empty item", "\"Ca\",\"\",\"Cb\"", std::nullopt},
    {"space after a separating comma", "\"Ca\", \"Cb\"", std::nullopt},
    {"quotes only", "\"\"", std::nullopt},
    {"stray quote inside an item", "\"Ca\"x\"", std::nullopt},
    {"all valid but the last", "\"Ca\",\"Cb\",\"Cc\",\"Xx\"", std::nullopt},
    {"sign is not a digit", "\"-3Ca\"", std::nullopt},
};

class LevelOrderParserTest : public engine::testing::HeadlessRuntime,
                             public ::testing::WithParamInterface<ParserCase> {};

TEST_P(LevelOrderParserTest, ParsesTheWholeStringOrChangesNothing) {
    GameConfig::SetLevelOrder(kPrevious.ids);
    GameConfig::SetFrontMicroGameOrder(kPrevious.front);
    GameConfig::SetEndMicroGameOrder(kPrevious.end);

    GameConfig::LevelOrderParser(GetParam().text);

    const Order now{GameConfig::LevelOrder(), GameConfig::FrontMicroGameOrder(),
                    GameConfig::EndMicroGameOrder()};
    // A rejected case has no order of its own, so the one set at the top must still be there.
    EXPECT_EQ(now, GetParam().parsed.value_or(kPrevious));
    // Two quotes alone count as a rejection and log the error; a string of length zero is refused
    // silently.
    const bool rejectedNonEmpty = !GetParam().parsed && !GetParam().text.empty();
    EXPECT_EQ(log().Contains(engine::LogType::Error, kMismatch), rejectedNonEmpty);
}

// No name generator is given, so the tests are numbered and the case name appears through PrintTo.
INSTANTIATE_TEST_SUITE_P(GameConfig, LevelOrderParserTest, ::testing::ValuesIn(kCases));

class LevelOrderParseTest : public engine::testing::HeadlessRuntime {};

TEST_F(LevelOrderParseTest, TheBuiltInOrderAppliesOnlyWhenNoOrderIsSet) {
    GameConfig::LevelOrderParser("");  // an empty remote order
    GameConfig::LevelOrderParse();
    EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{Ca, Cb, Cc, Cd, Ce}));
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>(5, -1));
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector<int>(5, -1));

    // A parsed order replaces the built-in one already in force, and LevelOrderParse then leaves
    // it alone.
    GameConfig::LevelOrderParser("\"2Ha\"");
    GameConfig::LevelOrderParse();
    EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{Ha});
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>{2});
}

TEST(CSVToStringArrayTest, SplitsAtQuoteCommaQuoteAndKeepsEmptyItems) {
    EXPECT_EQ(GameConfig::CSVToStringArray("\"A\",\"\",\"C\""), (std::vector<std::string>{"A", "", "C"}));
    // A comma without quotes on both sides belongs to the item.
    EXPECT_EQ(GameConfig::CSVToStringArray("\"A, C\""), std::vector<std::string>{"A, C"});
    EXPECT_EQ(GameConfig::CSVToStringArray(""), std::vector<std::string>{""});
}

}  // namespace
}  // namespace game
