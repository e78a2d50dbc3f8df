/*
 * Runs the player data through the events that the level flow, the key bubble and the sound button
 * would send, and checks the totals, the announcements and the keys written to PlayerPrefs. The
 * fake game raises the events, the manager created by Start() handles them, and the results are
 * read back through the manager's static functions, from the store, or from a second
 * GameDataClass. Money scored in a level is held for the session until the level completes, while
 * money from elsewhere is stored at once. Values a test seeds for start-up have to be in place
 * before Start().
 */
#include "core/data/game_data_manager.h"

#include <gtest/gtest.h>

#include "core/data/game_config.h"
#include "core/data/games_that_have_rewarded_objects.h"
#include "engine/core/gameobject.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/recorder.h"
#include "tests/core/data/fake_game.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using testing::Fake;

class GameDataManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    // The fake's hooks are registered before a test can create a manager, so the manager that
    // Start() makes is subscribed to the fake's events.
    GameDataManagerTest() {
        engine::testing::AnalyticsReady();
        testing::ConnectFakeGame();
    }

  protected:
    // Tests call this themselves instead of getting a manager from SetUp, because some must seed
    // the store or subscribe first, and some check what happens with no manager at all.
    GameDataManager* Start() {
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameDataManager>();
        manager->Initialize();
        return manager;
    }
    // One level as the level flow runs it: start, score, complete.
    static void PlayLevel(int levelIndex, int primary, int secondary, const LevelResult& result) {
        // The session must be set before the events go out: the completion works out the next
        // level index from it. It stays set afterwards, so a later event in the same test still
        // sees this level.
        Fake().session = contracts::LevelSessionInfo{levelIndex, LevelIDs::Cb};
        Fake().levelSessionStarted.Raise();
        Fake().scored.Raise(primary, {FeedbackType::TextFeedback});
        Fake().secondaryScored.Raise(secondary, {});
        Fake().levelSessionCompleted.Raise(result);
    }
    static LevelResult Finished(bool success) { return LevelResult::FinishedMiniGame(success, {}, 0, {}); }
};

// Nothing is seeded, so every value here comes from the fallback used when a key is missing. The
// stages and the button transform use -1 for "not set", which keeps 0 available as a real value.
TEST_F(GameDataManagerTest, AFreshInstallHasTheDocumentedDefaults) {
    Start();
    const GameDataClass& data = *GameDataManager::GameData();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_EQ(GameDataManager::RewardedSpinCount(), 0);
    EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
    EXPECT_TRUE(data.Sound());
    EXPECT_EQ(data.FirstStage(), -1);
    EXPECT_EQ(data.SecondStage(), -1);
    EXPECT_EQ(data.ThirdStage(), -1);
    EXPECT_EQ(data.ButtonTransform(), -1);
    EXPECT_EQ(data.CurrentNumberOneTherapist(), "");
    EXPECT_EQ(data.CurrentNumberTwoTherapist(), "");
    EXPECT_EQ(data.CurrentNumberThreeTherapist(), "");
    // The rank is random within 7000 to 9998, so the test can only check the bounds.
    EXPECT_GE(data.CurrentLeaderboardRank(), 7000);
    EXPECT_LE(data.CurrentLeaderboardRank(), 9998);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameDataClass::CURRENTRANK));  // the stand-in rank is not written back
    for (int day = 0; day < GameDataClass::kDayCount; ++day) EXPECT_FALSE(data.GetDay(day));
    EXPECT_FALSE(GameDataManager::CollectedKeyThisRound());
    EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
    EXPECT_EQ(GameDataManager::RewardLevel(), 0);
}

// With 2999 possible ranks, twenty draws that all agree are practically impossible, so more than
// one distinct value proves a new draw at each load. Once 42 is stored, a load returns it and
// draws no more. The data object works here without a manager.
TEST_F(GameDataManagerTest, TheRandomRankIsDrawnAgainAtEveryLoadUntilOneIsStored) {
    std::set<int> ranks;
    GameDataClass data;
    for (int load = 0; load < 20; ++load) {
        data.LoadFromStorage();
        ranks.insert(data.CurrentLeaderboardRank());
    }
    EXPECT_GT(ranks.size(), 1u);
    data.SetCurrentLeaderboardRank(42);
    data.LoadFromStorage();
    EXPECT_EQ(data.CurrentLeaderboardRank(), 42);
}

