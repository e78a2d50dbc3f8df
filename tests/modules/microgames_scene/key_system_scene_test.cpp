// The key bubble and the chest room on the main scene: a tapped bubble flies its key into the next
// slot and the third key opens the chest room over the paused mini-game; a bubble left alone pops by
// itself at the level's end. In the room each key opens one chest, a video gives three more keys once,
// the mega chest pays for a video of its own, and the room leaves by itself once the keys are used up.
// Every room, the first or one opened from the template already loaded, waits over the paused game; a
// chest pays at its opening, and a kill in the room keeps the keys not yet used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/data/game_config.h"
#include "core/data/game_data_base.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/chestroom/chestroom_micro_game.h"
#include "microgames/keysystem/chestroom_key_system_micro_game.h"
#include "services/facade/tl_ad_utility.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

class KeySystemSceneTest : public MicroGameStage {
  protected:
    void SetUp() override {
        MicroGameStage::SetUp();
        GameConfig::SetKeyUsingGames({"I"});
    }
    void HoldKeys(int keys) { engine::PlayerPrefs::SetInt(GameDataClass::REWARDEDKEYKEY, keys); }
    static int StoredKeys() { return engine::PlayerPrefs::GetInt(GameDataClass::REWARDEDKEYKEY, 0); }
    static int FilledSlots(const ChestroomKeySystemMicroGame& keys) {
        int filled = 0;
        for (int i = 0; i < keys._keySlots->SlotCount(); ++i)
            if (keys._keySlots->SlotAt(i)->Slot()->IsFilled()) ++filled;
        return filled;
    }
    // A tap where the bubble floats, through the overlay camera.
    void TapBubble(const ChestroomKeySystemMicroGame& keys) {
        TapFloating(*keys._keyBubbleOverlayUI->KeyBubble()->gameObject());
    }
    static std::vector<int> DuringLevel() {
        std::vector<int> out;
        for (const sdk::Parameters& p : EventParameters("GD_KeyBalloon_Pop"))
            out.push_back(std::stoi(ParameterText(p, "DuringLevel")));
        return out;
    }
};

struct HeldKeys {
    int held;
    bool chestroom;  // the popped key is the third
};

class TappedBubbleTest : public KeySystemSceneTest, public ::testing::WithParamInterface<HeldKeys> {};

TEST_P(TappedBubbleTest, FliesItsKeyIntoTheNextSlot) {
    const HeldKeys c = GetParam();
    HoldKeys(c.held);
    auto* keys =
        BootUntilOpen<ChestroomKeySystemMicroGame>(kTestLevelOrder, MicroGameTypes::ChestroomKeySystem);
    ASSERT_NE(keys, nullptr) << Errors();
    EXPECT_EQ(FilledSlots(*keys), c.held) << "keys held from earlier levels show";
    ASSERT_NO_FATAL_FAILURE(TapBubble(*keys));
    TapPath(PathOf(*keys->_keyBubbleOverlayUI->KeyBubble()->gameObject()));  // it pops: this gives nothing
    EXPECT_EQ(DuringLevel(), std::vector<int>{1});
    EXPECT_EQ(GameDataManager::KeyCount(), c.held) << "the key is given when it arrives";
    Tick(40);
    if (c.chestroom) {
        EXPECT_NE(FindOpen<ChestroomMicroGame>(MicroGameTypes::Chestroom), nullptr) << Errors();
        EXPECT_EQ(StoredKeys(), 3) << "held until the room opens a chest with each";
    } else {
        EXPECT_EQ(StoredKeys(), c.held + 1);
        EXPECT_EQ(FilledSlots(*keys), c.held + 1);
    }
    EXPECT_TRUE(GameDataManager::CollectedKeyThisRound());
}

INSTANTIATE_TEST_SUITE_P(KeySystem, TappedBubbleTest,
                         ::testing::Values(HeldKeys{0, false}, HeldKeys{1, false}, HeldKeys{2, true}),
                         [](const auto& info) { return "Holding" + std::to_string(info.param.held); });

