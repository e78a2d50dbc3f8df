// The therapist leaderboard on its content template: the first board's names drawn and stored, the
// top three swapping places only when asked, the player's count, and the close by Next or by itself
// (also when the rank does not change).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/boot/main_scene_types.h"
#include "core/data/game_data_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/test_input.h"
#include "minigames/patientdialog/leaderboard_manager.h"
#include "minigames/patientdialog/leaderboard_types.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// The first part is the object SetUp creates under the name "Canvas"; the tap finds the button by
// this path, so the two names must stay the same.
constexpr const char* kNextPath = "Canvas/Leaderboard/Board/NextButtonRoot/NextButton";

// Place gives a test its board, with closes recorded, and OpenWithNewRank then plays it. The time
// checks count in frames of a sixtieth of a second.
class LeaderboardTest : public engine::testing::HeadlessRuntime {
  protected:
    // Types are registered before a template is loaded. The raycaster lets the tap on Next reach
    // the button, and the data manager must exist before a board is placed, because Initialize
    // reads and stores the top names through it.
    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterLeaderboardTypes();
        engine::Screen::SetResolution(1080, 1920, true);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("Data")->AddComponent<GameDataManager>()->Initialize();
    }

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value;
    // callers assert on the pointer instead. The subscription comes before Initialize so that no
    // close can be missed.
    LeaderboardManager* Place(bool isTopThreeChanging) {
        board = LeaderboardManager::InstantiateTemplate(canvas->transform());
        EXPECT_NE(board, nullptr);
        if (!board) return nullptr;
        board->OnNextClicked.Subscribe([this](bool fromButton) { closes.push_back(fromButton); });
        board->Initialize(isTopThreeChanging);
        return board;
    }
    // Adding 0.5 rounds to the nearest frame. A sum such as 0.5 + 1.2 + 0.2 - 0.1 may come out
    // just under 1.8, and plain truncation would then give 107 frames instead of 108.
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    // Opens the board as the dialogue does: the player's count starts when it is open.
    void OpenWithNewRank(int newRank) {
        // newRank is captured by value, as the callback runs many frames after this function has
        // returned.
        board->OpenLeaderBoard([this, newRank] {
            openedAt = engine::Time::frameCount();
            board->SetNewRankForPlayer(newRank, 1, nullptr);
        });
    }
    static GameDataClass& Data() { return *GameDataManager::GameData(); }
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
    float BoardY() const { return board->_leaderboardParent->anchoredPosition().y; }
    bool NextInteractable() const { return board->_nextButton->interactable(); }

    engine::GameObject* canvas = nullptr;
    LeaderboardManager* board = nullptr;
    // One entry per close: true when Next was pressed, false when the board closed by itself.
    std::vector<bool> closes;
    // Frame in which the open callback ran; it stays -1 if that never happens.
    std::int64_t openedAt = -1;
};