// The two flags of a level result and the level index that must follow from playing level 7.
struct CompletionCase {
    bool success;
    bool keepLevel;
    int expectedLevel;
};

class LevelCompletionTest : public GameDataManagerTest,
                            public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(LevelCompletionTest, CommitsTheSessionMoneyAndStoresTheNextLevelIndex) {
    Start();
    PlayerPrefs::SetInt(GameDataBase::SCOREKEY, 0);
    // Sets the key flag before the level is played; without this the last check would pass even if
    // nothing ever cleared the flag.
    GameDataManager::OnChestMetaKeyBubblePopped();
    const CompletionCase& c = GetParam();

    // The index is 7 while the stored level is still 0, so the expected 7 or 8 can come only from
    // the session and not from counting up the stored value.
    PlayLevel(7, 40, 3, LevelResult{c.success, c.keepLevel, std::nullopt});

    EXPECT_EQ(GameDataManager::CurrentLevel(), c.expectedLevel);
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::LEVELKEY), c.expectedLevel);
    EXPECT_EQ(GameDataManager::Score(), 40);
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::SCOREKEY), 40);
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::SECONDARYSCOREKEY), 3);
    EXPECT_FALSE(GameDataManager::CollectedKeyThisRound());
}

// Only the keep flag decides the index. A failed level without it moves from 7 to 8 just as a
// successful one does, and with it the player stays at 7.
INSTANTIATE_TEST_SUITE_P(GameData, LevelCompletionTest,
                         ::testing::Values(CompletionCase{true, true, 7}, CompletionCase{false, false, 8},
                                           CompletionCase{true, false, 8}));

// A finished mini-game carries five values and an inner return two. The inner one counts as
// successful but keeps the level index, so coming back from it does not advance the player.
TEST_F(GameDataManagerTest, TheTypedResultsOfBothRaisersKeepTheirValuesAndOrder) {
    const LevelResult finished = LevelResult::FinishedMiniGame(false, AttributeLevels(0, 0, 0, 1, 2, 3), 25,
                                                               {FeedbackType::ImageParticleFeedback});
    EXPECT_EQ(finished.Count(), 5u);
    EXPECT_FALSE(finished.IsSuccessful);
    EXPECT_FALSE(finished.KeepLevelIndex);
    EXPECT_EQ(finished.MiniGame->Gains.MusclePercentage(), 2);
    EXPECT_EQ(finished.MiniGame->EndGameScore, 25);
    const LevelResult inner = LevelResult::InnerMiniGameReturned();
    EXPECT_EQ(inner.Count(), 2u);
    EXPECT_TRUE(inner.IsSuccessful && inner.KeepLevelIndex);
}

TEST_F(GameDataManagerTest, SubscribersBeforeTheManagerSeeTheTotalsOfBeforeTheLevel) {
    // The boot object subscribes its level-complete popup before the player data initialises.
    std::pair<int, int> seenByPopup{-1, -1};
    // This subscription comes before Start(), and so before the manager's own. Handlers run in the
    // order they subscribed, so the popup reads the old totals, and the money and level change
    // only afterwards. Subscribing it after Start() would show it 25 and 4.
    Fake().levelSessionCompleted.Subscribe([&](const LevelResult&) {
        seenByPopup = {GameDataManager::Score(), GameDataManager::CurrentLevel()};
    });
    Start();
    PlayLevel(3, 25, 0, Finished(true));
    EXPECT_EQ(seenByPopup, std::make_pair(0, 0));
    EXPECT_EQ(GameDataManager::Score(), 25);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 4);
}

TEST_F(GameDataManagerTest, ARestartDropsTheSessionMoney) {
    Start();
    Fake().session = contracts::LevelSessionInfo{2, LevelIDs::Ca};
    Fake().scored.Raise(40, {});
    Fake().secondaryScored.Raise(6, {});
    Fake().levelRestarted.Raise();
    // The 40 and 6 were pending when the restart came, so this completion has nothing left to
    // commit.
    Fake().levelSessionCompleted.Raise(Finished(true));
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);

    PlayLevel(3, 5, 0, Finished(true));  // the restarted attempt scores again
    // Exactly 5, not 45: the dropped money doesn't come back with a later commit.
    EXPECT_EQ(GameDataManager::Score(), 5);
}

