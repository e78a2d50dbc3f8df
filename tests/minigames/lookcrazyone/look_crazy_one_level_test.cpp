// The look-at-the-patient game as a level of the real main scene, played through the touch input: a
// won game finishes the level a second after the bar is full; a lost one opens the second-chance popup
// that the remote "ShowFailScreen" chooses, whose decline fails or restarts the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/game_config.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/ui_manager.h"
#include "minigames/lookcrazyone/look_crazy_one_minigame_manager.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"
#include "sdk/ad_mediation.h"
#include "services/facade/layer_managers.h"
#include "tests/modules/inner_games/inner_game_stage.h"

namespace game::testing {
namespace {

using lookcrazyone::LookCrazyOne_GameplayManager;

class LookCrazyOneLevelTest : public InnerGameStage {
  protected:
    void SetUp() override {
        InnerGameStage::SetUp();
        LevelManager::LevelSessionCompleted().Subscribe([this](const LevelResult& result) {
            results.push_back(result.IsSuccessful);
            completedAt = engine::Time::time();
        });
    }

    static LookCrazyOne_MinigameManager* Game() {
        auto* game =
            dynamic_cast<LookCrazyOne_MinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        return game && game->gameObject()->activeInHierarchy() ? game : nullptr;
    }

    // Boots on the game's first level, with the popup that "ShowFailScreen" chooses.
    LookCrazyOne_GameplayManager* Start(bool skipPopup) {
        GameConfig::SetUseSkipFailScreen(skipPopup);
        BootAnsweringLater(R"("Ma")");
        return WaitForGame();
    }

    LookCrazyOne_GameplayManager* WaitForGame() {
        if (!TickUntil([] { return Game() && Game()->Gameplay()->_blindController->Initialized(); }))
            return nullptr;
        Tick();  // the touch surface listens from its first frame on
        LookCrazyOne_GameplayManager* gameplay = Game()->Gameplay();
        gameplay->GameFinished.Subscribe([this](bool isSuccess) {
            ended.push_back(isSuccess);
            endedAt = engine::Time::time();
        });
        return gameplay;
    }

    void Look(LookCrazyOne_GameplayManager& gameplay, float seconds) {
        const auto point =
            engine::TestInput::ScreenPointOf(PathOf(gameplay._blindController->_inputManager->gameObject()));
        ASSERT_TRUE(point.has_value());
        engine::TestInput::Press(0, *point);
        Tick(static_cast<int>(seconds * 60));
        engine::TestInput::Release(0);
        Tick();
    }

    static RewardedOptionPopupUI* OpenPopup() {
        for (auto* popup : engine::GameObject::FindObjectsOfType<RewardedOptionPopupUI>(true))
            if (popup->IsOpen() && popup->CurrentVariant()) return popup;
        return nullptr;
    }

    // Opens the popup of a lost level and returns its variant once its buttons answer.
    RewardedOptionPopupVariantUI* LoseAndWaitForPopup(LookCrazyOne_GameplayManager& gameplay) {
        Look(gameplay, gameplay._crazyPerson->_barFillTime + gameplay._crazyPerson->_alertTime + 0.2f);
        RewardedOptionPopupUI* popup = nullptr;
        TickUntil(
            [&] {
                popup = OpenPopup();
                return popup && popup->CurrentVariant()->_noThanksButton->interactable();
            },
            600);
        return popup ? popup->CurrentVariant() : nullptr;
    }
    void Tap(const engine::Button& button) {
        ASSERT_TRUE(engine::TestInput::Tap(PathOf(button.gameObject())));
        while (engine::TestInput::pending() > 0) Tick();
    }

