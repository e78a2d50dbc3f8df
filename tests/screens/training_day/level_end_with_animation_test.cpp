// The training-day screen inside the level-end popup: the gains it applies (ten percent when the
// level result carries none), its bars and day signs, its close by the next button or by the
// button's countdown, and the main scene's level-end flow opening it.
#include "screens/training_day/level_end_with_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/test_input.h"
#include "screens/level_end/level_end_popup_ui.h"
#include "tests/core/boot/main_scene_fixture.h"
#include "tests/screens/screen_stage.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

constexpr const char* kVariantPath = "Boot/UI/LevelCompletePopup/TrainingDayVariant";

// Builds the popup by hand on the test stage, with the training-day variant as its template, so a
// test reaches the screen through the popup and not by creating it directly.
class TrainingDayTest : public ScreenStage {
  protected:
    void SetUp() override {
        ScreenStage::SetUp();
        MakeTappable();
        popup = Add("LevelCompletePopup")->AddComponent<LevelEndPopupUI>();
        // Set before Boot(), so the popup already knows its variant when the stage starts running.
        popup->_variantTemplate = {"Screens/TrainingDayVariant"};
        Boot();
    }
    // Opens the popup the way the game does, by passing the level result through the UI manager.
    // The cast gives null when the popup built another kind of variant. EXPECT_NE lets the
    // function return even then, so callers wrap the call in ASSERT_NE before they use the screen.
    LevelEndWithAnimation* Open(const LevelResult& result) {
        GameManager::UIManager()->ChangeToPopup(PopupTypes::LevelCompletePopup, result);
        screen = dynamic_cast<LevelEndWithAnimation*>(popup->CurrentVariant());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Turns seconds into frames at 60 per second. The added 0.5 rounds to the nearest frame,
    // because the cast alone would cut a product just under a whole number down by one: 1.6 s
    // gives 96 frames, 0.15 s gives 9.
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    static void StoreBrain(int level, int percentage) {
        PlayerPrefs::SetInt(AttributeLevels::BRAINLEVELKEY, level);
        PlayerPrefs::SetInt(AttributeLevels::BRAINPERCENTAGEKEY, percentage);
    }
    // Joins the three labels so that one comparison checks the whole bar, as in "Level 2 | 2/10 |
    // 50%".
    static std::string Texts(const engine::Ref<LevelEndWithAnimationBar>& bar) {
        return bar->_leftText->text() + " | " + bar->_rightText->text() + " | " + bar->_percentText->text();
    }
    std::string Day(int number) const {
        char name[8];
        std::snprintf(name, sizeof name, "Day%02d", number);
        auto* sign = engine::GameObject::Find(std::string(kVariantPath) + "/Main/Days/" + name);
        return sign ? sign->GetComponent<engine::Animator>()->currentStateName() : "<none>";
    }

    LevelEndPopupUI* popup = nullptr;
    // Set by Open() and not cleared when the popup closes, so after a close the tests ask the
    // popup for its current variant instead.
    LevelEndWithAnimation* screen = nullptr;
};

struct GainCase {
    const char* name;
    LevelResult result;
    // Muscle starts with nothing stored, which is why the test reads it with a fallback of 0.
    int brain, muscle, charisma;  // stored percentages afterwards, from 50, 0 and 95
    int charismaLevel;
};

class TrainingDayGainTest : public TrainingDayTest, public ::testing::WithParamInterface<GainCase> {};

// The stored values are compared before the first tick, so they must be written while the popup
// opens and can't depend on the animation finishing. The bars are then followed separately from
// the old values to the new ones.
TEST_P(TrainingDayGainTest, GainsAreStoredAtOnceAfterASuccessAndTheBarsFillTowardsThem) {
    const GainCase& c = GetParam();
    SetSession(4);
    StoreBrain(2, 50);
    PlayerPrefs::SetInt(AttributeLevels::CHARISMALEVELKEY, 3);
    // At 95 a gain of 5 lands exactly on 100 and a gain of 10 goes past it, so charisma covers
    // both ways of reaching the next level.
    PlayerPrefs::SetInt(AttributeLevels::CHARISMAPERCENTAGEKEY, 95);
    ASSERT_NE(Open(c.result), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::BRAINPERCENTAGEKEY), c.brain);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::MUSCLEPERCENTAGEKEY, 0), c.muscle);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::CHARISMAPERCENTAGEKEY), c.charisma);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::CHARISMALEVELKEY), c.charismaLevel);
    // No case takes brain to 100 (the largest sum is 50 + 30 = 80), so its level has to stay as it
    // was.
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::BRAINLEVELKEY), 2);
    // The bars start from the values before the gains.
    EXPECT_EQ(Texts(screen->_brain), "Level 2 | 2/10 | 50%");
    EXPECT_EQ(Texts(screen->_charisma), "Level 3 | 3/10 | 95%");
    // 1.6 s in all: half a second of opening, one second of fill and a tenth to spare.
    TickSeconds(0.5 + 1 + 0.1);  // opening animation, fill
    EXPECT_EQ(screen->_brain->_percentText->text(), std::to_string(c.brain) + "%");
    EXPECT_EQ(screen->_muscle->_percentText->text(), std::to_string(c.muscle) + "%");
    // Charisma is compared by level alone, since a bar that ends exactly on 100 shows "100%" while
    // the stored percentage is already 0.
    EXPECT_EQ(screen->_charisma->_leftText->text(), "Level " + std::to_string(c.charismaLevel));
}