// The reset happens when the level index is a multiple of thirty, which includes 0 and -30, since
// the remainder of a negative multiple is 0 as well. Levels 29 and 31 lie on either side of a
// cycle start and must leave the flags alone.
TEST_F(GameDataManagerTest, DayFlagsResetAtTheStartOfEveryThirtyLevelCycleOnly) {
    Start();
    GameDataClass& data = *GameDataManager::GameData();
    const std::pair<int, bool> cases[] = {{31, false}, {29, false}, {30, true},
                                          {0, true},   {60, true},  {-30, true}};
    for (auto [levelIndex, resets] : cases) {
        // Both flags are set again in each round because the previous one may have cleared them.
        // Days 0 and 29 are the first and the last of the thirty, so a loop that stops one short
        // would be caught.
        data.SetDay(0, true);
        data.SetDay(29, true);
        Fake().session = contracts::LevelSessionInfo{levelIndex, LevelIDs::Ca};
        Fake().levelSessionStarted.Raise();
        EXPECT_EQ(data.GetDay(0), !resets) << levelIndex;
        EXPECT_EQ(data.GetDay(29), !resets) << levelIndex;
        // The store has to follow the reset too; otherwise the old flags would return at the next
        // load.
        EXPECT_EQ(PlayerPrefs::GetInt(std::string(GameDataClass::DAYSUCCESSFULLYCOMPLETEDKEY) + "29"),
                  resets ? 0 : 1);
    }
}

// Valid days run from 0 to 29, so 30 and -1 are the nearest values outside. The write is refused
// with an error in the log, no key is created, and reading such a day gives false.
TEST_F(GameDataManagerTest, ADayOutsideTheThirtyIsReportedNotWritten) {
    Start();
    GameDataClass& data = *GameDataManager::GameData();
    data.SetDay(30, true);
    data.SetDay(-1, true);
    EXPECT_FALSE(data.GetDay(30));
    EXPECT_FALSE(PlayerPrefs::HasKey("__DAYSUCCESSFULLYCOMPLETEDKEY__30"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is no training day 30"));
}

TEST_F(GameDataManagerTest, StartUpMovesLegacyKeysToTheirCurrentNames) {
    // The types and their item counts must be registered before Start(), since the start-up pass
    // goes through them to find which item keys to move. Three items mean the indexes 0, 1 and 2.
    GamesThatHaveRewardedObjects::RewardedLevelTypes() = {MiniGameTypes::Hypnosis};
    GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() = {{MiniGameTypes::Hypnosis, 3}};
    PlayerPrefs::SetInt("Hypnosis1", static_cast<int>(ItemStatus::Unlock));
    PlayerPrefs::SetInt("Hypnosis2", static_cast<int>(ItemStatus::Selected));
    PlayerPrefs::SetInt("__BADGE", 4);

    Start();

    for (const char* legacy : {"Hypnosis1", "Hypnosis2", "__BADGE"})
        EXPECT_FALSE(PlayerPrefs::HasKey(legacy)) << legacy;
    // The value itself is carried over under the new name, and the loop above checks that the old
    // key is gone.
    EXPECT_EQ(PlayerPrefs::GetInt("__PROGRESSION_DATA__"), 4);
    // Item 0 had no status: the first object is selected by default, and every status is written back.
    EXPECT_EQ(PlayerPrefs::GetInt("Hypnosis_RewardedItem_0"), static_cast<int>(ItemStatus::Selected));
    EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::Hypnosis, 1), ItemStatus::Unlock);
    EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::Hypnosis, 2), ItemStatus::Selected);
    // Items 0 and 2 are both Selected at this point, one by default and one from the old key, and
    // the lookup answers with the lower index.
    EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::Hypnosis), 0);
}

// A missing old key must not be read as 0 and copied over the value the player already has.
TEST_F(GameDataManagerTest, MigrationLeavesCurrentKeysAloneWhenThereIsNothingLegacy) {
    PlayerPrefs::SetInt("__PROGRESSION_DATA__", 2);
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt("__PROGRESSION_DATA__"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("__BADGE"));
}

// All four combinations are tried; sound is on only when the game-wide switch and the player's
// setting are both on.
TEST_F(GameDataManagerTest, SoundIsOffWheneverTheGameWideSwitchIsOff) {
    Start();
    for (bool useSound : {false, true}) {
        for (bool playerSetting : {false, true}) {
            GameConfig::SetUseSound(useSound);
            GameDataManager::SetSoundEnabled(playerSetting);
            EXPECT_EQ(GameDataManager::IsSoundEnabled(), useSound && playerSetting)
                << useSound << playerSetting;
        }
    }
}