    std::vector<bool> results, ended;
    double completedAt = 0, endedAt = 0;
};

TEST_F(LookCrazyOneLevelTest, AFullBarWinsTheLevelASecondLater) {
    LookCrazyOne_GameplayManager* gameplay = Start(false);
    ASSERT_NE(gameplay, nullptr) << Errors();
    const float look = gameplay->_crazyPerson->_barFillTime - 0.2f;
    for (int i = 0; i < 10 && ended.empty(); ++i) Look(*gameplay, look);
    ASSERT_EQ(ended, std::vector<bool>{true});
    ASSERT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_GE(completedAt - endedAt, LookCrazyOne_MinigameManager::kWinFinishDelay);
    EXPECT_EQ(Count("restarted"), 0u);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(Errors(), "");
}

struct LossCase {
    const char* name;
    bool skipPopup;
    bool restarts;  // what declining does: restart the level, else fail it
};

class LookCrazyOneLossTest : public LookCrazyOneLevelTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LookCrazyOneLossTest, WatchedTooLongTheLevelAsksForASecondChance) {
    const LossCase& c = GetParam();
    LookCrazyOne_GameplayManager* gameplay = Start(c.skipPopup);
    ASSERT_NE(gameplay, nullptr) << Errors();
    Look(*gameplay, gameplay->_crazyPerson->_barFillTime + gameplay->_crazyPerson->_alertTime + 0.2f);
    ASSERT_EQ(ended, std::vector<bool>{false});
    RewardedOptionPopupUI* popup = nullptr;
    ASSERT_TRUE(TickUntil(
        [&] {
            popup = OpenPopup();
            return popup && popup->CurrentVariant()->_noThanksButton->interactable();
        },
        600))
        << Errors();
    EXPECT_EQ(popup->PopupType,
              c.skipPopup ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup);
    EXPECT_TRUE(results.empty());

    // The tap reaches the popup over the game (its countdown would decline too, but only later).
    ASSERT_TRUE(engine::TestInput::Tap(PathOf(popup->CurrentVariant()->_noThanksButton->gameObject())));
    while (engine::TestInput::pending() > 0) Tick();
    EXPECT_EQ(Events(c.skipPopup ? "UI_Button_FailScreen_Retry" : "UI_Button_SecondC_NoThanks"), 1u);
    if (c.restarts) {
        ASSERT_TRUE(TickUntil([&] { return Count("restarted") == 1; }, 600)) << Errors();
        // The level plays again from the start, with a fresh bar.
        ended.clear();
        LookCrazyOne_GameplayManager* again = WaitForGame();
        ASSERT_NE(again, nullptr) << Errors();
        EXPECT_EQ(again->_fillerBarBehaviour->FillAmount(), 0.0f);
        EXPECT_TRUE(results.empty());
    } else {
        ASSERT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Popups, LookCrazyOneLossTest,
                         ::testing::Values(LossCase{"RetryDeclinedFailsTheLevel", false, false},
                                           LossCase{"SkipDeclinedRestartsTheLevel", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a video the toast says so, shows for a while and hides again; its text lies across the
// screen's middle, where the next level's touch surface is pressed, and takes no touch.
TEST_F(LookCrazyOneLevelTest, AfterTheNoVideoToastTheNextLevelStillTakesTheFinger) {
    sdk::AdScript ads;
    sdk::AdFill noFill;
    noFill.fills = false;
    ads.rewarded = {noFill};
    sdk::AdMediation::Current().SetScript(ads);
    LayerManagers::InitializeAds();
    GameConfig::SetUseSkipFailScreen(false);
    BootAnsweringLater(R"("Ma","Mb")");
    LookCrazyOne_GameplayManager* gameplay = WaitForGame();
    ASSERT_NE(gameplay, nullptr) << Errors();
    RewardedOptionPopupVariantUI* variant = LoseAndWaitForPopup(*gameplay);
    ASSERT_NE(variant, nullptr) << Errors();

    Tap(*variant->_retryButton);
    auto* toast = GameManager::UIManager()->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text->text(), "No video available!");
    ASSERT_NE(toast->animator.get(), nullptr) << "the toast's show is an animation";
    EXPECT_TRUE(toast->animator->IsInState("Showing"));
    EXPECT_TRUE(TickUntil([&] { return toast->animator->IsInState("Hidden"); }, 60 * 5)) << "it hides again";
    EXPECT_TRUE(toast->IsOpen()) << "the overlay itself stays open";

    Tap(*variant->_noThanksButton);
    ASSERT_TRUE(TickUntil([&] { return !results.empty(); }, 600)) << Errors();
    EXPECT_EQ(results, std::vector<bool>{false});
    ended.clear();
    LookCrazyOne_GameplayManager* next = WaitForGame();
    ASSERT_NE(next, nullptr) << Errors();
    const auto point =
        engine::TestInput::ScreenPointOf(PathOf(next->_blindController->_inputManager->gameObject()));
    ASSERT_TRUE(point.has_value());
    engine::TestInput::Press(0, *point);
    Tick(10);
    EXPECT_TRUE(next->_blindController->IsLooking()) << "the press reached the blinds";
    engine::TestInput::Release(0);
    Tick();
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game::testing
