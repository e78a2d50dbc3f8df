// The level-end popup: a fresh variant per opening fed with the level result, the base screen
// closing itself through its animation, the level number, the next level on close, a variant that
// cannot be built, and the triple-score screen pressed through taps.
#include "screens/level_end/level_end_popup_ui.h"

#include <nlohmann/json.hpp>

#include "core/data/game_config.h"
#include "core/ui/feedback_ui.h"
#include "screens/level_end/x3_collect_popup_ui_variant.h"
#include "sdk/ad_mediation.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_ad_utility.h"
#include "tests/screens/screen_stage.h"

namespace game::testing {
namespace {

// Popup and variant run on the stage's UI manager with no level behind them. The level index comes
// from SetSession(), which a test calls before Open().
class LevelEndPopupTest : public ScreenStage {
  protected:
    // The popup and its template address are set up before Boot(), which activates the boot object
    // and registers the screens found under the UI manager. The subscription follows, so openings
    // counts from the first Open() of the test.
    void SetUp() override {
        ScreenStage::SetUp();
        popup = Add("LevelCompletePopup")->AddComponent<LevelEndPopupUI>();
        popup->_variantTemplate = {"Screens/LevelCompleteVariant"};
        Boot();
        LevelEndPopupUI::OnLevelEndPopUpOpening().Subscribe([this] { ++openings; });
    }
    // Goes through the UI manager, as the game does, so opening and closing are tracked there too.
    // The 10 is the score carried by the result.
    void Open(bool success = true) {
        GameManager::UIManager()->ChangeToPopup(PopupTypes::LevelCompletePopup,
                                                LevelResult::FinishedMiniGame(success, {}, 10, {}));
    }
    // Null when no variant stands, so a test asserts on it before reading the state.
    engine::Animator* VariantAnimator() const {
        auto* variant = popup->CurrentVariant();
        return variant ? variant->_animator.get() : nullptr;
    }

    LevelEndPopupUI* popup = nullptr;
    int openings = 0;
};

// Pairs the setting with the animator state expected one tick after the popup opens.
struct DelayCase {
    bool useDelay;
    const char* openingState;
};

class LevelEndDelayTest : public LevelEndPopupTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LevelEndDelayTest, TheOpeningAnimationFollowsTheDelaySetting) {
    // The setting is written before the popup opens. Open() passes a won level here, so the test
    // pins that the setting picks the opening state for a success as well.
    GameConfig::SetUseDelayForFail(GetParam().useDelay);
    SetSession(0);
    Open();
    Tick();
    ASSERT_NE(VariantAnimator(), nullptr);
    EXPECT_EQ(VariantAnimator()->currentStateName(), GetParam().openingState);
}

INSTANTIATE_TEST_SUITE_P(Settings, LevelEndDelayTest,
                         ::testing::Values(DelayCase{false, "Open"}, DelayCase{true, "OpenWithDelay"}));

TEST_F(LevelEndPopupTest, TheLevelCompleteScreenShowsTheLevelNumberCountedFromOne) {
    // The session counts from zero and the label from one: index 4 reads "LEVEL 5".
    SetSession(4);
    Open();
    auto* variant = dynamic_cast<LevelCompletePopupUIVariant*>(popup->CurrentVariant());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->_levelText->text(), "LEVEL 5");
    EXPECT_EQ(openings, 1);
}

TEST_F(LevelEndPopupTest, TheBaseScreenClosesItselfAndAFailedLevelStillLoadsTheNextIndex) {
    // Index 4 again, but the 5 in the log message below is the next index to load, not the
    // one-based number of the label.
    SetSession(4);
    Open(false);
    Tick(90);  // opening, then closing animation
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->CurrentVariant(), nullptr);
    // No playing list in this stage: the level flow says which level it was asked for.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "level 5 is not loaded"));
}

TEST_F(LevelEndPopupTest, EachOpeningBuildsAFreshVariant) {
    SetSession(1);
    Open();
    Tick(90);
    // The first popup has had 90 ticks to close, so this second opening must build its own
    // variant: index 2 gives "LEVEL 3". A text appended to the earlier label would show both
    // numbers.
    SetSession(2);
    Open();
    auto* variant = dynamic_cast<LevelCompletePopupUIVariant*>(popup->CurrentVariant());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->_levelText->text(), "LEVEL 3");  // not "LEVEL 2 3"
    EXPECT_EQ(openings, 2);
}