TEST_F(GameDataManagerTest, SoundIsOffWithoutAnInstance) {
    // The switch is turned on so that the false below can come only from the missing manager.
    GameConfig::SetUseSound(true);
    EXPECT_FALSE(GameDataManager::IsSoundEnabled());
}

// A new player has sound on, so the first click turns it off and the second turns it back on. Each
// click is passed on through SoundSwitched and reported under an event name that states the new
// setting, and the setting ends up stored as 1.
TEST_F(GameDataManagerTest, TheSoundButtonFlipsTheSettingReportsItAndSwitchesTheSoundManager) {
    Start();
    Fake().session = contracts::LevelSessionInfo{12, LevelIDs::Cc};
    GameDataManager::OnSoundButtonClicked();
    GameDataManager::OnSoundButtonClicked();

    EXPECT_EQ(Fake().soundSwitches, (std::vector<bool>{false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::SOUNDKEY), 1);
    auto off = sdk::Recorder::Current().Find("app_backend", "logEvent", "UI_Button_SoundOFF");
    // An ASSERT, because the next line reads the first entry. The level index and the tag in that
    // entry come from the session set above, and the index is sent as text.
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].params.ToJson().dump(), R"({"LevelIndex":"12","Level_Tag":"Cc"})");
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "UI_Button_SoundON"), 1u);
}

// Money from outside level scoring skips the session and is stored without waiting for a
// completion. Each change also raises the event of its own currency with the amount and the
// feedback kinds, and spending is announced as a negative amount.
TEST_F(GameDataManagerTest, MoneyOutsideLevelScoringIsStoredAtOnceAndAnnounced) {
    Start();
    std::vector<std::pair<int, FeedbackTypes>> primary;
    std::vector<int> secondary;
    GameDataManager::RealScoreUpdated().Subscribe(
        [&](int amount, const FeedbackTypes& kinds) { primary.emplace_back(amount, kinds); });
    GameDataManager::RealSecondaryScoreUpdated().Subscribe(
        [&](int amount, const FeedbackTypes&) { secondary.push_back(amount); });

    GameDataManager::OnBonusGameScored(100);
    GameDataManager::OnChestOpened(50, true, true);
    GameDataManager::OnChestOpened(7, false, false);
    GameDataManager::MGSBridgeSessionScore(5, {FeedbackType::EmojiFeedback}, true);
    GameDataManager::MGSBridgePermanentScore(2, {}, false);
    // The flag reads the other way round here: true sends the 9 to the secondary money, while true
    // in MGSBridgeSessionScore and OnChestOpened means the primary. Swapping them would move money
    // between the two balances.
    GameDataManager::OnMoneyBubbleRewardedWatched(9, true, {FeedbackType::ParticleFeedback});
    GameDataManager::OnSpendMoney(300);  // the caller checks the balance; this can go negative

    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::SCOREKEY), 100 + 50 + 5 - 300);
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::SECONDARYSCOREKEY), 7 + 2 + 9);
    EXPECT_EQ(primary, (std::vector<std::pair<int, FeedbackTypes>>{
                           {100, {}}, {50, {}}, {5, {FeedbackType::EmojiFeedback}}, {-300, {}}}));
    EXPECT_EQ(secondary, (std::vector<int>{7, 2, 9}));
    // The primary balance is 155 - 300 = -145, so the player does not even have 0. The secondary
    // is 7 + 2 + 9 = 18, and the comparison includes the exact amount: 18 is enough for 18 but not
    // for 19.
    EXPECT_FALSE(GameDataManager::DoesPlayerHaveXPrimaryMoney(0));
    EXPECT_TRUE(GameDataManager::DoesPlayerHaveXSecondaryMoney(18));
    EXPECT_FALSE(GameDataManager::DoesPlayerHaveXSecondaryMoney(19));
}

TEST_F(GameDataManagerTest, KeysCountUpAndResetWithTheirEvent) {
    Start();
    int updates = 0;
    GameDataManager::KeyCountUpdated().Subscribe([&] { ++updates; });
    Fake().keyBubblePopped.Raise();
    Fake().keyBubblePopped.Raise();
    EXPECT_EQ(GameDataManager::KeyCount(), 2);
    EXPECT_TRUE(GameDataManager::CollectedKeyThisRound());
    GameDataManager::ResetChestroomKeys();
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::REWARDEDKEYKEY), 0);
    // Two bubbles and one reset make three updates, so the reset announces itself as well.
    EXPECT_EQ(updates, 3);
    // The chest room's keys: three more from its video, one used on a chest, never fewer than none.
    GameDataManager::AddChestroomKeys(3);
    GameDataManager::AddChestroomKeys(-1);
    // From the reset 0, plus 3 and minus 1 gives 2.
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::REWARDEDKEYKEY), 2);
    // 2 - 5 would be -3, but the count stops at 0. The update is still raised, which brings the
    // total to six.
    GameDataManager::AddChestroomKeys(-5);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_EQ(updates, 6);
}