TEST_F(KeySystemSceneTest, ABubbleLeftAlonePopsAtTheLevelsEndAndGivesOneKey) {
    auto* keys =
        BootUntilOpen<ChestroomKeySystemMicroGame>(kTestLevelOrder, MicroGameTypes::ChestroomKeySystem);
    ASSERT_NE(keys, nullptr) << Errors();
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_EQ(DuringLevel(), std::vector<int>{0});
    EXPECT_EQ(StoredKeys(), 1);
    // The next level's bubble stays closed: the completed session cleared the level's flag, so it opens
    // again, and with one key held it shows the first slot filled.
    auto* next = FindOpen<ChestroomKeySystemMicroGame>(MicroGameTypes::ChestroomKeySystem);
    if (!next)
        TickUntil([&] {
            return (next = FindOpen<ChestroomKeySystemMicroGame>(MicroGameTypes::ChestroomKeySystem));
        });
    ASSERT_NE(next, nullptr) << Errors();
    EXPECT_EQ(FilledSlots(*next), 1);
}

TEST_F(KeySystemSceneTest, AKeyStillFlyingWhenTheLevelEndsIsGivenOnce) {
    auto* keys =
        BootUntilOpen<ChestroomKeySystemMicroGame>(kTestLevelOrder, MicroGameTypes::ChestroomKeySystem);
    ASSERT_NE(keys, nullptr) << Errors();
    // Let the mini-game run almost to its end, then tap: the level ends while the key flies.
    Tick(50);
    if (FindOpen<ChestroomKeySystemMicroGame>(MicroGameTypes::ChestroomKeySystem)) TapBubble(*keys);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_EQ(StoredKeys(), 1);
    EXPECT_EQ(DuringLevel().size(), 1u);
}

