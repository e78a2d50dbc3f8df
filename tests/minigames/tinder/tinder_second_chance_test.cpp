// The swipe game lost on the real main scene, with the popup the remote "ShowFailScreen" chooses:
// the video (rewarded, closed without reward, not there, failing to show) or declining wins, restarts
// or fails the level, each choice with its event and the time played as "m_LevelDuration".
#include <gtest/gtest.h>

#include "core/ui/feedback_ui.h"
#include "engine/core/time.h"
#include "tests/minigames/tinder/tinder_stage.h"

namespace game::testing {
namespace {

struct FlowCase {
    const char* name;
    bool skip;     // the remote "ShowFailScreen"
    bool watches;  // taps the video button (else declines)
    Ad ad;
    Outcome outcome;
};

class TinderSecondChanceTest : public TinderStage, public ::testing::WithParamInterface<FlowCase> {
  protected:
    // Boots with the remote value, and loses the first level by swiping its first character left.
    RewardedOptionPopupVariantUI* Lose(bool skip) {
        MiniGameSystemManager::MiniGameStarted().Subscribe([this](MiniGameTypes) {
            if (startedAt < 0) startedAt = engine::Time::time();
        });
        if (!Boot(kTinderLevels, {{"ShowFailScreen", skip ? "true" : "false"}})) return nullptr;
        EXPECT_EQ(GameConfig::UseSkipFailScreen(), skip);
        if (!ReachSwipes()) return nullptr;
        Swipe(Towards(TinderChoices::Left, 1));
        return WaitForPopup(skip);
    }

    double startedAt = -1;
};

TEST_P(TinderSecondChanceTest, TheChoiceDecidesTheLevel) {
    const FlowCase& c = GetParam();
    ScriptAds(c.ad);
    RewardedOptionPopupVariantUI* variant = Lose(c.skip);
    ASSERT_NE(variant, nullptr) << Errors() << ::testing::PrintToString(trace);
    const double played = engine::Time::time() - startedAt;
    const char* videoEvent = c.skip ? "UI_Button_FailScreen_Skip" : "UI_Button_SecondChance";
    const char* declineEvent = c.skip ? "UI_Button_FailScreen_Retry" : "UI_Button_SecondC_NoThanks";
    const char* chosen = declineEvent;
    if (c.watches) {
        Tap(variant->_retryButton.get());
        if (c.ad == Ad::NotFilled) {
            // The toast says so and the popup still offers both ways on: the player declines.
            auto* toast = GameManager::UIManager()->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay);
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->text->text(), "No video available!");
            EXPECT_EQ(Events(videoEvent), 0u);
            Tap(variant->_noThanksButton.get());
        } else {
            chosen = videoEvent;
        }
    } else {
        Tap(variant->_noThanksButton.get());
    }
    if (c.outcome == Outcome::Restarted) {
        EXPECT_TRUE(TickUntil([&] { return Count("restarted") == 1; }, 600)) << Errors();
        EXPECT_TRUE(results.empty());
        // The level plays again from its warm-up.
        EXPECT_NE(WaitForGame(), nullptr) << Errors();
        EXPECT_EQ(Count("loaded (restarted)"), 1u);
    } else {
        EXPECT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
        EXPECT_EQ(results, std::vector<bool>{c.outcome == Outcome::Won});
        EXPECT_EQ(Count("restarted"), 0u);
    }
    EXPECT_EQ(Events(chosen), 1u);
    EXPECT_EQ(Events(chosen == videoEvent ? declineEvent : videoEvent), 0u);
    const std::optional<float> duration = DurationOf(chosen);
    ASSERT_TRUE(duration.has_value());
    // The time from the level's start to the choice, within the few frames of the taps.
    EXPECT_GT(*duration, 5.0f);  // the warm-up alone takes longer
    EXPECT_NEAR(*duration, played, 0.25);
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd"),
              c.watches && c.ad != Ad::NotFilled ? 1u : 0u);
    EXPECT_FALSE(Popup(PopupFor(c.skip))->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TinderSecondChanceTest,
    ::testing::Values(
        FlowCase{"SkipVideoRewarded", true, true, Ad::Rewards, Outcome::Won},
        FlowCase{"SkipVideoWithoutReward", true, true, Ad::ClosesWithoutReward, Outcome::Restarted},
        FlowCase{"SkipVideoFailingToShow", true, true, Ad::FailsToShow, Outcome::Restarted},
        FlowCase{"SkipNoVideo", true, true, Ad::NotFilled, Outcome::Restarted},
        FlowCase{"SkipDeclined", true, false, Ad::Rewards, Outcome::Restarted},
        FlowCase{"RetryVideoRewarded", false, true, Ad::Rewards, Outcome::Restarted},
        FlowCase{"RetryVideoWithoutReward", false, true, Ad::ClosesWithoutReward, Outcome::Failed},
        FlowCase{"RetryVideoFailingToShow", false, true, Ad::FailsToShow, Outcome::Failed},
        FlowCase{"RetryNoVideo", false, true, Ad::NotFilled, Outcome::Failed},
        FlowCase{"RetryDeclined", false, false, Ad::Rewards, Outcome::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
