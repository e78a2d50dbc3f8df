// The second-chance popups on the real main scene: a lost test level opens the retry or the skip
// popup (as the remote "ShowFailScreen" says), whose buttons are tapped; the video answer or the decline
// wins, restarts or fails the level, each choice with its event and "m_LevelDuration", one choice per popup.
#include "core/ui/feedback_ui.h"
#include "engine/ui/test_input.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"
#include "sdk/ad_mediation.h"
#include "services/facade/layer_managers.h"
#include "tests/core/boot/main_scene_fixture.h"

namespace game::testing {
namespace {

enum class Ad { Rewards, ClosesWithoutReward, NotFilled, FailsToShow };
enum class Outcome { Won, Failed, Restarted };

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

class SecondChanceStage : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::InstallModules();
        LevelManager::LevelSessionCompleted().Subscribe(
            [this](const LevelResult& result) { results.push_back(result.IsSuccessful); });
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

    void ScriptAds(Ad ad) {
        sdk::AdScript ads;
        sdk::AdFill fill;
        fill.showDuration = {20, 0};
        fill.fills = ad != Ad::NotFilled;
        fill.displayFails = ad == Ad::FailsToShow;
        fill.reward =
            ad == Ad::ClosesWithoutReward ? sdk::RewardTiming::Never : sdk::RewardTiming::BeforeClose;
        ads.rewarded = {fill};
        sdk::AdMediation::Current().SetScript(ads);
        LayerManagers::InitializeAds();
        Tick(3);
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
        const PopupTypes type = skip ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup;
        RewardedOptionPopupVariantUI* variant = nullptr;
        TickUntil([&] {
            RewardedOptionPopupUI* popup = Popup(type);
            variant = popup && popup->IsOpen() ? popup->CurrentVariant() : nullptr;
            return variant && (untilShown || variant->_retryButton->interactable());
        });
        return variant;
    }

    static RewardedOptionPopupUI* Popup(PopupTypes type) {
        for (auto* popup : engine::GameObject::FindObjectsOfType<RewardedOptionPopupUI>(true))
            if (popup->PopupType == type) return popup;
        return nullptr;
    }

    void Tap(engine::Button* button) {
        ASSERT_TRUE(engine::TestInput::Tap(PathOf(button->gameObject())));
        while (engine::TestInput::pending() > 0) Tick();
    }

    static std::optional<float> DurationOf(const char* event) {
        const auto found = sdk::Recorder::Current().Find("app_backend", "logEvent", event);
        if (found.empty() || !found[0].params.Contains("m_LevelDuration")) return std::nullopt;
        const sdk::Value* value = found[0].params.Find("m_LevelDuration");
        if (const auto* f = std::get_if<float>(value)) return *f;
        if (const auto* d = std::get_if<double>(value)) return static_cast<float>(*d);
        return std::nullopt;
    }

    std::vector<bool> results;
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
