/*
 * Checks the game-wide settings that GameConfig holds in static state: their built-in values, the
 * lists of game letters, the description texts, the per-type key and value pairs and the character
 * unlock order. Each test sets what it needs through the static setters and reads it back through
 * the matching query, with no object to create first. Several tests also rely on what they have
 * not set being empty, so settings must not carry over from one test to the next.
 */
#include "core/data/game_config.h"

#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class GameConfigTest : public engine::testing::HeadlessRuntime {};

// These values apply as long as nothing has called a setter. With UseSound off, for example,
// GameDataManager::IsSoundEnabled() answers false whatever the player chose. A type without a
// stored config yields no config at all rather than an empty one.
TEST_F(GameConfigTest, BuiltInDefaults) {
    EXPECT_TRUE(GameConfig::LevelOrder().empty());
    EXPECT_TRUE(GameConfig::FrontMicroGameOrder().empty());
    EXPECT_TRUE(GameConfig::GamesHavingKeyBubble().empty());
    EXPECT_FALSE(GameConfig::IsDescriptionsActive());
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 9999);
    EXPECT_FALSE(GameConfig::UseSkipFailScreen());
    EXPECT_FALSE(GameConfig::UseDelayForFail());
    EXPECT_FALSE(GameConfig::UseSound());
    EXPECT_EQ(GameConfig::NormalChestMinScore(), 50);
    EXPECT_EQ(GameConfig::NormalChestMaxScore(), 500);
    EXPECT_EQ(GameConfig::MegaChestMinScore(), 750);
    EXPECT_EQ(GameConfig::MegaChestMaxScore(), 1500);
    EXPECT_EQ(GameConfig::ProgressionCycle(), 0);
    EXPECT_FALSE(GameConfig::UseCalendarEnd());
    EXPECT_TRUE(GameConfig::UseTapMechanic());
    EXPECT_TRUE(GameConfig::IsNoConnectionPopupActive());
    EXPECT_TRUE(GameConfig::IsLeaderboardActive());
    EXPECT_FALSE(GameConfig::GetMiniGameConfig(MiniGameTypes::Tinder));
}

// Changing the caller's vector after the set, or the returned vector after the get, must leave the
// stored list alone. The D added outside and the clear of the copy would both show up in the last
// line if a reference leaked in either direction.
TEST_F(GameConfigTest, ListsAreCopiedInAndOut) {
    std::vector<std::string> games{"A", "C"};
    GameConfig::SetPrimaryMoneyBubbleGames(games);
    games.push_back("D");
    auto copy = GameConfig::GamesHavingPrimaryMoneyBubble();
    copy.clear();
    EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble(), (std::vector<std::string>{"A", "C"}));
}

// Each list gets a letter of its own, so a query that reads the wrong list fails: D is in the
// secondary list and must not count for the primary one. Case matters too, so "c" is not "C".
TEST_F(GameConfigTest, GameLetterListsCompareExactly) {
    GameConfig::SetPrimaryMoneyBubbleGames({"C"});
    GameConfig::SetSecondaryMoneyBubbleGames({"D"});
    GameConfig::SetKeyUsingGames({"E"});
    GameConfig::SetToolsetUsingGames({"F"});
    GameConfig::SetTutorialHandGames({"G"});
    EXPECT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble("C"));
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("c"));
    EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("D"));
    EXPECT_TRUE(GameConfig::CanGameShowSecondaryMoneyBubble("D"));
    EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("E"));
    EXPECT_TRUE(GameConfig::CanGameShowToolset("F"));
    EXPECT_TRUE(GameConfig::CanGameTutorialHand("G"));
    EXPECT_FALSE(GameConfig::CanGameTutorialHand("C"));
}

// Letters without a description, and a lower-case "c", give an empty text instead of an error, so
// callers can ask for any letter.
TEST_F(GameConfigTest, DescriptionsByGameLetter) {
    const std::pair<const char*, const char*> cases[] = {{"C", "Patient Dialog (Main Game)"},
                                                         {"H", "Collect And Exit"},
                                                         {"I", "Observe Patients"},
                                                         {"K", "Take out the parchments"},
                                                         {"M", "Inspect The Crazy Patient"},
                                                         {"A", ""},
                                                         {"N", ""},
                                                         {"O", ""},
                                                         {"c", ""}};
    for (auto [letter, text] : cases) EXPECT_EQ(GameConfig::GetMiniGameDescription(letter), text) << letter;
}

// The second "speed" replaces the first and leaves "lives" untouched, so the type ends with two
// pairs, not three. The other type still has no config, which shows that the pairs are kept per
// type.
TEST_F(GameConfigTest, MiniGameConfigsAddOrReplacePairsPerType) {
    GameConfig::SetMiniGameConfig(MiniGameTypes::Tinder, "speed", "2");
    GameConfig::SetMiniGameConfig(MiniGameTypes::Tinder, "lives", "3");
    GameConfig::SetMiniGameConfig(MiniGameTypes::Tinder, "speed", "4");
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::Tinder),
              (GameConfig::MiniGameConfig{{"lives", "3"}, {"speed", "4"}}));
    EXPECT_FALSE(GameConfig::GetMiniGameConfig(MiniGameTypes::Hypnosis));
}

TEST_F(GameConfigTest, UnlockOrderOutsideItsRangeYieldsNone) {
    EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(-1));
    // Index 0 is already out of range while the order is empty; it becomes valid once one item is
    // set, and index 1, equal to the size, stays outside.
    EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(0));
    GameConfig::SetCustomizableCharacterUnlockOrder({HeadSlotTypes::FirstItem});
    EXPECT_EQ(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(0), HeadSlotTypes::FirstItem);
    EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(1));
}

}  // namespace
}  // namespace game
