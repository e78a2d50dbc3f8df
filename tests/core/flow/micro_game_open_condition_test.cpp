// The open rules of the twelve micro-game types, as one table: for each, a world where it opens and
// the worlds that keep it shut, whether it stays open during play, and whether it is drawn in 2D.
#include "core/flow/micro_game_open_condition.h"

#include <gtest/gtest.h>

#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/data/games_that_have_rewarded_objects.h"
#include "engine/core/gameobject.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// The player's and the game's state a rule reads, and the arguments the orchestrator passes.
struct World {
    // The defaults describe a favourable world, so a row needs to change only the value it is
    // about.
    bool restarted = false;
    bool hasRewardedObjects = true;
    // Twice the prize below. The rows that are too poor lower it to 49, one short of the 50
    // needed, or to 0.
    int money = 100;
    int prize = 50;
    // Three are enough for the toolset; the row with two keeps it shut.
    int rewardedItems = 3;         // of the mini-game
    bool letterHasToolset = true;  // the session's letter "C"
    bool letterHasKeys = true;
    bool keyCollected = false;
    // A cycle of 0 turns the progression system off.
    int progressionCycle = 4;
    bool characterItemLeft = true;
};

struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    MicroGameTypes type;
    World world;
    bool canOpen;
    // The answer to a separate question from canOpen: the spinner may open but does not stay open
    // during play, while the toolset does both.
    bool staysOpen;
    bool is2D;
};

// Takes a plain function pointer, so the lambdas in the table cannot capture anything. Each call
// starts from a fresh default World, and no change leaks into another row.
World With(void (*change)(World&)) {
    World w;
    change(w);
    return w;
}

class MicroGameOpenConditionTest : public engine::testing::HeadlessRuntime,
                                   public ::testing::WithParamInterface<RuleCase> {
  protected:
    // Covers what the rules read from shared state. The restart flag, the rewarded-objects flag
    // and the prize are not set here, because the test passes them as arguments.
    void Arrange(const World& w) {
        // Assigned rather than appended, since these lists are static and would otherwise still
        // hold the previous row's entries.
        GamesThatHaveRewardedObjects::RewardedLevelTypes() = {MiniGameTypes::Tinder};
        GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() = {
            {MiniGameTypes::Tinder, w.rewardedItems}};
        // The data manager has to exist and be initialised before the score can be set.
        engine::GameObject::Create("Data")->AddComponent<GameDataManager>()->Initialize();
        GameDataManager::SetScore(w.money);
        // The letter passed to the rules is "C", so a list with "C" allows the toolset and an
        // empty one shuts it out. The key list works the same way.
        GameConfig::SetToolsetUsingGames(w.letterHasToolset ? std::vector<std::string>{"C"}
                                                            : std::vector<std::string>{});
        GameConfig::SetKeyUsingGames(w.letterHasKeys ? std::vector<std::string>{"C"}
                                                     : std::vector<std::string>{});
        // The flag reaches the rule through the stored preferences, so this key must match the one
        // the rule reads.
        engine::PlayerPrefs::SetInt("__KEYCOLLECTEDTHISLEVEL__", w.keyCollected ? 1 : 0);
        GameConfig::SetProgressionCycle(w.progressionCycle);
        // One item stands for something still to unlock; an empty list means the player has
        // everything.
        GameConfig::SetCustomizableCharacterUnlockOrder(
            w.characterItemLeft ? std::vector{HeadSlotTypes::FirstItem} : std::vector<HeadSlotTypes>{});
    }
};

TEST_P(MicroGameOpenConditionTest, AnswersForItsWorld) {
    const RuleCase& c = GetParam();
    Arrange(c.world);
    const MicroGameConditionWrapper wrapper(c.type);
    const MicroGameOpenCondition* rule = wrapper.CanBeOpenedCondition();
    // Stops here on a type without a rule, because the pointer is followed below.
    ASSERT_NE(rule, nullptr);
    const World& w = c.world;
    EXPECT_EQ(rule->CheckMicrogameCanBeOpened(MiniGameTypes::Tinder, w.restarted, "C", w.hasRewardedObjects,
                                              w.prize),
              c.canOpen);
    // The stay-open question takes no prize, and unlike the first it is also given the
    // micro-game's type.
    EXPECT_EQ(rule->CheckMicrogameShouldBeOpenDuringGame(MiniGameTypes::Tinder, c.type, w.restarted, "C",
                                                         w.hasRewardedObjects),
              c.staysOpen);
    // Does not depend on the world: rows of the same type carry the same value.
    EXPECT_EQ(rule->Is2D(), c.is2D);
    // Has no column in the table because it is false for all twelve types.
    EXPECT_FALSE(rule->CloseOnMiniGameDelayedFinish());
}