// The last three numbers of AttributeLevels are the percentages gained for brain, muscle and
// charisma: 50 + 30 = 80, 0 + 0 = 0, and 95 + 5 = 100, which is stored as level 4 with 0. The
// leading sevens must not be added to the stored levels. A finished mini-game with zero gains
// stays at zero; the ten percent applies to the inner game's result, where 95 + 10 becomes level 4
// with 5.
INSTANTIATE_TEST_SUITE_P(
    Results, TrainingDayGainTest,
    ::testing::Values(
        GainCase{"MiniGameGains",
                 LevelResult::FinishedMiniGame(true, AttributeLevels(7, 7, 7, 30, 0, 5), 0, {}), 80, 0, 0, 4},
        GainCase{"InnerGameDefaultTenPercent", LevelResult::InnerMiniGameReturned(), 60, 10, 5, 4},
        GainCase{"MiniGameWithZeroGains", LevelResult::FinishedMiniGame(true, {}, 0, {}), 50, 0, 95, 3},
        GainCase{"FailureAddsNothing",
                 LevelResult::FinishedMiniGame(false, AttributeLevels(0, 0, 0, 30, 30, 30), 0, {}), 50, 0, 95,
                 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The brain bar under the default gain of ten percent: its texts at the start and at the end.
struct BarCase {
    int level, percentage;
    const char* before;
    const char* after;
    // What the preferences hold afterwards, which can differ from the percentage on the bar.
    int storedLevel, storedPercentage;
};

class TrainingDayBarTest : public TrainingDayTest, public ::testing::WithParamInterface<BarCase> {};

// The texts are read once before any tick and once after the fill, so both ends of the animation
// are covered with the same stored start.
TEST_P(TrainingDayBarTest, TheBarShowsTheLevelItsMilestoneAndThePercentage) {
    const BarCase& c = GetParam();
    SetSession(0);
    StoreBrain(c.level, c.percentage);
    ASSERT_NE(Open(LevelResult::InnerMiniGameReturned()), nullptr);
    EXPECT_EQ(Texts(screen->_brain), c.before);
    TickSeconds(0.5 + 1 + 0.1);
    EXPECT_EQ(Texts(screen->_brain), c.after);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::BRAINLEVELKEY), c.storedLevel);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::BRAINPERCENTAGEKEY), c.storedPercentage);
}

// 95 + 10 = 105 carries over: level 9 becomes 10 with 5 left, and the milestone moves from 10 to
// 20 because level 10 has reached the old one. 90 + 10 = 100 raises level 5 to 6 and stores 0, yet
// the bar stays full at "100%". The last case starts on a milestone, where level 10 already counts
// towards 20.
INSTANTIATE_TEST_SUITE_P(
    Bars, TrainingDayBarTest,
    ::testing::Values(BarCase{0, 0, "Level 0 | 0/10 | 0%", "Level 0 | 0/10 | 10%", 0, 10},
                      BarCase{9, 95, "Level 9 | 9/10 | 95%", "Level 10 | 10/20 | 5%", 10, 5},
                      BarCase{5, 90, "Level 5 | 5/10 | 90%", "Level 6 | 6/10 | 100%", 6, 0},
                      BarCase{10, 40, "Level 10 | 10/20 | 40%", "Level 10 | 10/20 | 50%", 10, 50}));