TEST_F(LeaderboardTest, TheFirstBoardDrawsThreeNamesFromThePoolStoresThemAndWaitsBelowTheScreen) {
    ASSERT_TRUE(Data().CurrentNumberOneTherapist().empty());
    const int storedRank = Data().CurrentLeaderboardRank();
    ASSERT_NE(Place(false), nullptr);
    // Read from the template and not from the placed board, whose own pool has already lost the
    // drawn names.
    const std::vector<std::string> pool =
        engine::Addressables::LoadAssetAsync<engine::Template>(LeaderboardManager::kTemplateAddress)
            .WaitForCompletion()
            ->GetComponent<LeaderboardManager>()
            ->_namePool;
    const std::vector<std::string> stored{Data().CurrentNumberOneTherapist(),
                                          Data().CurrentNumberTwoTherapist(),
                                          Data().CurrentNumberThreeTherapist()};
    // A set drops duplicates, so a size of 3 means that three different names were drawn.
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()).size(), 3u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), stored[i]), pool.end()) << stored[i];
        EXPECT_EQ(Shown(board->_firstThree[i]->_name), stored[i]);
        EXPECT_EQ(Shown(board->_firstThree[i]->_rank), std::to_string(i + 1));
        EXPECT_EQ(std::find(board->_namePool.begin(), board->_namePool.end(), stored[i]),
                  board->_namePool.end());
    }
    // Looks past the data object into the preferences themselves, to see that the name was really
    // written.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameDataClass::LEADERBOARD_NUMBERTWO), stored[1]);
    EXPECT_EQ(board->_firstThree[0]->RewardSprite(), board->_numberOneReward);
    EXPECT_EQ(Shown(board->_playeTherapistLine->_name), "YOU");
    EXPECT_EQ(Shown(board->_playeTherapistLine->_rank), std::to_string(storedRank));
    // A rank drawn for a fresh store lies between 7000 and 9998.
    EXPECT_GE(storedRank, 7000);
    EXPECT_LE(storedRank, 9998);
    // Before its first opening the board stands at -1832; after a close the tests below find it at
    // -1800.
    EXPECT_FLOAT_EQ(BoardY(), -32 - 1800);
    EXPECT_FALSE(board->_leaderboardBG->activeSelf());
    EXPECT_FALSE(NextInteractable());
    EXPECT_EQ(board->_nextButtonObj->transform()->localScale(), glm::vec3(0));
}

// The board is placed with swapping on, since that is when more names are drawn. A stored name
// left in the pool could then appear twice on the board.
TEST_F(LeaderboardTest, StoredNamesAreShownAgainAndNeverDrawnForASwap) {
    Data().SetCurrentNumberOneTherapist("Dr. Wren Halloway");
    Data().SetCurrentNumberTwoTherapist("Dr. Otto Brisk");
    Data().SetCurrentNumberThreeTherapist("Dr. Mina Castell");
    ASSERT_NE(Place(true), nullptr);
    EXPECT_EQ(Shown(board->_firstThree[1]->_name), "Dr. Otto Brisk");
    for (const char* name : {"Dr. Wren Halloway", "Dr. Otto Brisk", "Dr. Mina Castell"})
        EXPECT_EQ(std::count(board->_namePool.begin(), board->_namePool.end(), name), 0) << name;
}

TEST_F(LeaderboardTest, APoolTooSmallLeavesANameEmptyAndSaysSo) {
    board = LeaderboardManager::InstantiateTemplate(canvas->transform());
    ASSERT_NE(board, nullptr);
    // The pool has to be replaced between creation and Initialize, which is why this test does
    // without Place. Two names for three places leave the third one empty and log an error.
    board->_namePool = {"Dr. A", "Dr. B"};
    board->Initialize(false);
    EXPECT_EQ(Data().CurrentNumberThreeTherapist(), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "PickRandom() --> There is no item in the list!"));
}

// Odd stored level index: no swap; even: the three top lines take a random permutation of the
// places, each line that moves ends at its new place's height with that place's reward, and only
// moving lines draw a name.
struct SwapCase {
    // Only its parity counts: the test turns it into the flag for Place and stores no level.
    int storedLevelIndex;
    // Fixes the random draws, so a case plays the same swap on every run.
    std::uint64_t seed;
};

class LeaderboardSwapTest : public LeaderboardTest, public ::testing::WithParamInterface<SwapCase> {};

