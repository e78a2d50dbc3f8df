// When the rate-us prompt shows, and what its two buttons do when tapped.
#include "screens/rate_us/rate_us_manager.h"

#include "core/data/game_config.h"
#include "engine/prefs/player_prefs.h"
#include "screens/rate_us/android_rate_us.h"
#include "tests/screens/screen_stage.h"

namespace game::testing {
namespace {

// These paths follow the objects built in SetUp(), from the boot object down to the buttons, and
// must change with them.
constexpr const char* kRatePath = "Boot/UI/RateUsRoot/Main/Rate";
constexpr const char* kNoThanksPath = "Boot/UI/RateUsRoot/Main/NoThanks";

class RateUsTest : public ScreenStage {
  protected:
    void SetUp() override {
        ScreenStage::SetUp();
        MakeTappable();
        auto* parent = FullScreen("RateUsRoot", ui);
        prompt = Add("RateUs", parent)->AddComponent<AndroidRateUs>();
        auto* main = FullScreen("Main", parent);
        main->AddComponent<engine::Animator>()->SetController(Controller("RateUs"));
        prompt->_mainObject = main;
        prompt->_animator = main->GetComponent<engine::Animator>();
        prompt->_animEventTriggerDetector = main->AddComponent<AnimEventTriggerDetector>();
        prompt->_rateButton = Button("Rate", main, {0, 200});
        prompt->_noThanksButton = Button("NoThanks", main, {0, -200});
        // Added while the boot object is still inactive. The stage's start-up ends with the UI, so
        // Initialize() is called by hand once Boot() has the UI manager running.
        manager = root->AddComponent<RateUsManager>();
        Boot();
        manager->Initialize();
        // Records one-based level numbers, the same counting as the showAfter setting.
        prompt->Opened.Subscribe(
            [this] { shownAt.push_back(LevelManager::Session().CurrentLevelIndex() + 1); });
    }
    // The level at this index completes; an open prompt is dismissed afterwards.
    void Complete(int levelIndex) {
        // The session comes first, because the Opened handler reads the level index from it while
        // the completion is being raised.
        SetSession(levelIndex);
        // Even indices succeed and odd ones fail, so a schedule mixes both results.
        LevelManager::LevelSessionCompleted().Raise(
            LevelResult::FinishedMiniGame(levelIndex % 2 == 0, {}, 0, {}));
        // Closes the prompt so that the next completion can open it anew and be recorded.
        GameManager::UIManager()->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI);
    }
    // Reads the counter saved in the player preferences, 0 when nothing has been stored yet.
    static int Attempts() { return engine::PlayerPrefs::GetInt("__RATEUSIOSATTEMPTCOUNT__", 0); }

    AndroidRateUs* prompt = nullptr;
    RateUsManager* manager = nullptr;
    std::vector<int> shownAt;
};

// One run: the two settings, how many levels complete, the level numbers at which the prompt must
// open and the attempts counted by the end.
struct Schedule {
    int showAfter;
    int everyX;
    int levels;
    std::vector<int> shownAt;
    int attempts;
};

class RateUsScheduleTest : public RateUsTest, public ::testing::WithParamInterface<Schedule> {};

TEST_P(RateUsScheduleTest, ShowsFromTheAuthoredLevelAtEveryXthCompletion) {
    const Schedule& s = GetParam();
    GameConfig::SetShowRateUsAfterLevel(s.showAfter);
    GameConfig::SetRateUsShowInEachXCall(s.everyX);
    for (int index = 0; index < s.levels; ++index) Complete(index);
    EXPECT_EQ(shownAt, s.shownAt);
    EXPECT_EQ(Attempts(), s.attempts);
}

// In the first case levels 1 and 2 come too early and 3 to 8 make six attempts. With every second
// one showing, attempts 1, 3 and 5 open the prompt, at levels 3, 5 and 7.
INSTANTIATE_TEST_SUITE_P(Settings, RateUsScheduleTest,
                         ::testing::Values(Schedule{3, 2, 8, {3, 5, 7}, 6},  // failures count as well
                                           Schedule{3, 2, 2, {}, 0},   // before the level: not even counted
                                           Schedule{1, 0, 4, {1}, 4},  // 0: only the first attempt
                                           Schedule{9999, 9999, 5, {}, 0}));  // the built-in settings

TEST_F(RateUsTest, ADoubleTapOnRateStartsTheReviewOnceAndTheCloseAnimationClosesIt) {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    SetSession(0);
    // Raised directly and not through Complete(), which would close the prompt before it could be
    // tapped.
    LevelManager::LevelSessionCompleted().Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));
    ASSERT_TRUE(prompt->IsOpen());
    EXPECT_TRUE(prompt->ButtonsEnabled());
    // The first tap decides: neither the repeated tap nor the one on the other button may start a
    // second review.
    TapAll({kRatePath, kRatePath, kNoThanksPath});
    EXPECT_EQ(sdk::Recorder::Current().Count("store_review", "requestReviewFlow"), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__RATEUSANDROID__", 0), 1);
    // Lets the closing animation finish. The UI manager's record and the prompt's own state must
    // then agree that it is closed.
    Tick(60);
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
    EXPECT_FALSE(prompt->IsOpen());
}

TEST_F(RateUsTest, NoThanksClosesWithoutReviewAndAReopenedPromptAnswersAgain) {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    SetSession(0);
    LevelManager::LevelSessionCompleted().Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));
    TapAll({kNoThanksPath});
    Tick(60);
    EXPECT_FALSE(prompt->IsOpen());
    // With both settings at 1 the very next completion shows the prompt again, and its buttons
    // must have been enabled anew after the earlier dismissal.
    LevelManager::LevelSessionCompleted().Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));
    ASSERT_TRUE(prompt->IsOpen());
    TapAll({kRatePath});  // one handler per button, even after a second opening
    EXPECT_EQ(sdk::Recorder::Current().Count("store_review", "requestReviewFlow"), 1u);
}

}  // namespace
}  // namespace game::testing