TEST_F(KeySystemSceneTest, AMiniGamesOwnKeyCountsAtOnceAndFliesInFromItsScreenPoint) {
    auto* keys =
        BootUntilOpen<ChestroomKeySystemMicroGame>(kTestLevelOrder, MicroGameTypes::ChestroomKeySystem);
    ASSERT_NE(keys, nullptr) << Errors();
    MiniGameSystemManager::MiniGameInGameKeyCollected().Raise(glm::vec3(100, 200, 10), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(StoredKeys(), 1) << "counted while the key still flies";
    EXPECT_EQ(FilledSlots(*keys), 0);
    Tick(40);
    EXPECT_EQ(FilledSlots(*keys), 1);
    EXPECT_TRUE(DuringLevel().empty()) << "the bubble did not pop";
}

struct RestartCase {
    const char* name;
    bool tappedBeforeRestart;
    std::vector<int> duringLevel;  // the pops the level sent, by "DuringLevel"
};

class RestartedLevelTest : public KeySystemSceneTest, public ::testing::WithParamInterface<RestartCase> {
  protected:
    static int OpenKeyBubbles() {
        int open = 0;
        for (MicroGameManager* micro : MicroGameSystemManager::Instance()->OpenMicroGames())
            if (micro->MicroGameType() == MicroGameTypes::ChestroomKeySystem) ++open;
        return open;
    }
};

// A restart of the level, with the bubble tapped or still floating: the replayed level shows the bubble
// it had, never a second one beside it, so the level still gives one key.
TEST_P(RestartedLevelTest, ALevelGivesOneKeyAcrossARestart) {
    const RestartCase c = GetParam();
    auto* keys =
        BootUntilOpen<ChestroomKeySystemMicroGame>(kTestLevelOrder, MicroGameTypes::ChestroomKeySystem);
    ASSERT_NE(keys, nullptr) << Errors();
    if (c.tappedBeforeRestart) {
        ASSERT_NO_FATAL_FAILURE(TapBubble(*keys));
        Tick(40);
        ASSERT_EQ(StoredKeys(), 1);
    }
    TapPath("GameManager/UIManager/Panels/GamePanelRoot/Main/Hideable/RestartButton");
    ASSERT_TRUE(TickUntil([&] { return Count("restarted") == 1 && Count("mini-game active") == 2; }))
        << Errors();
    Tick(10);
    // No fresh bubble: at most the one of the first try stays over the replayed level.
    EXPECT_LE(OpenKeyBubbles(), 1);
    auto* open = FindOpen<ChestroomKeySystemMicroGame>(MicroGameTypes::ChestroomKeySystem);
    EXPECT_TRUE(open == nullptr || open == keys);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_EQ(StoredKeys(), 1);
    EXPECT_EQ(DuringLevel(), c.duringLevel);
}

INSTANTIATE_TEST_SUITE_P(KeySystem, RestartedLevelTest,
                         ::testing::Values(RestartCase{"Tapped", true, {1}},
                                           RestartCase{"Floating", false, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeySystemSceneTest, ThreeKeysHeldAtTheStartOpenTheChestroom) {
    HoldKeys(3);
    auto* room = BootUntilOpen<ChestroomMicroGame>(kTestLevelOrder, MicroGameTypes::Chestroom);
    ASSERT_NE(room, nullptr) << Errors();
    EXPECT_EQ(StoredKeys(), 3) << "held until the room opens a chest with each";
}

class ChestroomSceneTest : public KeySystemSceneTest {
  protected:
    ChestroomMicroGame* OpenRoom() {
        HoldKeys(2);
        auto* keys =
            BootUntilOpen<ChestroomKeySystemMicroGame>(kTestLevelOrder, MicroGameTypes::ChestroomKeySystem);
        if (!keys) return nullptr;
        TapBubble(*keys);
        if (HasFatalFailure()) return nullptr;
        ChestroomMicroGame* room = nullptr;
        TickUntil([&] { return (room = FindOpen<ChestroomMicroGame>(MicroGameTypes::Chestroom)) != nullptr; },
                  120);
        return room;
    }
    // A tap on a chest where the room's camera shows it.
    void TapChest(const ChestroomMicroGame& room, const BaseChestBehaviour& chest) {
        const auto* camera = room._mainObject->GetComponentInChildren<engine::Camera>();
        ASSERT_NE(camera, nullptr) << "the room has no camera of its own";
        TapThrough(*camera, *chest.gameObject());
    }
    // Taps key chest `index` and lets its opening animation end.
    void OpenChest(ChestroomMicroGame& room, std::size_t index) {
        TapChest(room, *room._chests[index]);
        Tick(40);
    }
    static int Money() { return GameDataManager::Score() + GameDataManager::SecondaryScore(); }
};

TEST_F(ChestroomSceneTest, EachKeyOpensOneChestAndTheExtraKeysEndTheRoom) {
    StartAds();
    ChestroomMicroGame* room = OpenRoom();
    ASSERT_NE(room, nullptr) << Errors();
    EXPECT_FALSE(MiniGameSystemManager::CurrentMiniGameManager()->gameObject()->activeInHierarchy())
        << "the mini-game is paused under the room";
    const int primaryBefore = ChestroomMicroGame::SessionScoreOnlyNonRewarded();
    const int secondaryBefore = ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded();
    std::optional<bool> finished;
    MicroGameSystemManager::MicroGameFinished().Subscribe([&](bool watched) { finished = watched; });

    const int moneyAtOpening = Money();
    int money = Money();
    for (std::size_t i = 0; i < 4; ++i) {
        OpenChest(*room, i);
        const int paid = Money() - money;
        money = Money();
        if (i < 3) {
            EXPECT_GE(paid, 50) << i;
            EXPECT_LE(paid, 500) << i;
        } else {
            EXPECT_EQ(paid, 0) << "no key is left";
        }
    }
    OpenChest(*room, 0);
    EXPECT_EQ(Money(), money) << "an opened chest pays once";

    TapBelow(*room, "Main/Canvas/MoreKeysButton");
    ASSERT_TRUE(TickUntil([&] { return room->ExtraKeysGranted(); }, 120)) << Errors();
    EXPECT_EQ(EventParameters("UI_Button_Rewarded_MoreKeys").size(), 1u);
    for (std::size_t i = 3; i < 6; ++i) OpenChest(*room, i);
    EXPECT_FALSE(finished.has_value());
    ASSERT_TRUE(TickUntil([&] { return finished.has_value(); }, 90)) << Errors();
    EXPECT_FALSE(*finished);

    const auto closes = EventParameters("UI_Screen_ChestRoom_Close");
    ASSERT_EQ(closes.size(), 1u);
    const int totalPrimary = std::stoi(ParameterText(closes[0], "TotalPrimaryMoney"));
    const int totalSecondary = std::stoi(ParameterText(closes[0], "TotalSecondaryMoney"));
    EXPECT_EQ(totalPrimary, ChestroomMicroGame::SessionScoreOnlyNonRewarded());
    EXPECT_EQ(totalSecondary, ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded());
    EXPECT_EQ(totalPrimary - primaryBefore + totalSecondary - secondaryBefore, Money() - moneyAtOpening)
        << "the totals are what the six key chests paid";
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
}

struct MegaChestCase {
    const char* name;
    sdk::RewardTiming reward;
    bool pays;
};

class MegaChestTest : public ChestroomSceneTest, public ::testing::WithParamInterface<MegaChestCase> {};

TEST_P(MegaChestTest, PaysForAVideoOutsideTheTotals) {
    const MegaChestCase c = GetParam();
    StartAds(c.reward);
    ChestroomMicroGame* room = OpenRoom();
    ASSERT_NE(room, nullptr) << Errors();
    auto* mega = room->_mainObject->GetComponentInChildren<RewardedChestBehaviour>(true);
    ASSERT_NE(mega, nullptr);
    const int totals = ChestroomMicroGame::SessionScoreOnlyNonRewarded() +
                       ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded();
    const int money = Money();
    TapChest(*room, *mega);
    TapChest(*room, *mega);  // ignored while the video is asked for
    Tick(90);
    EXPECT_EQ(EventParameters("UI_Button_Rewarded_Chest").size(), 1u);
    const int paid = Money() - money;
    if (c.pays) {
        EXPECT_GE(paid, 750);
        EXPECT_LE(paid, 1500);
    } else {
        EXPECT_EQ(paid, 0);
        TapChest(*room, *mega);  // it can be asked for again
        EXPECT_EQ(EventParameters("UI_Button_Rewarded_Chest").size(), 2u);
    }
    EXPECT_EQ(ChestroomMicroGame::SessionScoreOnlyNonRewarded() +
                  ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded(),
              totals);
}

INSTANTIATE_TEST_SUITE_P(Chestroom, MegaChestTest,
                         ::testing::Values(MegaChestCase{"Rewarded", sdk::RewardTiming::BeforeClose, true},
                                           MegaChestCase{"Interrupted", sdk::RewardTiming::Never, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first room loads the room's template; the next opens from it at once, inside the key bubble's
// activation, and must pause the game all the same: a level playing on under it would finish and
// close the room before a chest could be tapped.
TEST_F(ChestroomSceneTest, ASecondRoomOpenedFromTheLoadedTemplatePausesTheGameToo) {
    HoldKeys(3);
    auto* first = BootUntilOpen<ChestroomMicroGame>(kTestLevelOrder, MicroGameTypes::Chestroom);
    ASSERT_NE(first, nullptr) << Errors();
    Tick(40);
    TapBelow(*first, "Main/Canvas/NoThanksButton");
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    GameDataManager::SetKeyCount(3);
    ChestroomMicroGame* second = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        return (second = FindOpen<ChestroomMicroGame>(MicroGameTypes::Chestroom)) != nullptr;
    })) << Errors();
    for (int frame = 0; frame < 3 * 60; ++frame) {
        MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager();
        ASSERT_TRUE(mini && !mini->gameObject()->activeInHierarchy()) << "frame " << frame << " of the room";
        Tick();
    }
    EXPECT_EQ(Count("completed"), 1u) << "the level waits under the room";
    ASSERT_EQ(FindOpen<ChestroomMicroGame>(MicroGameTypes::Chestroom), second);
    const int money = Money();
    OpenChest(*second, 0);
    EXPECT_GE(Money() - money, 50);
}

// The room leaves by no thanks right after a chest opened, before its opening animation ended: the
// amount the chest showed is paid all the same, once.
struct LeftEarlyCase {
    const char* name;
    bool mega;
};

class ChestOpenedBeforeLeavingTest : public ChestroomSceneTest,
                                     public ::testing::WithParamInterface<LeftEarlyCase> {};

TEST_P(ChestOpenedBeforeLeavingTest, IsPaidWhatItShowed) {
    StartAds();
    ChestroomMicroGame* room = OpenRoom();
    ASSERT_NE(room, nullptr) << Errors();
    const int money = Money();
    BaseChestBehaviour* chest = room->_chests[0].get();
    if (GetParam().mega) chest = room->_mainObject->GetComponentInChildren<RewardedChestBehaviour>(true);
    ASSERT_NE(chest, nullptr);
    TapChest(*room, *chest);
    if (GetParam().mega) {
        ASSERT_TRUE(TickUntil([&] { return chest->ContainingMoney() > 0; }, 120)) << Errors();
    }
    const int shown = chest->ContainingMoney();
    ASSERT_GT(shown, 0);
    TapBelow(*room, "Main/Canvas/NoThanksButton");
    ASSERT_TRUE(TickUntil([] { return !FindOpen<ChestroomMicroGame>(MicroGameTypes::Chestroom); }, 60));
    Tick(60);
    EXPECT_EQ(Money() - money, shown);
}

INSTANTIATE_TEST_SUITE_P(Chestroom, ChestOpenedBeforeLeavingTest,
                         ::testing::Values(LeftEarlyCase{"KeyChest", false},
                                           LeftEarlyCase{"MegaChest", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The room is gone when the mega chest's video ends (it left 1 s after the extra keys were used up,
// or by no thanks): the reward is paid all the same, once, and a video without its reward pays nothing.
class MegaChestVideoAfterLeavingTest : public ChestroomSceneTest,
                                       public ::testing::WithParamInterface<MegaChestCase> {};

TEST_P(MegaChestVideoAfterLeavingTest, PaysOnlyTheRewardItReports) {
    const MegaChestCase c = GetParam();
    StartAds(c.reward, false, 90);
    ChestroomMicroGame* room = OpenRoom();
    ASSERT_NE(room, nullptr) << Errors();
    auto* mega = room->_mainObject->GetComponentInChildren<RewardedChestBehaviour>(true);
    ASSERT_NE(mega, nullptr);
    std::optional<AdResult> ended;
    TL_AdUtility::OnRewardedAdWatched().Subscribe(
        [&](const std::string&, const std::string& from, AdResult r) {
            if (from == "RewardedChest") ended = r;
        });
    // Money paid outside the level's own scoring; the resumed level adds its money at its end.
    int paid = 0;
    for (auto* updated : {&GameDataManager::RealScoreUpdated, &GameDataManager::RealSecondaryScoreUpdated})
        updated().Subscribe([&](int amount, const FeedbackTypes&) { paid += amount; });
    TapChest(*room, *mega);
    TapBelow(*room, "Main/Canvas/NoThanksButton");
    ASSERT_TRUE(TickUntil([] { return !FindOpen<ChestroomMicroGame>(MicroGameTypes::Chestroom); }, 10));
    ASSERT_FALSE(ended.has_value()) << "the video still shows";
    ASSERT_TRUE(TickUntil([&] { return ended.has_value(); }, 200)) << Errors();
    Tick(10);
    if (c.pays) {
        EXPECT_GE(paid, 750);
        EXPECT_LE(paid, 1500);
    } else {
        EXPECT_EQ(paid, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Chestroom, MegaChestVideoAfterLeavingTest,
                         ::testing::Values(MegaChestCase{"Rewarded", sdk::RewardTiming::BeforeClose, true},
                                           MegaChestCase{"Interrupted", sdk::RewardTiming::Never, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game killed in the room, some chests opened: the store holds what those chests paid and the
// keys not yet used, so the next key level offers the room again.
struct KilledInRoomCase {
    int chestsOpened;
    bool extraKeys;  // the video for three more keys was watched after the third chest
    int keysKept;
};

class KilledInTheRoomTest : public ChestroomSceneTest,
                            public ::testing::WithParamInterface<KilledInRoomCase> {
  protected:
    void SetUp() override {
        ChestroomSceneTest::SetUp();
        _dir = std::filesystem::temp_directory_path() / ("chestroom_kill_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(_dir / "prefs.db"));
    }
    void TearDown() override {
        ChestroomSceneTest::TearDown();
        std::filesystem::remove_all(_dir);
    }
    // What a fresh start on the same store reads, while this run is left where it is.
    struct Stored {
        int keys, money;
    };
    Stored Reloaded() const {
        engine::Runtime reloaded;
        EXPECT_TRUE(engine::PlayerPrefs::UseFile(_dir / "prefs.db"));
        return {engine::PlayerPrefs::GetInt(GameDataClass::REWARDEDKEYKEY, 0),
                engine::PlayerPrefs::GetInt(GameDataClass::SCOREKEY, 0) +
                    engine::PlayerPrefs::GetInt(GameDataClass::SECONDARYSCOREKEY, 0)};
    }
    std::filesystem::path _dir;
};

TEST_P(KilledInTheRoomTest, KeepsTheKeysNotUsedAndWhatTheOpenedChestsPaid) {
    const KilledInRoomCase c = GetParam();
    StartAds();
    ChestroomMicroGame* room = OpenRoom();
    ASSERT_NE(room, nullptr) << Errors();
    const int money = Money();
    int shown = 0;
    for (int i = 0; i < c.chestsOpened; ++i) {
        if (i == 3 && c.extraKeys) {
            Tick(60);
            TapBelow(*room, "Main/Canvas/MoreKeysButton");
            ASSERT_TRUE(TickUntil([&] { return room->ExtraKeysGranted(); }, 120)) << Errors();
        }
        ASSERT_NO_FATAL_FAILURE(TapChest(*room, *room->_chests[static_cast<std::size_t>(i)]));
        shown += room->_chests[static_cast<std::size_t>(i)]->ContainingMoney();
    }
    // Killed now, the last chest's opening animation still running.
    const Stored stored = Reloaded();
    EXPECT_EQ(stored.keys, c.keysKept);
    EXPECT_EQ(stored.money, money + shown);
}

INSTANTIATE_TEST_SUITE_P(Chestroom, KilledInTheRoomTest,
                         ::testing::Values(KilledInRoomCase{0, false, 3}, KilledInRoomCase{1, false, 2},
                                           KilledInRoomCase{3, false, 0}, KilledInRoomCase{4, true, 2}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.chestsOpened) + "Chests" +
                                    (info.param.extraKeys ? "AndTheExtraKeys" : "");
                         });

TEST_F(ChestroomSceneTest, TheChestsAreShuffledIntoEveryPlace) {
    ChestroomMicroGame* room = OpenRoom();
    ASSERT_NE(room, nullptr) << Errors();
    std::vector<std::string> order;
    for (const auto& place : room->_chestParents) {
        ASSERT_EQ(place->transform()->childCount(), 1u) << place->name();
        order.push_back(place->transform()->GetChild(0)->gameObject()->name());
    }
    // Nine chests in nine places: the authored order comes back about once in 360 000 shuffles.
    std::vector<std::string> authored;
    for (const auto& chest : room->_chests) authored.push_back(chest->gameObject()->name());
    EXPECT_NE(order, authored);
}

}  // namespace
}  // namespace game::testing