// Notes the three heights before opening, then checks every line against the place it shows
// afterwards. A line showing rank 3 must stand at placeY[2] and carry the third reward, wherever
// it started.
TEST_P(LeaderboardSwapTest, TheTopThreeSwapOnlyOnEvenLevelsAndThePlayersCountWaitsForTheSwap) {
    const SwapCase& c = GetParam();
    // Seeded before the board is placed, so that the draws made while placing it repeat as well.
    engine::Random::InitState(c.seed);
    const bool changing = c.storedLevelIndex % 2 == 0;
    ASSERT_NE(Place(changing), nullptr);
    Tick();  // the layout places the lines
    std::vector<float> placeY;
    for (const auto& line : board->_firstThree)
        placeY.push_back(line->LineRectTransform()->anchoredPosition().y);
    // Taken after Initialize has removed the top three, so that only names drawn for the swap make
    // a difference later.
    const std::size_t poolBefore = board->_namePool.size();
    const auto startFrame = engine::Time::frameCount();
    OpenWithNewRank(Data().CurrentLeaderboardRank() - 50);
    // Covers the opening (0.5 s) and the swap (1 s). The player's count would need until 2.7 s,
    // but nothing below depends on its end.
    TickSeconds(2.5);

    std::set<int> shownPlaces;
    std::size_t moved = 0;
    for (std::size_t i = 0; i < board->_firstThree.size(); ++i) {
        const Leaderboard_TherapistLine& line = *board->_firstThree[i];
        const int place = std::stoi(Shown(line._rank));
        shownPlaces.insert(place);
        EXPECT_FLOAT_EQ(line.LineRectTransform()->anchoredPosition().y,
                        placeY[static_cast<std::size_t>(place - 1)]);
        EXPECT_EQ(line.RewardSprite(), board->TargetRewardedSprite(place));
        if (place != static_cast<int>(i + 1)) ++moved;
    }
    // Two lines showing the same place would leave fewer than three entries, so this proves that
    // the places are a permutation.
    EXPECT_EQ(shownPlaces, (std::set<int>{1, 2, 3}));
    if (!changing) {
        EXPECT_EQ(moved, 0u);
    }
    // One new name per moved line. A permutation of three moves none, two or three of them, never
    // just one.
    EXPECT_EQ(board->_namePool.size(), poolBefore - moved);
    // The board takes 0.5 s to open, the swap 1 s more.
    EXPECT_EQ(openedAt - startFrame, changing ? 90 : 30);
    EXPECT_TRUE(board->_leaderboardBG->activeSelf());
    EXPECT_EQ(board->_verticalLayout->enabled(), !changing);  // off for the swap, and left off
}

INSTANTIATE_TEST_SUITE_P(Levels, LeaderboardSwapTest,
                         ::testing::Values(SwapCase{1, 1}, SwapCase{3, 2}, SwapCase{0, 1}, SwapCase{2, 2},
                                           SwapCase{4, 3}, SwapCase{6, 4}, SwapCase{8, 5},
                                           SwapCase{10,
                                                    6}));  // seed 6 draws the places 1, 2, 3: nothing moves

// The player's count and the two ways the board closes, with a changed and an unchanged rank.
struct CloseCase {
    const char* name;
    // Positive is a climb: the new rank is the stored one minus this, so 50 turns 8000 into 7950
    // and -50 turns it into 8050.
    int change;  // ranks moved: 0 for an authored change value of 0
    bool pressNext;
};

class LeaderboardCloseTest : public LeaderboardTest, public ::testing::WithParamInterface<CloseCase> {};

