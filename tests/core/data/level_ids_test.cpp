/*
 * Pins the text form of level ids and game types to their numeric values. Names are taken to
 * values and back through the name and parse functions, while fixed counts and numbers hold the
 * order of the enums. An id inserted in the middle shifts the values after it and fails here.
 */
#include "core/data/level_ids.h"

#include <gtest/gtest.h>

#include <map>

#include "core/data/game_types.h"

namespace game {
namespace {

TEST(LevelIDsTest, TheGameLetterIsTheUpperCasePartOfTheId) {
    EXPECT_EQ(GameLetterOf(LevelIDs::Oz), "O");
    EXPECT_EQ(GameLetterOf(LevelIDs::Cg), "C");
    // The rule cuts trailing characters until an upper-case letter ends the name.
    EXPECT_EQ(GameLetterOf("Abc"), "A");
    // At least one character is cut before the end is looked at: "AB" already ends in an
    // upper-case letter and still gives "A".
    EXPECT_EQ(GameLetterOf("AB"), "A");
    EXPECT_EQ(GameLetterOf(""), "");
}

TEST(LevelIDsTest, EveryIdNamesItselfAndTheLettersPerGameAreAsAuthored) {
    std::map<std::string, int> perLetter;
    for (int value = 0; value < kLevelIDCount; ++value) {
        const auto id = static_cast<LevelIDs>(value);
        const std::string name = LevelIDName(id);
        // The length alone proves little: if a gap at 12 printed as its number, as 99 does below,
        // "12" would pass here. The parse check that follows catches that.
        ASSERT_EQ(name.size(), 2u);
        EXPECT_EQ(ParseLevelID(name), id) << name;
        EXPECT_EQ(GameLetterOf(id), name.substr(0, 1));
        ++perLetter[GameLetterOf(id)];
    }
    const std::map<std::string, int> expected{{"A", 2}, {"B", 3}, {"C", 10}, {"D", 3}, {"E", 2},
                                              {"F", 3}, {"G", 3}, {"H", 1},  {"I", 3}, {"J", 2},
                                              {"K", 1}, {"L", 3}, {"M", 3},  {"N", 3}, {"O", 26}};
    EXPECT_EQ(perLetter, expected);
    // The values run letter by letter: A and B have 2 + 3 = 5 ids, so Ca is 5, and the counts
    // before O sum to 42.
    EXPECT_EQ(static_cast<int>(LevelIDs::Ca), 5);
    EXPECT_EQ(static_cast<int>(LevelIDs::Oa), 42);
}

TEST(LevelIDsTest, NamesParseExactlyAndCaseSensitively) {
    for (const char* bad : {"ca", "CA", "Zz", " Ca", "Ca ", "", "5"}) EXPECT_FALSE(ParseLevelID(bad)) << bad;
    // A value outside the enum gives its decimal number.
    EXPECT_EQ(LevelIDName(static_cast<LevelIDs>(99)), "99");
}

TEST(GameTypesTest, NamesMatchTheValuesThatIndexTheTemplateLists) {
    EXPECT_EQ(MiniGameTypeName(MiniGameTypes::PatientDialog), "PatientDialog");
    EXPECT_EQ(static_cast<int>(MiniGameTypes::PatientDialog), 2);
    EXPECT_EQ(ParseMiniGameType("DressCode"), MiniGameTypes::DressCode);
    EXPECT_EQ(static_cast<int>(MiniGameTypes::DressCode), 13);
    EXPECT_EQ(MicroGameTypeName(MicroGameTypes::Spinner), "Spinner");
    EXPECT_EQ(ParseMicroGameType("CustomizableCharacterPopupWithMoney"),
              MicroGameTypes::CustomizableCharacterPopupWithMoney);
    EXPECT_FALSE(ParseMiniGameType("dresscode"));
    for (int v = 0; v < kMiniGameTypeCount; ++v)
        EXPECT_EQ(ParseMiniGameType(MiniGameTypeName(static_cast<MiniGameTypes>(v))),
                  static_cast<MiniGameTypes>(v));
    for (int v = 0; v < kMicroGameTypeCount; ++v)
        EXPECT_EQ(ParseMicroGameType(MicroGameTypeName(static_cast<MicroGameTypes>(v))),
                  static_cast<MicroGameTypes>(v));
}

}  // namespace
}  // namespace game