TEST_F(GameDataManagerTest, StageKeysAcceptOrdersOneToThreeOnly) {
    Start();
    // Orders 0 and 4 are the nearest values outside the range. Their 0 and 40 must not show up in
    // any stage, so the three stages end with exactly 10, 20 and 30.
    for (int order = 0; order <= 4; ++order) GameDataManager::SetStageKeys(order, order * 10);
    GameDataManager::SetButtonTransformKey(1);
    const GameDataClass& data = *GameDataManager::GameData();
    EXPECT_EQ(std::vector<int>({data.FirstStage(), data.SecondStage(), data.ThirdStage()}),
              std::vector<int>({10, 20, 30}));
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::STAGEKEY3), 30);
    EXPECT_EQ(data.ButtonTransform(), 1);
    // A reset writes back -1, the same "not set" value a fresh install reads, and not 0.
    GameDataManager::ResetStageKeys();
    GameDataManager::ResetButtonTransformKey();
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::STAGEKEY1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::BUTTONTRANSFORMKEY), -1);
}

// Vibration starts out on, so a single click must both turn it off and store 0.
TEST_F(GameDataManagerTest, VibrationButtonFlipsTheStoredSetting) {
    Start();
    GameDataManager::OnVibrationButtonClicked();
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(PlayerPrefs::GetInt(GameDataBase::VIBRATIONKEY), 0);
}

// For a type that was never registered, the write still reaches the store but logs an error, and
// the change event stays silent. Reads fall back to None, a count of 0 and item 0, so a caller
// can't tell from the selected index alone whether the type is known.
TEST_F(GameDataManagerTest, RewardedObjectsOfAnUnregisteredTypeTakeTheNeutralPath) {
    Start();
    int selected = 0;
    GameDataManager::SelectedObjectChanged().Subscribe([&] { ++selected; });
    EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::Tinder, 0), ItemStatus::None);
    GameDataManager::SetRewardedItemData(MiniGameTypes::Tinder, 2, ItemStatus::Selected);
    EXPECT_EQ(PlayerPrefs::GetInt("Tinder_RewardedItem_2"), static_cast<int>(ItemStatus::Selected));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Game rewardeds are not saved in the system!"));
    EXPECT_EQ(GameDataManager::GetRewardedItemCount(MiniGameTypes::Tinder), 0);
    EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::Tinder), 0);
    EXPECT_EQ(selected, 0);
}

TEST_F(GameDataManagerTest, RewardedObjectsOfARegisteredTypeKeepTheirStatusesInRange) {
    // Registered before Start() so that start-up already knows the type. A count of 2 makes 0 and
    // 1 the valid items.
    GamesThatHaveRewardedObjects::RewardedLevelTypes() = {MiniGameTypes::InEye};
    GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() = {{MiniGameTypes::InEye, 2}};
    Start();
    int selected = 0;
    GameDataManager::SelectedObjectChanged().Subscribe([&] { ++selected; });

    // Item 0 is selected by default at start-up. It is set to Unlock first, because the lookup
    // returns the lowest selected index and would otherwise still answer 0 after item 1 is
    // selected.
    GameDataManager::SetRewardedItemData(MiniGameTypes::InEye, 0, ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(MiniGameTypes::InEye, 1, ItemStatus::Selected);
    EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::InEye), 1);
    // Only the change to Selected raises the event; the Unlock before it does not.
    EXPECT_EQ(selected, 1);

    // An index beyond the count logs an error, reads back as None and leaves the event count at 1,
    // even though the status passed in is Selected.
    GameDataManager::SetRewardedItemData(MiniGameTypes::InEye, 5, ItemStatus::Selected);  // beyond the count
    EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::InEye, 5), ItemStatus::None);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Item is not saved in the system!"));
    EXPECT_EQ(selected, 1);
}