// Next is fully shown after 1.9 s with a changed rank and after 0.7 s with an unchanged one. The
// checks stand 0.1 s before and after such moments, so a shift of a few frames passes and a wrong
// duration does not.
TEST_P(LeaderboardCloseTest, TheBoardClosesOnceByNextOrByItselfAfterTheCountdown) {
    const CloseCase& c = GetParam();
    ASSERT_NE(Place(false), nullptr);
    const int stored = Data().CurrentLeaderboardRank();
    OpenWithNewRank(stored - c.change);
    // Open 0.5 s; a changed rank pulses 0.2 s and counts 1 s; Next grows in 0.2 s.
    const double nextShown = 0.5 + (c.change ? 1.2 : 0) + 0.2;
    TickSeconds(nextShown - 0.1);
    EXPECT_FALSE(NextInteractable());
    TickSeconds(0.2);
    EXPECT_TRUE(NextInteractable());
    EXPECT_EQ(Shown(board->_playeTherapistLine->_rank), std::to_string(stored - c.change));
    EXPECT_FALSE(board->_playeTherapistLine->_upArrow->GetBool("IsActive"));
    if (c.pressNext) {
        // Still within the 3 s countdown, so it is the press that closes the board here.
        TickSeconds(1);
        ASSERT_TRUE(engine::TestInput::Tap(kNextPath));
        TickSeconds(0.1);
        EXPECT_FALSE(NextInteractable());
        // Next shrinks for 0.3 s and the board slides out for 0.5 s. With the 0.1 s already
        // passed, the check comes 0.1 s after the end.
        TickSeconds(0.3 + 0.5);
    } else {
        // Next has been shown for 0.1 s already, so this stops at 3.7 s, just before the close at
        // 3 + 0.3 + 0.5 = 3.8 s. The 0.2 s that follow step over it.
        TickSeconds(3 + 0.3 + 0.3);  // countdown, Next shrinking, board sliding out
        EXPECT_TRUE(closes.empty());
        TickSeconds(0.2);
    }
    EXPECT_EQ(closes, std::vector<bool>{c.pressNext});
    EXPECT_FLOAT_EQ(BoardY(), -1800);
    EXPECT_FALSE(board->_leaderboardBG->activeSelf());
    // Longer than the countdown, so one still running after a press would show up as a second
    // close.
    TickSeconds(5);
    EXPECT_EQ(closes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Closes, LeaderboardCloseTest,
                         ::testing::Values(CloseCase{"UpNextPressed", 50, true},
                                           CloseCase{"UpByItself", 50, false},
                                           CloseCase{"DownByItself", -50, false},
                                           CloseCase{"UnchangedNextPressed", 0, true},
                                           CloseCase{"UnchangedByItself", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardTest, TheCountShowsEveryStepWithItsArrowAndEvenNumbersAskForAHaptic) {
    ASSERT_NE(Place(false), nullptr);
    const int stored = Data().CurrentLeaderboardRank();
    OpenWithNewRank(stored + 40);
    // Stops at 1.2 s: open after 0.5 s, pulsed for 0.2 s, and halfway through the one-second
    // count.
    TickSeconds(0.5 + 0.2 + 0.5);
    const int midway = std::stoi(Shown(board->_playeTherapistLine->_rank));
    // Both bounds are strict: the number has left the old rank and not reached the new one. The
    // rank grows, which is a fall, so the down arrow is the one lit.
    EXPECT_GT(midway, stored);
    EXPECT_LT(midway, stored + 40);
    EXPECT_TRUE(board->_playeTherapistLine->_downArrow->GetBool("IsActive"));
    EXPECT_FALSE(board->_playeTherapistLine->_upArrow->GetBool("IsActive"));
    const auto& haptics = engine::Haptics::records();
    EXPECT_TRUE(std::any_of(haptics.begin(), haptics.end(), [](const engine::HapticRecord& r) {
        return r.call == engine::HapticCall::Typed && r.type == engine::HapticType::Selection;
    }));
}

// The lookups differ outside places 1 to 3: the position answers place 0 with null, while the
// reward text throws for 4 and the reward sprite throws for 0.
TEST_F(LeaderboardTest, OnlyTheThreeTopPlacesHaveARewardLookup) {
    ASSERT_NE(Place(false), nullptr);
    EXPECT_EQ(board->TargetRewardedText(2), board->_numberTwoRewardText);
    EXPECT_EQ(board->TargetPosition(3), board->_firstThree[2]->LineRectTransform());
    EXPECT_EQ(board->TargetPosition(0), nullptr);
    EXPECT_THROW(board->TargetRewardedText(4), std::logic_error);
    EXPECT_THROW(board->TargetRewardedSprite(0), std::logic_error);
}

}  // namespace
}  // namespace game
