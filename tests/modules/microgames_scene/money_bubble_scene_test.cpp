// The money bubbles of the main scene: the orchestrator opens the primary and the secondary bubble on
// the levels of their games; a tap asks for a video, and a watched one pops the bubble and pays its
// amount in its own money with image-particle feedback. A video that ends without its reward or
// fails to show leaves the bubble to be tapped again, and a video for one bubble never pays the other.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/game_config.h"
#include "core/ui/ui_manager.h"
#include "microgames/moneybubble/money_bubble.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

struct BubbleCase {
    const char* name;
    OverlayTypes tapped;
    sdk::RewardTiming reward;
    bool displayFails;
    int primaryPaid, secondaryPaid;
};

class MoneyBubbleTest : public MicroGameStage, public ::testing::WithParamInterface<BubbleCase> {
  protected:
    void SetUp() override {
        MicroGameStage::SetUp();
        GameConfig::SetPrimaryMoneyBubbleGames({"I"});
        GameConfig::SetSecondaryMoneyBubbleGames({"I"});
        GameDataManager::RealScoreUpdated().Subscribe([this](int amount, const FeedbackTypes& kinds) {
            primaryFeedback.push_back(kinds);
            primaryAmounts.push_back(amount);
        });
    }
    static Floating3DRewardedMoneyBubbleUIElement* Bubble(OverlayTypes type) {
        UIManager* ui = GameManager::UIManager();
        auto* overlay = ui ? ui->GetOverlayUI<Floating3DRewardedMoneyBubbleOverlayUI>(type) : nullptr;
        auto* element =
            overlay ? dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->element.get()) : nullptr;
        return element && element->Visual() ? element : nullptr;
    }
    std::vector<FeedbackTypes> primaryFeedback;
    std::vector<int> primaryAmounts;
};

TEST_P(MoneyBubbleTest, ATapPaysItsBubbleOnlyForAWatchedVideo) {
    const BubbleCase c = GetParam();
    StartAds(c.reward, c.displayFails);
    BootAnsweringLater();
    Floating3DRewardedMoneyBubbleUIElement *primary = nullptr, *secondary = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        primary = Bubble(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
        secondary = Bubble(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
        return primary && secondary;
    })) << Errors();
    EXPECT_NE(primary->Origin(), secondary->Origin());
    const int score = GameDataManager::Score(), secondaryScore = GameDataManager::SecondaryScore();
    Floating3DRewardedMoneyBubbleUIElement* tapped =
        c.tapped == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI ? primary : secondary;
    // Both start where their overlays are; a person taps the one meant once it floats clear.
    ASSERT_TRUE(TickUntil([&] { return engine::TestInput::TouchReaches(*tapped->gameObject()); }, 10 * 60));
    const std::string path = PathOf(*tapped->gameObject());
    engine::TestInput::Tap(path, 0);
    engine::TestInput::Tap(path, 1);  // a second finger at once: ignored while the video is asked for
    Tick(50);                         // the video, then the pop
    const auto pops = EventParameters("GD_Rewarded_PrizeBalloon_Pop");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(ParameterText(pops[0], "Type"), tapped == primary ? "Primary" : "Secondary");
    EXPECT_EQ(GameDataManager::Score() - score, c.primaryPaid);
    EXPECT_EQ(GameDataManager::SecondaryScore() - secondaryScore, c.secondaryPaid);
    if (c.primaryPaid > 0) {
        ASSERT_FALSE(primaryFeedback.empty());
        EXPECT_EQ(primaryFeedback.back(), FeedbackTypes{FeedbackType::ImageParticleFeedback});
    }
    if (c.primaryPaid + c.secondaryPaid == 0) {
        TapFloating(*tapped->gameObject());  // the bubble answers again
        EXPECT_EQ(EventParameters("GD_Rewarded_PrizeBalloon_Pop").size(), 2u);
    } else {
        EXPECT_FALSE(UIManager::IsOverlayOpen(c.tapped)) << "the popped bubble's overlay closes";
    }
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI));
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI));
}

INSTANTIATE_TEST_SUITE_P(
    MoneyBubble, MoneyBubbleTest,
    ::testing::Values(BubbleCase{"PrimaryWatched", OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                 sdk::RewardTiming::BeforeClose, false, 500, 0},
                      BubbleCase{"SecondaryWatched", OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI,
                                 sdk::RewardTiming::BeforeClose, false, 0, 50},
                      BubbleCase{"PrimaryNotRewarded", OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                 sdk::RewardTiming::Never, false, 0, 0},
                      BubbleCase{"PrimaryFailedToShow", OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                 sdk::RewardTiming::BeforeClose, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The video outlasts the level: the bubble's overlay closes with the level while the video is on
// screen, and the reward it reports afterwards is paid once; the next level's bubble, which was not
// tapped, does not pay it a second time.
TEST_F(MoneyBubbleTest, AVideoThatEndsAfterTheLevelStillPaysOnce) {
    StartAds(sdk::RewardTiming::BeforeClose, false, 60 * 60);
    BootAnsweringLater();
    Floating3DRewardedMoneyBubbleUIElement* primary = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        return (primary = Bubble(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI)) != nullptr;
    })) << Errors();
    TapFloating(*primary->gameObject());
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI));
    EXPECT_TRUE(primaryFeedback.empty()) << "the video is still on screen";
    ASSERT_TRUE(TickUntil([] { return Bubble(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI); }))
        << "the next level's bubble";
    auto paid = [this] {
        return std::count(primaryFeedback.begin(), primaryFeedback.end(),
                          FeedbackTypes{FeedbackType::ImageParticleFeedback});
    };
    ASSERT_TRUE(TickUntil([&] { return paid() > 0; }, 2 * 60 * 60)) << Errors();
    EXPECT_EQ(primaryAmounts.back(), 500);
    Tick(60);
    // Neither twice by the grant and the open bubble of the same origin, nor by popping that one.
    EXPECT_EQ(paid(), 1) << "the video is paid once";
    EXPECT_EQ(EventParameters("GD_Rewarded_PrizeBalloon_Pop").size(), 1u);
}

}  // namespace
}  // namespace game::testing