TEST_F(GameDataManagerTest, TheNextCharacterItemIsSearchedFromTheRewardLevelThenFromTheStart) {
    using enum HeadSlotTypes;
    // The order has three entries, and start-up finds the reward level at 2 with SecondItem worn.
    // The seeds are stored before Start(), because the manager loads them when it initializes.
    GameConfig::SetCustomizableCharacterUnlockOrder({FirstItem, DefaultItem, SecondItem});
    PlayerPrefs::SetInt(CustomizableCharacterData::REWARDLEVELINDEXKEY, 2);
    PlayerPrefs::SetInt(CustomizableCharacterData::HEADSLOTTYPEKEY, static_cast<int>(SecondItem));
    Start();
    // Entry 2 is what the character wears, so the search wraps round to entry 0.
    EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 0);

    int claims = 0;
    GameDataManager::CharacterSlotsUpdated().Subscribe([&] { ++claims; });
    // The claim puts on entry 0, FirstItem, and then searches again from reward level 2.
    // SecondItem is no longer worn there, so the level stays at 2 and that item is on offer next.
    GameDataManager::CustomizableCharacterClaimNextObject();
    EXPECT_EQ(GameDataManager::HeadSlotType(), FirstItem);
    EXPECT_EQ(PlayerPrefs::GetInt(CustomizableCharacterData::HEADSLOTTYPEKEY), static_cast<int>(FirstItem));
    EXPECT_EQ(GameDataManager::RewardLevel(), 2);  // searched again: entry 2 now differs from the slot
    EXPECT_EQ(claims, 1);

    // Declining moves the reward level one past the offered entry, 2 + 1 = 3, and stores it. That
    // is beyond the last entry, so the search has to cope with a start outside the list by going
    // back to entry 0.
    GameDataManager::CustomizableCharacterDontClaimNextObject();  // skips the offered entry
    EXPECT_EQ(PlayerPrefs::GetInt(CustomizableCharacterData::REWARDLEVELINDEXKEY), 3);
}

// An index of -1 means there is nothing to offer. A claim then logs an error and leaves the worn
// item as it is, and declining does not advance the reward level either.
TEST_F(GameDataManagerTest, AnEmptyUnlockOrderOffersNothingAndAClaimChangesNothing) {
    Start();
    EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), -1);
    GameDataManager::CustomizableCharacterClaimNextObject();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NotSuitableItem"));
    EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
    GameDataManager::CustomizableCharacterDontClaimNextObject();
    EXPECT_EQ(GameDataManager::RewardLevel(), 0);
}

// Start() is not called here. A read gives a neutral value, GameData() gives null, and a write is
// dropped before it reaches the store. The log entry is what tells a missing manager from a player
// who really has 0.
TEST_F(GameDataManagerTest, WithoutAnInstanceReadsAreReportedAndWritesChangeNothing) {
    EXPECT_EQ(GameDataManager::GameData(), nullptr);
    EXPECT_EQ(GameDataManager::Score(), 0);
    GameDataManager::OnBonusGameScored(10);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameDataBase::SCOREKEY));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "GameDataManager is not initialized"));
}

// The fake has no session until a test sets one, so the completion can't tell which level was
// played. The 8 is still committed, the level index stays at 0, and the log records the gap.
TEST_F(GameDataManagerTest, ACompletionWithoutASessionCommitsTheMoneyButKeepsTheLevelIndex) {
    Start();
    Fake().scored.Raise(8, {});
    Fake().levelSessionCompleted.Raise(Finished(true));
    EXPECT_EQ(GameDataManager::Score(), 8);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "without a session record"));
}

TEST_F(GameDataManagerTest, StoredValuesSurviveALoadIntoANewManager) {
    Start();
    PlayLevel(4, 12, 1, Finished(true));
    GameDataManager::GameData()->SetCurrentNumberOneTherapist("Dr. Ada");
    GameDataManager::OnVibrationButtonClicked();

    // A second data object shares nothing with the manager but PlayerPrefs, so these checks pass
    // only if each change was written to the store when it was made. Level 4 was completed, hence
    // 5.
    GameDataClass reloaded;
    reloaded.LoadFromStorage();
    EXPECT_EQ(reloaded.CurrentLevel(), 5);
    EXPECT_EQ(reloaded.Score(), 12);
    EXPECT_EQ(reloaded.SecondaryScore(), 1);
    EXPECT_EQ(reloaded.CurrentNumberOneTherapist(), "Dr. Ada");
    EXPECT_FALSE(reloaded.Vibration());
}

}  // namespace
}  // namespace game
