// The mini-game base under the orchestrator: the finish (delay, once only, analytics keys), stage
// reports, score events and the second-chance routing of a failed mini-game.
#include "core/flow/mini_game_manager.h"

#include <gtest/gtest.h>

#include "core/contracts/screens.h"
#include "engine/core/time.h"
#include "services/facade/tl_ad_utility.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

// Drives one fake mini-game through the orchestrators and checks what its base sends out:
// closings, delayed closings, scores and analytics events. StartActive brings the level up and
// then subscribes to the fake's events, so the vectors and the counter hold what was raised after
// the start. The tests act on `game` directly and, where a delay matters, move time on with Tick,
// 60 of which make one second. SecondChanceTest adds the player's choices, raised as shared
// events, and counts the restarts they cause.
class MiniGameManagerTest : public OrchestrationTest {
  protected:
    void StartActive(const char* address = "Mini/Fake") {
        InitializeOrchestrators();
        StartLevel(address);
        Tick(2);
        ASSERT_TRUE(Trace::Has("MiniGameStarted"));
        game = CurrentFake();
        game->ClosingMiniGameSequenceStarted.Subscribe([this](bool success) { closings.push_back(success); });
        game->DelayedClosingMiniGameSequenceStarted.Subscribe([this] { ++delayedClosings; });
        game->Scored.Subscribe(
            [this](int amount, const FeedbackTypes& kinds) { scores.emplace_back(amount, kinds); });
    }

    FakeMiniGame* game = nullptr;
    std::vector<bool> closings;
    int delayedClosings = 0;
    std::vector<std::pair<int, FeedbackTypes>> scores;
};

TEST_F(MiniGameManagerTest, AWinGainsTheEndScoreAndClosesAfterItsFeedbackOnUnscaledTime) {
    hud.animationLength = 2.0f;
    hud.Provide();
    StartActive();
    // Scaled time stands still from here on, so a delay measured in it would never run out and the
    // closing would never come.
    engine::Time::SetTimeScale(0);
    game->FinishMiniGame(true, 0.5f);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0], std::make_pair(40, FeedbackTypes{FeedbackType::ImageParticleFeedback}));
    Tick(84);  // 1.4 s
    EXPECT_EQ(delayedClosings, 0);
    Tick(12);  // 1.6 s: the larger of 0.5 s and the 2 s feedback less half a second
    EXPECT_EQ(delayedClosings, 1);
}

TEST_F(MiniGameManagerTest, ASecondFinishIsIgnored) {
    StartActive();
    game->FinishMiniGame(false, 0);
    game->FinishMiniGame(true, 0);
    EXPECT_EQ(closings, std::vector<bool>{false});
    // No Tick runs between the finish and this count, so it covers what FinishMiniGame sends
    // during the call itself.
    EXPECT_EQ(Events("GD_LevelComplete"), 1u);
    EXPECT_TRUE(scores.empty());
}

TEST_F(MiniGameManagerTest, TheCallersParametersNeverReplaceTheBasesKeys) {
    StartActive();
    // The first two keys clash with the base's own and must lose, while the unknown third one is
    // passed on. The expected values are strings: false arrives as "False" and 7 as "7".
    game->FinishMiniGame(false, 0, {{"IsSuccess", true}, {"ScreenName", std::string("Other")}, {"Extra", 7}});
    const auto events = EventRecords("GD_LevelComplete");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].params.Find("IsSuccess"), sdk::Value(std::string("False")));
    EXPECT_EQ(*events[0].params.Find("ScreenName"), sdk::Value(std::string("Game")));
    EXPECT_EQ(*events[0].params.Find("Extra"), sdk::Value(std::string("7")));
}

TEST_F(MiniGameManagerTest, TheEndScoreIsGainedOnceEvenAfterARestart) {
    StartActive();
    game->FinishMiniGame(true, 0);
    // The restart lets the mini-game finish again, hence two closings, but it does not reset the
    // mark that the end score has been gained.
    game->RestartMiniGame();
    game->FinishMiniGame(true, 0);
    EXPECT_EQ(closings, (std::vector<bool>{true, true}));
    EXPECT_EQ(scores.size(), 1u);
}

TEST_F(MiniGameManagerTest, StagesCountThemselvesAndEachMeasuresFromThePreviousReport) {
    StartActive();
    MiniGameSystemManager::ResetStartTime();  // the first stage measures from the timer's start
    for (int stage = 0; stage < 3; ++stage) {
        Tick(30);
        // With -1 the mini-game supplies its own running index, so the three reports carry 0, 1
        // and 2.
        game->StageCompleted(true, -1);
    }
    const auto events = EventRecords("GD_StageComplete");
    ASSERT_EQ(events.size(), 3u);
    for (int stage = 0; stage < 3; ++stage) {
        const auto& params = events[static_cast<std::size_t>(stage)].params;
        EXPECT_EQ(*params.Find("StageIndex"), sdk::Value(std::to_string(stage)));
        // 30 ticks lie between two reports, so each one shows about 0.5 s. Measured from the
        // level's start they would grow to 0.5, 1.0 and 1.5.
        EXPECT_NEAR(std::get<double>(*params.Find("m_stageDuration")), 0.5, 0.02);
    }
}