// Two rounds, because an instance left behind by the first opening would still be counted after
// the second.
TEST_F(LevelEndPopupTest, AClosedPopupHoldsNoVariantInstance) {
    for (int level : {1, 2}) {
        SetSession(level);
        Open();
        Tick(90);
        // Checked first, so that the child count below is that of a closed popup and not of one
        // still playing its animation.
        ASSERT_FALSE(popup->IsOpen());
        EXPECT_EQ(popup->transform()->childCount(), 0) << "after opening " << level;
        EXPECT_EQ(popup->GetComponentInChildren<LevelEndPopupVariantUI>(true), nullptr);
    }
}

// The name becomes the suffix of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores.
struct UnbuildableCase {
    const char* name;
    const char* address;
};

class UnbuildableVariantTest : public LevelEndPopupTest,
                               public ::testing::WithParamInterface<UnbuildableCase> {};

// Nothing would close a popup without a screen: it is logged and closes, and the game moves on.
TEST_P(UnbuildableVariantTest, IsLoggedAndThePopupClosesAndTheNextLevelLoads) {
    // Replaces the address set in SetUp(). The popup is already registered by now, so this works
    // because the template is looked up at opening.
    popup->_variantTemplate = {GetParam().address};
    SetSession(4);
    Open();
    // Read before any tick: the failure is reported during the opening itself, and the opening
    // event is still raised once.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the popup closes without a screen"));
    EXPECT_EQ(openings, 1);
    // Two ticks are enough, against 90 elsewhere, because there is no animation to wait for.
    Tick(2);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->transform()->childCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "level 5 is not loaded"));
}

INSTANTIATE_TEST_SUITE_P(Templates, UnbuildableVariantTest,
                         ::testing::Values(UnbuildableCase{"MissingTemplate", "Screens/NoSuchVariant"},
                                           UnbuildableCase{"TemplateWithoutAVariant", "MiniGames/Test"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The triple-score screen's animation: it opens by itself and waits for a choice.
const char* kX3Controller = R"({
  "parameters": [{"name": "Close", "type": "Trigger"}],
  "states": [
    {"name": "Open", "length": 0.5, "events": [{"time": 0.5, "function": "OnAnimEvent", "string": "OnEnableFinished"}]},
    {"name": "Shown", "length": 1, "loop": true},
    {"name": "Closing", "length": 0.5, "events": [{"time": 0.5, "function": "OnAnimEvent", "string": "OnDisableFinished"}]},
    {"name": "Closed", "length": 1, "loop": true}
  ],
  "transitions": [
    {"from": "Open", "to": "Shown", "exitTime": 1},
    {"from": "Open", "to": "Closing", "conditions": [{"parameter": "Close"}]},
    {"from": "Shown", "to": "Closing", "conditions": [{"parameter": "Close"}]},
    {"from": "Closing", "to": "Closed", "exitTime": 1}
  ]
})";

// The triple-score screen on its own, fed as the host feeds it, its buttons pressed through taps.
constexpr const char* kX3Path = "Boot/UI/X3/Main/X3Button";
// Both paths spell out the object hierarchy built in SetUp(). Renaming or moving an object there
// means changing them too, or TapAll() fails its assertion on the path.
constexpr const char* kNoThanksPath = "Boot/UI/X3/Main/NoThanksButton";

// No popup hosts the variant, so each test calls Initialize() itself, after StartAds() where it
// wants a video to be available.
class X3VariantTest : public ScreenStage {
  protected:
    void SetUp() override {
        ScreenStage::SetUp();
        MakeTappable();
        // The toast has to exist before Boot() so that it is registered with the UI manager under
        // its overlay type and the variant can show it.
        auto* toastRoot = Add("ToastRoot");
        toast = Add("Toast", toastRoot)->AddComponent<FeedbackUI>();
        toast->OverlayType = OverlayTypes::FeedBackOverlay;
        toast->mainGameObject = Add("Main", toastRoot);
        toast->text = Add("Text", toast->mainGameObject.get())->AddComponent<engine::Text>();
        Boot();
        // Built by hand after Boot(). The variant sits beside Main rather than above it, so it
        // reaches the animator, the event detector and the buttons through the fields assigned
        // below.
        auto* parent = FullScreen("X3", ui);
        variant = engine::GameObject::Create("Variant", parent->transform())
                      ->AddComponent<x3CollectPopupUIVariant>();
        auto* main = FullScreen("Main", parent);
        main->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::FromJson(nlohmann::json::parse(kX3Controller), "x3", nullptr));
        variant->_mainObject = main;
        variant->_animator = main->GetComponent<engine::Animator>();
        variant->_animEventTriggerDetector = main->AddComponent<AnimEventTriggerDetector>();
        // The buttons are 150 high and centred 200 above and below the middle, spanning 125 to 275
        // on either side. They don't overlap, so a tap lands on the one it names.
        variant->_x3Button = Button("X3Button", main, {0, 200});
        variant->_noThanksButton = Button("NoThanksButton", main, {0, -200});
        SetSession(0);
    }
    // The script is in place before the ads are initialised, and the ticks give the ad time to
    // load. A test that skips this call has no video to offer.
    void StartAds(sdk::RewardTiming reward) {
        sdk::AdScript ads;
        sdk::AdFill fill;
        fill.showDuration = {20, 0};
        fill.reward = reward;
        ads.rewarded = {fill};
        sdk::AdMediation::Current().SetScript(ads);
        LayerManagers::InitializeAds();
        Tick(3);
    }
    // True only during the half-second closing state. Once the controller has moved on to "Closed"
    // this is false again, so it must be read soon after whatever causes the closing.
    bool Closing() const { return variant->_animator->currentStateName() == "Closing"; }
    // Counts requests to show a video, whether or not the video ran to its end.
    static std::size_t VideosShown() {
        return sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd");
    }

    FeedbackUI* toast = nullptr;
    x3CollectPopupUIVariant* variant = nullptr;
};

