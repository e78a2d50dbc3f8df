// The second-chance popups on the real main scene: a lost test level opens the retry or the skip
// popup (as the remote "ShowFailScreen" says), whose buttons are tapped; the video answer or the decline
// wins, restarts or fails the level, each choice with its event and "m_LevelDuration", one choice per popup.
#include "core/ui/feedback_ui.h"
#include "tests/screens/second_chance/second_chance_flow.h"

namespace game::testing {
namespace {

class SecondChanceStage : public SecondChanceFlow {
  protected:
    void SetUp() override {
        SecondChanceFlow::SetUp();
        // The test level loses after its second and has a fail screen (set as it becomes active,
        // before the orchestration asks whether it has one).
        MiniGameSystemManager::MiniGameStarted().Subscribe([](MiniGameTypes) {
            if (auto* game =
                    dynamic_cast<TestMiniGameManager*>(MiniGameSystemManager::CurrentMiniGameManager())) {
                game->_succeeds = false;
                game->_hasFailScreen = true;
            }
        });
    }

    // Boots, lets the first level lose, and waits until the popup's buttons answer (or only until
    // it shows, when `untilShown`).
    RewardedOptionPopupVariantUI* LoseFirstLevel(bool skip, bool untilShown = false) {
        sdk::RemoteConfigScript script;
        script.latency = {3, 0};
        script.serverValues["LevelOrder"] = kTestLevelOrder;
        sdk::RemoteConfig::Current().SetScript(std::move(script));
        GameConfig::SetUseSkipFailScreen(skip);  // what the remote "ShowFailScreen" sets
        LoadMainScene();
        RCManager::Initialize();
        return WaitForPopup(skip, untilShown);
    }
};

struct VideoCase {
    const char* name;
    bool skip;
    Ad ad;
    Outcome outcome;
};

class SecondChanceVideoTest : public SecondChanceStage, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(SecondChanceVideoTest, TheVideoAnswerDecidesTheLevel) {
    const VideoCase& c = GetParam();
    ScriptAds(c.ad);
    RewardedOptionPopupVariantUI* variant = LoseFirstLevel(c.skip);
    ASSERT_NE(variant, nullptr) << Errors() << ::testing::PrintToString(trace);
    Tap(variant->_retryButton.get());
    const char* event = c.skip ? "UI_Button_FailScreen_Skip" : "UI_Button_SecondChance";
    EXPECT_EQ(Events(event), 1u);
    EXPECT_TRUE(DurationOf(event).has_value());
    if (c.outcome == Outcome::Restarted) {
        EXPECT_TRUE(TickUntil([&] { return Count("restarted") == 1; }, 600)) << Errors();
        EXPECT_TRUE(results.empty());
    } else {
        EXPECT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
        EXPECT_EQ(results, std::vector<bool>{c.outcome == Outcome::Won});
    }
    EXPECT_FALSE(
        Popup(c.skip ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup)->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SecondChanceVideoTest,
    ::testing::Values(VideoCase{"SkipRewarded", true, Ad::Rewards, Outcome::Won},
                      VideoCase{"SkipWithoutReward", true, Ad::ClosesWithoutReward, Outcome::Restarted},
                      VideoCase{"SkipFailingToShow", true, Ad::FailsToShow, Outcome::Restarted},
                      VideoCase{"RetryRewarded", false, Ad::Rewards, Outcome::Restarted},
                      VideoCase{"RetryWithoutReward", false, Ad::ClosesWithoutReward, Outcome::Failed},
                      VideoCase{"RetryFailingToShow", false, Ad::FailsToShow, Outcome::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeclineCase {
    const char* name;
    bool skip;
    bool byCountdown;  // the countdown runs out instead of a tap
    Outcome outcome;
};

class SecondChanceDeclineTest : public SecondChanceStage,
                                public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(SecondChanceDeclineTest, DecliningOnceRestartsOrFailsTheLevel) {
    const DeclineCase& c = GetParam();
    ScriptAds(Ad::Rewards);
    RewardedOptionPopupVariantUI* variant = LoseFirstLevel(c.skip);
    ASSERT_NE(variant, nullptr) << Errors() << ::testing::PrintToString(trace);
    if (c.byCountdown) {
        variant->_animEventTriggerDetector->AnimEventOccured.Raise("CountdownEnded");
    } else {
        Tap(variant->_noThanksButton.get());
    }
    // A press on either button and the countdown during the closing animation change nothing.
    engine::TestInput::Tap(PathOf(variant->_retryButton->gameObject()));
    engine::TestInput::Tap(PathOf(variant->_noThanksButton->gameObject()));
    while (engine::TestInput::pending() > 0) Tick();
    variant->_animEventTriggerDetector->AnimEventOccured.Raise("CountdownEnded");
    const char* event = c.skip ? "UI_Button_FailScreen_Retry" : "UI_Button_SecondC_NoThanks";
    if (c.outcome == Outcome::Restarted) {
        EXPECT_TRUE(TickUntil([&] { return Count("restarted") == 1; }, 600)) << Errors();
        EXPECT_TRUE(results.empty());
    } else {
        EXPECT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    EXPECT_EQ(Events(event), 1u);
    EXPECT_TRUE(DurationOf(event).has_value());
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Choices, SecondChanceDeclineTest,
                         ::testing::Values(DeclineCase{"SkipNoThanks", true, false, Outcome::Restarted},
                                           DeclineCase{"SkipCountdown", true, true, Outcome::Restarted},
                                           DeclineCase{"RetryNoThanks", false, false, Outcome::Failed},
                                           DeclineCase{"RetryCountdown", false, true, Outcome::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondChanceStage, ThePopupTakesNoChoiceDuringItsOpeningAnimation) {
    ScriptAds(Ad::Rewards);
    RewardedOptionPopupVariantUI* variant = LoseFirstLevel(false, true);
    ASSERT_NE(variant, nullptr) << Errors();
    ASSERT_FALSE(variant->_retryButton->interactable());
    Tap(variant->_retryButton.get());
    Tap(variant->_noThanksButton.get());
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd"), 0u);
    EXPECT_EQ(Events("UI_Button_SecondChance") + Events("UI_Button_SecondC_NoThanks"), 0u);
    ASSERT_TRUE(TickUntil([&] { return variant->_retryButton->interactable(); }, 120));
    Tap(variant->_retryButton.get());
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd"), 1u);
}

// Without a video the toast says so and the popup still offers both ways on.
TEST_F(SecondChanceStage, WithoutAVideoTheToastShowsAndDecliningStillMovesOn) {
    ScriptAds(Ad::NotFilled);
    RewardedOptionPopupVariantUI* variant = LoseFirstLevel(false);
    ASSERT_NE(variant, nullptr) << Errors() << ::testing::PrintToString(trace);
    Tap(variant->_retryButton.get());
    auto* toast = GameManager::UIManager()->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text->text(), "No video available!");
    EXPECT_EQ(Events("UI_Button_SecondChance"), 0u);
    EXPECT_TRUE(variant->_noThanksButton->interactable());
    Tap(variant->_noThanksButton.get());
    EXPECT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace game::testing