TEST_F(TrainingDayTest, ABarGoingOverFillsToFullInHalfASecondRaisesTheLevelAndRefills) {
    SetSession(0);
    StoreBrain(9, 95);
    ASSERT_NE(Open(LevelResult::InnerMiniGameReturned()), nullptr);
    // Clears what was recorded during the opening, so the success haptic found below must come
    // from the fill.
    engine::Haptics::ClearRecords();
    // Stops just after the bar has become full, half a second into the fill, while the refill to 5
    // percent is still running.
    TickSeconds(0.5 + 0.5 + 0.05);
    // Sixteen characters cover the level and the milestone. The percentage is left out because it
    // is still changing at this moment.
    EXPECT_EQ(Texts(screen->_brain).substr(0, 16), "Level 10 | 10/20");
    EXPECT_EQ(screen->_brain->gameObject()->GetComponent<engine::Animator>()->currentStateName(), "ScaleUp");
    const auto& haptics = engine::Haptics::records();
    EXPECT_TRUE(std::any_of(haptics.begin(), haptics.end(), [](const engine::HapticRecord& r) {
        return r.call == engine::HapticCall::Typed && r.type == engine::HapticType::Success;
    }));
}

// Past days of the thirty-level cycle are marked at once (ticked only when their flag is set),
// today's sign is ticked after a success and crossed after a failure.
struct DayCase {
    const char* name;
    // Counted from 0, while the caption and the signs count from 1: index 3 is "Training Day 4"
    // and its sign is Day04.
    int levelIndex;
    bool success;
    const char* caption;
    std::vector<std::string> signs;  // Day01, Day02, ... after the screen has run
};

class TrainingDayDaysTest : public TrainingDayTest, public ::testing::WithParamInterface<DayCase> {};

// Signs beyond the listed ones aren't checked. The last entry of each list is the day after today,
// which must still be empty.
TEST_P(TrainingDayDaysTest, PastDaysAndTodayAreMarked) {
    const DayCase& c = GetParam();
    SetSession(c.levelIndex);
    // Days are counted from 0 here, so this sets the flag of Day02. It is the one past day that
    // ends up ticked in the fourth-level cases.
    GameDataManager::GameData()->SetDay(1, true);
    ASSERT_NE(Open(LevelResult::FinishedMiniGame(c.success, {}, 0, {})), nullptr);
    EXPECT_EQ(screen->_levelText->text(), c.caption);
    // The extra 0.7 s lets today's sign finish its animation after the fill.
    TickSeconds(0.5 + 1 + 0.7);
    for (std::size_t i = 0; i < c.signs.size(); ++i)
        EXPECT_EQ(Day(static_cast<int>(i + 1)), c.signs[i]) << "day " << i + 1;
}

// Index 30 is the first of a new cycle (30 mod 30 = 0), so Day01 is today and is ticked. Day02
// stays empty although its flag is set, because it now lies ahead. The caption doesn't wrap and
// goes on to 31.
INSTANTIATE_TEST_SUITE_P(
    Days, TrainingDayDaysTest,
    ::testing::Values(
        DayCase{"FourthLevelPassed",
                3,
                true,
                "Training Day 4",
                {"Crossed", "Checked", "Crossed", "Checked", "Empty"}},
        DayCase{"FourthLevelFailed",
                3,
                false,
                "Training Day 4",
                {"Crossed", "Checked", "Crossed", "Crossed", "Empty"}},
        DayCase{"ThirtyFirstLevelStartsTheCycleAgain", 30, true, "Training Day 31", {"Checked", "Empty"}}),
    [](const auto& info) { return std::string(info.param.name); });

// How the screen ends: a tap on the open button, or the button's countdown.
struct CloseCase {
    const char* name;
    bool tapNext;
    // How often each closing event is expected; exactly one of the two is sent, once.
    std::size_t next, withoutNext;
};