TEST_F(MiniGameManagerTest, StageReportsBeforeTheBootObjectIsReadyAreDropped) {
    StartActive();
    // Cleared after the start, so the mini-game is running and nothing but the report is refused.
    initialized = false;
    game->StageCompleted(true, -1);
    EXPECT_EQ(Events("GD_StageComplete"), 0u);
}

TEST_F(MiniGameManagerTest, AScoreWithoutFeedbackKindsTakesTheMiniGamesOwn) {
    StartActive();
    game->GainScore(5, {});
    game->GainScore(6, {FeedbackType::EmojiFeedback});
    EXPECT_EQ(scores, (std::vector<std::pair<int, FeedbackTypes>>{{5, {FeedbackType::TextFeedback}},
                                                                  {6, {FeedbackType::EmojiFeedback}}}));
}

// ---- second chance ----

enum class Choice { RewardedVideo, VideoWithoutReward, NoThanks };
// Won and Lost show up as one closing with true or false. Restarted shows up as no closing at all
// and one restart event.
enum class Outcome { Won, Lost, Restarted };

// One row of the routing table. With skipPopup a rewarded video wins the level and the other
// choices replay it; without it the rewarded video buys the replay and the other choices lose the
// level.
struct SecondChanceCase {
    const char* name;
    bool skipPopup;
    Choice choice;
    Outcome outcome;
};

// Serves both TEST_P and TEST_F. The plain tests have no parameter, so they must not call
// GetParam.
class SecondChanceTest : public MiniGameManagerTest, public ::testing::WithParamInterface<SecondChanceCase> {
  protected:
    void SetUp() override {
        MiniGameManagerTest::SetUp();
        MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption().Subscribe([this] { ++restarts; });
    }
    void Choose(Choice choice) {
        switch (choice) {
            case Choice::RewardedVideo:
                TL_AdUtility::OnRewardedAdWatched().Raise("unit", "Tinder", AdResult::REWARD);
                break;
            case Choice::VideoWithoutReward:
                TL_AdUtility::OnRewardedAdWatched().Raise("unit", "Tinder", AdResult::NONE);
                break;
            case Choice::NoThanks:
                noThanksClicked.Raise();
                break;
        }
    }

    engine::Event<>& watchClicked = contracts::SecondChanceWatchRewardedClicked();
    engine::Event<>& noThanksClicked = contracts::SecondChanceNoThanksClicked();
    int restarts = 0;
};

TEST_P(SecondChanceTest, TheChoiceEndsOrReplaysTheLevel) {
    const SecondChanceCase& c = GetParam();
    GameConfig::SetUseSkipFailScreen(c.skipPopup);
    StartActive("Mini/FailScreen");
    // The choice is raised without a finish before it: the mini-game listens from its start, not
    // from its failure.
    Choose(c.choice);
    switch (c.outcome) {
        case Outcome::Won:
            EXPECT_EQ(closings, std::vector<bool>{true});
            break;
        case Outcome::Lost:
            EXPECT_EQ(closings, std::vector<bool>{false});
            break;
        case Outcome::Restarted:
            EXPECT_TRUE(closings.empty());
            EXPECT_EQ(restarts, 1);
            break;
    }
    if (c.outcome != Outcome::Restarted) {
        EXPECT_EQ(restarts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routing, SecondChanceTest,
    ::testing::Values(SecondChanceCase{"SkipRewarded", true, Choice::RewardedVideo, Outcome::Won},
                      SecondChanceCase{"SkipNoReward", true, Choice::VideoWithoutReward, Outcome::Restarted},
                      SecondChanceCase{"SkipNoThanks", true, Choice::NoThanks, Outcome::Restarted},
                      SecondChanceCase{"RetryRewarded", false, Choice::RewardedVideo, Outcome::Restarted},
                      SecondChanceCase{"RetryNoReward", false, Choice::VideoWithoutReward, Outcome::Lost},
                      SecondChanceCase{"RetryNoThanks", false, Choice::NoThanks, Outcome::Lost}),
    [](const ::testing::TestParamInfo<SecondChanceCase>& info) { return std::string(info.param.name); });

TEST_F(SecondChanceTest, AVideoForAnotherOriginIsIgnored) {
    StartActive("Mini/FailScreen");
    // This origin begins with the accepted one, so comparing just the beginning of the name would
    // let it through.
    TL_AdUtility::OnRewardedAdWatched().Raise("unit", "TinderSpinner", AdResult::REWARD);
    EXPECT_TRUE(closings.empty());
    EXPECT_EQ(restarts, 0);
}

TEST_F(SecondChanceTest, AMiniGameWithoutAFailScreenDoesNotListen) {
    StartActive("Mini/Fake");
    noThanksClicked.Raise();
    EXPECT_TRUE(closings.empty());
}

TEST_F(SecondChanceTest, ADisposedMiniGameNoLongerListens) {
    StartActive("Mini/FailScreen");
    LevelEvents::LevelRestarted().Raise();
    // The disposed mini-game goes at the end of the frame, so `game` must not be used after this
    // Tick.
    Tick();
    noThanksClicked.Raise();
    TL_AdUtility::OnRewardedAdWatched().Raise("unit", "Tinder", AdResult::REWARD);
    EXPECT_TRUE(closings.empty());
    // The sum is 0 just when neither button event has a subscriber left, which shows a leftover
    // listener even if it would do nothing.
    EXPECT_EQ(watchClicked.Count() + noThanksClicked.Count(), 0u);
}

}  // namespace
}  // namespace game::testing