using T = MicroGameTypes;
// An empty {} is the default World. A restart shuts the spinner and the character popups but not
// the toolset, the key system or the progression, which belong to the whole level and come back
// with it. The collected key works in opposite directions: the chest room opens with it, while the
// key system, whose key is then already found, stays shut. A new type needs at least one row that
// opens and one for each condition that shuts it.
INSTANTIATE_TEST_SUITE_P(
    Rules, MicroGameOpenConditionTest,
    ::testing::Values(
        RuleCase{"CharacterRW", T::RewardedObjectPopupCharacterRW, {}, true, false, true},
        RuleCase{"CharacterRWRestarted", T::RewardedObjectPopupCharacterRW,
                 With([](World& w) { w.restarted = true; }), false, false, true},
        RuleCase{"MysteryBoxNothingToGive", T::MysteryBox,
                 With([](World& w) { w.hasRewardedObjects = false; }), false, false, true},
        RuleCase{"MysteryBox", T::MysteryBox, {}, true, false, true},
        RuleCase{"Spinner", T::Spinner, {}, true, false, false},
        RuleCase{"SpinnerRestarted", T::Spinner, With([](World& w) { w.restarted = true; }), false, false,
                 false},
        RuleCase{"ItemWithMoney", T::RewardedObjectPopupItemWithMoney, {}, true, false, true},
        RuleCase{"ItemWithMoneyTooPoor", T::RewardedObjectPopupItemWithMoney,
                 With([](World& w) { w.money = 49; }), false, false, true},
        RuleCase{"CharacterWithMoneyRestarted", T::RewardedObjectPopupCharacterWithMoney,
                 With([](World& w) { w.restarted = true; }), false, false, true},
        RuleCase{"ItemRW", T::RewardedObjectPopupItemRW, {}, true, false, true},
        RuleCase{"Toolset", T::Toolset, With([](World& w) { w.restarted = true; }), true, true, true},
        RuleCase{"ToolsetTooFewItems", T::Toolset, With([](World& w) { w.rewardedItems = 2; }), false, false,
                 true},
        RuleCase{"ToolsetOtherLetter", T::Toolset, With([](World& w) { w.letterHasToolset = false; }), false,
                 false, true},
        RuleCase{"Chestroom", T::Chestroom, With([](World& w) { w.keyCollected = true; }), true, false,
                 false},
        RuleCase{"ChestroomOtherLetter", T::Chestroom, With([](World& w) { w.letterHasKeys = false; }), false,
                 false, false},
        RuleCase{"KeySystem", T::ChestroomKeySystem, With([](World& w) { w.restarted = true; }), true, true,
                 true},
        RuleCase{"KeySystemKeyCollected", T::ChestroomKeySystem,
                 With([](World& w) { w.keyCollected = true; }), false, false, true},
        RuleCase{"Progression", T::ProgressionSystem, With([](World& w) { w.restarted = true; }), true, true,
                 true},
        RuleCase{"ProgressionOff", T::ProgressionSystem, With([](World& w) { w.progressionCycle = 0; }),
                 false, false, true},
        RuleCase{"CustomizableRW", T::CustomizableCharacterPopupRW, {}, true, false, true},
        RuleCase{"CustomizableRWNoItemLeft", T::CustomizableCharacterPopupRW,
                 With([](World& w) { w.characterItemLeft = false; }), false, false, true},
        RuleCase{"CustomizableWithMoney", T::CustomizableCharacterPopupWithMoney, {}, true, false, true},
        RuleCase{"CustomizableWithMoneyTooPoor", T::CustomizableCharacterPopupWithMoney,
                 With([](World& w) { w.money = 0; }), false, false, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(MicroGameConditionWrapperTest, EveryTypeHasItsOwnRuleObjectAndAValueOutsideHasNone) {
    const auto& table = MicroGameConditionWrapper::OpenConditions();
    EXPECT_NE(table[0].get(), table[1].get());  // same rule class, separate objects
    // The table is indexed by the type's number, the spinner being 2, and the wrapper gives out
    // the table's own object instead of making a new one.
    EXPECT_EQ(MicroGameConditionWrapper(MicroGameTypes::Spinner).CanBeOpenedCondition(), table[2].get());
    // The valid numbers run from 0 to 11, so 12 is the first one past the end. Both ends have to
    // be checked before the table is indexed, and callers must expect null.
    EXPECT_EQ(MicroGameConditionWrapper(static_cast<MicroGameTypes>(12)).CanBeOpenedCondition(), nullptr);
    EXPECT_EQ(MicroGameConditionWrapper(static_cast<MicroGameTypes>(-1)).CanBeOpenedCondition(), nullptr);
}

}  // namespace
}  // namespace game