class TrainingDayCloseTest : public TrainingDayTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TrainingDayCloseTest, TheScreenClosesThePopupAndSendsWhichWayItEnded) {
    const CloseCase& c = GetParam();
    SetSession(4);
    ASSERT_NE(Open(LevelResult::InnerMiniGameReturned()), nullptr);
    TickSeconds(0.5 + 1 + 0.6 + 0.3 + 0.1);  // opening, fill, today's sign, button opening
    ASSERT_TRUE(screen->ButtonOpened());
    if (c.tapNext) {
        ASSERT_TRUE(engine::TestInput::Tap(std::string(kVariantPath) + "/Main/Input/NextButton"));
    }
    // A tap needs only the closing time. Without one, the button's three-second countdown has to
    // run out first.
    TickSeconds(c.tapNext ? 0.6 : 3 + 0.6);
    EXPECT_EQ(Events("UI_Button_Next"), c.next);
    EXPECT_EQ(Events("UI_Button_WoNext"), c.withoutNext);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->CurrentVariant(), nullptr);
    // No playing list in this stage: the level flow says which level it was asked for.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "level 5 is not loaded"));
}

INSTANTIATE_TEST_SUITE_P(Ends, TrainingDayCloseTest,
                         ::testing::Values(CloseCase{"NextTapped", true, 1, 0},
                                           CloseCase{"Countdown", false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap on the input area speeds up the running animations but must neither close the popup nor
// count as a press of the next button.
TEST_F(TrainingDayTest, ATapBeforeTheButtonIsOpenOnlyHurriesTheScreenOn) {
    SetSession(0);
    StoreBrain(1, 20);
    ASSERT_NE(Open(LevelResult::InnerMiniGameReturned()), nullptr);
    // The tap comes 0.2 s into the fill. The remaining 0.8 s then takes 0.08 s, well within the
    // 0.15 s waited below, and the bar reaches 20 + 10 = 30 percent.
    TickSeconds(0.5 + 0.2);
    ASSERT_TRUE(engine::TestInput::Tap(std::string(kVariantPath) + "/Main/Input"));
    TickSeconds(0.15);  // the tap, and what is left of the fill at a tenth of its time
    EXPECT_EQ(screen->_brain->_percentText->text(), "30%");
    EXPECT_FALSE(screen->ButtonOpened());
    EXPECT_TRUE(popup->IsOpen());
    TickSeconds(0.3 + 0.3 + 0.1);  // today's sign at double speed, the button opening
    EXPECT_TRUE(screen->ButtonOpened());
    EXPECT_EQ(Events("UI_Button_Next") + Events("UI_Button_WoNext"), 0u);
}

// The main scene's level-end popup shows the training day after a level of the test mini-game.
TEST_F(MainSceneTest, TheLevelEndFlowOpensTheTrainingDayAndItsCountdownLoadsTheNextLevel) {
    BootAnsweringLater();
    LevelEndWithAnimation* shown = nullptr;
    // The variant is caught at the moment the popup announces its opening, because the flow runs
    // on by itself while the helper below waits for the level to be completed.
    LevelEndPopupUI::OnLevelEndPopUpOpening().Subscribe([&] {
        auto* popup = engine::GameObject::FindObjectOfType<LevelEndPopupUI>(true);
        shown = popup ? dynamic_cast<LevelEndWithAnimation*>(popup->CurrentVariant()) : nullptr;
    });
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
    ASSERT_NE(shown, nullptr);
    Tick();
    EXPECT_EQ(shown->_levelText->text(), "Training Day 1");
    // A finished mini-game reports zero gains.
    EXPECT_EQ(shown->NewLevels().BrainPercentage(), 0);
    // Nobody taps here, so the second load can only follow from the button's countdown, as the
    // single "UI_Button_WoNext" confirms.
    ASSERT_TRUE(TickUntil([&] { return Count("loaded") == 2; }));
    EXPECT_EQ(Events("UI_Button_WoNext"), 1u);
    // The default gain would have left 10 here, so 0 shows that the real flow passes on the
    // mini-game's own zero gains.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AttributeLevels::BRAINPERCENTAGEKEY, 0), 0);
}

}  // namespace
}  // namespace game::testing