TEST_F(X3VariantTest, WhileTheVideoIsPendingBothButtonsAreInertAndTheRewardTriplesTheScore) {
    StartAds(sdk::RewardTiming::BeforeClose);
    variant->Initialize(LevelResult::FinishedMiniGame(true, {}, 7, {}));
    // The second and third taps land while the first tap's video is still running, so one request
    // and no closing show that both buttons were ignored.
    TapAll({kX3Path, kX3Path, kNoThanksPath});
    EXPECT_EQ(VideosShown(), 1u);
    EXPECT_FALSE(Closing());
    // Long enough for the video to end and its reward to arrive, yet short enough to catch the
    // closing state. The score of 7 becomes 3 x 7 = 21.
    Tick(30);
    EXPECT_EQ(GameDataManager::Score(), 21);
    EXPECT_TRUE(Closing());
}

TEST_F(X3VariantTest, WithoutAVideoTheToastShowsAndTheOfferCanBePressedAgain) {
    // StartAds() is left out on purpose: with no ad loaded, the offer has nothing to show.
    variant->Initialize(LevelResult::FinishedMiniGame(true, {}, 7, {}));
    TapAll({kX3Path});
    EXPECT_EQ(toast->text->text(), "No video available!");
    EXPECT_TRUE(variant->ClickEnabled());
    TapAll({kNoThanksPath});
    EXPECT_TRUE(Closing());
}

// The screen closes after "No thanks": a video started then would lose its reward with the screen.
TEST_F(X3VariantTest, AfterNoThanksTheOfferStartsNoVideo) {
    // An ad is ready here, so a count of zero means the tap was refused and not that no video was
    // available.
    StartAds(sdk::RewardTiming::BeforeClose);
    variant->Initialize(LevelResult::FinishedMiniGame(true, {}, 7, {}));
    TapAll({kNoThanksPath, kX3Path});
    EXPECT_TRUE(Closing());
    EXPECT_EQ(VideosShown(), 0u);
    Tick(40);
    EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(X3VariantTest, AnswersOfOtherOriginsAreIgnoredAndAnUnrewardedEndCloses) {
    variant->Initialize(LevelResult::FinishedMiniGame(true, {}, 7, {}));
    // The second argument names the origin of the request. This answer carries a reward but
    // belongs to another screen, so it must neither close this one nor add to the score.
    TL_AdUtility::OnRewardedAdWatched().Raise("unit", "TinderSpinner", AdResult::REWARD);
    Tick();
    EXPECT_FALSE(Closing());
    EXPECT_EQ(GameDataManager::Score(), 0);
    // The right origin without a reward: the screen closes and the score stays at 0.
    TL_AdUtility::OnRewardedAdWatched().Raise("unit", "x3CollectPopup", AdResult::NONE);
    Tick();
    EXPECT_TRUE(Closing());
    EXPECT_EQ(GameDataManager::Score(), 0);
}

}  // namespace
}  // namespace game::testing
