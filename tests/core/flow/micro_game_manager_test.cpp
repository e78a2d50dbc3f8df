// The micro-game base: time scale, the three offer buttons and their rewarded-video origin, the
// stay-open flag, the head-up display and the closing report; and the stand-alone runner.
#include "core/flow/micro_game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "microgames/framework/micro_game_manipulator.h"
#include "services/facade/tl_ad_utility.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

class MicroGameManagerTest : public OrchestrationTest {
  protected:
    void SetUp() override {
        OrchestrationTest::SetUp();
        game = engine::GameObject::Create("Game")->AddComponent<FakeMiniGame>();
        // The price in the buying test, which tries a score of 29 and then of 30.
        game->ObjectPrizeForRewardedObjectPopupWithMoney = 30;
        hud.open = [] { Trace::Add("panel:open"); };
        // The flag is written into the trace, so "panel:hide" also tells that the panel was closed
        // without keeping the money shown separately from "panel:hide+money".
        hud.close = [](bool money) { Trace::Add(money ? "panel:hide+money" : "panel:hide"); };
        hud.Provide();
    }
    // A micro-game with the three buttons, of `type`, over the Tinder mini-game.
    FakeMicroGame* Make(MicroGameTypes type, bool stayOpen = false, float timeScale = 1,
                        bool hidePanel = false) {
        // Created inactive, so that buttons, settings and type are in place before the micro-game
        // is switched on.
        auto* object = engine::GameObject::Create(MicroGameTypeName(type), nullptr, false);
        auto* m = object->AddComponent<FakeMicroGame>();
        auto button = [object](const char* name) {
            return engine::GameObject::Create(name, object->transform())->AddComponent<engine::Button>();
        };
        m->SetButtons(button("Rewarded"), button("Buy"), button("NoThanks"));
        m->Configure(stayOpen, timeScale, hidePanel);
        m->SetMicroGameType(type);
        // Subscribed before the activation, so a finish cannot be missed. The type is stored with
        // the outcome because several micro-games may report into the same list.
        m->Finished.Subscribe([this](MicroGameManager* f, bool rewarded) {
            finished.emplace_back(f->MicroGameType(), rewarded);
        });
        // Comes last because activation uses what was set above: the time scale is imposed here
        // and the rewarded-video origin is formed from the types.
        m->ActivateMicroGame(game);
        return m;
    }
    static engine::Button* ButtonOf(FakeMicroGame& m, const char* name) {
        // `name` must be one of the children made in Make ("Rewarded", "Buy", "NoThanks"); the
        // result of Find is used without a check.
        return m.transform()->Find(name)->gameObject()->GetComponent<engine::Button>();
    }
    static void Reward(const std::string& origin, AdResult result) {
        // The event goes to all subscribers at once, so each open micro-game has to compare the
        // origin with its own.
        TL_AdUtility::OnRewardedAdWatched().Raise("unit", origin, result);
    }

    FakeMiniGame* game = nullptr;
    std::vector<std::pair<MicroGameTypes, bool>> finished;
};

TEST_F(MicroGameManagerTest, DeactivationPutsBackTheTimeScaleFoundAtActivation) {
    engine::Time::SetTimeScale(0.7f);
    FakeMicroGame* m = Make(MicroGameTypes::Spinner, false, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Changed while the micro-game is open, to tell two behaviours apart: the scale goes 0.7, 0,
    // 0.3 and on closing back to 0.7, the value remembered at activation, not the latest one.
    engine::Time::SetTimeScale(0.3f);
    m->HandleMicroGameClosing(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.7f);
}

TEST_F(MicroGameManagerTest, EachMicroGameActsOnlyOnItsOwnOrigin) {
    FakeMicroGame* toolset = Make(MicroGameTypes::Toolset);
    FakeMicroGame* keys = Make(MicroGameTypes::ChestroomKeySystem);
    // An origin is the mini-game's type name followed by the micro-game's: Tinder and Toolset. The
    // key system is open over the same mini-game and hears the same event, yet must stay
    // untouched.
    Reward("TinderToolset", AdResult::REWARD);
    EXPECT_EQ(finished, (std::vector<std::pair<MicroGameTypes, bool>>{{MicroGameTypes::Toolset, true}}));
    EXPECT_TRUE(toolset->IsClosing());
    EXPECT_FALSE(keys->IsClosing());
    EXPECT_EQ(Trace::Count("micro:granted"), 1u);
}

TEST_F(MicroGameManagerTest, AVideoAnswersToTheOriginOfTheActivationAfterItsMiniGameHasGone) {
    FakeMicroGame* m = Make(MicroGameTypes::Toolset);
    m->SetButtonsDeactive();                      // a video was asked for
    engine::Object::Destroy(game->gameObject());  // the level restarts before the answer
    Tick();
    // The mini-game can no longer be asked for its type, so the origin has to be the one stored at
    // activation. Building it anew here would lose the player's reward.
    Reward("TinderToolset", AdResult::REWARD);
    EXPECT_EQ(Trace::Count("micro:granted"), 1u);
    EXPECT_EQ(finished, (std::vector<std::pair<MicroGameTypes, bool>>{{MicroGameTypes::Toolset, true}}));
}

TEST_F(MicroGameManagerTest, AVideoWithoutTheRewardLeavesItOpenWithItsButtonsEnabled) {
    // The micro-game of the first round stays open during the second and hears that answer too;
    // the empty list after the loop therefore covers both.
    for (AdResult result : {AdResult::NONE, AdResult::ERROR}) {
        FakeMicroGame* m = Make(MicroGameTypes::Spinner);
        // Without this the buttons would be enabled anyway and the check below would prove
        // nothing.
        m->SetButtonsDeactive();
        Reward("TinderSpinner", result);
        EXPECT_FALSE(m->IsClosing());
        EXPECT_TRUE(ButtonOf(*m, "Rewarded")->interactable());
    }
    EXPECT_TRUE(finished.empty());
}

TEST_F(MicroGameManagerTest, WithStayOpenAGrantOrADeclineLeavesItOpen) {
    FakeMicroGame* m = Make(MicroGameTypes::Toolset, true);
    Reward("TinderToolset", AdResult::REWARD);
    ButtonOf(*m, "NoThanks")->onClick.Raise();
    // Both answers are still carried out, one grant and one decline; the stay-open flag holds back
    // only the closing.
    EXPECT_EQ(Trace::Count("micro:granted"), 1u);
    EXPECT_EQ(Trace::Count("micro:declined"), 1u);
    EXPECT_FALSE(m->IsClosing());
    // The buttons have to come back after each answer, or the micro-game would remain on screen
    // with nothing to press.
    EXPECT_TRUE(ButtonOf(*m, "Buy")->interactable());
}

TEST_F(MicroGameManagerTest, BuyingNeedsThePriceThenSpendsItAndCloses) {
    FakeMicroGame* m = Make(MicroGameTypes::RewardedObjectPopupItemWithMoney);
    GameDataManager::SetScore(29);
    ButtonOf(*m, "Buy")->onClick.Raise();
    // At 29 against a price of 30 the click changes nothing: no closing and no money taken.
    EXPECT_FALSE(m->IsClosing());
    EXPECT_EQ(GameDataManager::Score(), 29);
    GameDataManager::SetScore(30);
    ButtonOf(*m, "Buy")->onClick.Raise();
    // Exactly the price is enough, and it is spent in full: 30 - 30 = 0. The single entry in the
    // list shows that the refused click reported nothing.
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(finished, (std::vector<std::pair<MicroGameTypes, bool>>{
                            {MicroGameTypes::RewardedObjectPopupItemWithMoney, true}}));
}

TEST_F(MicroGameManagerTest, NoThanksClosesWithoutTheRewardAndReportsTheTypeName) {
    FakeMicroGame* m = Make(MicroGameTypes::MysteryBox, false, 1, true);
    EXPECT_TRUE(Trace::Has("panel:hide"));
    ButtonOf(*m, "NoThanks")->onClick.Raise();
    EXPECT_EQ(finished, (std::vector<std::pair<MicroGameTypes, bool>>{{MicroGameTypes::MysteryBox, false}}));
    // Closing switches the buttons off, so a second tap cannot report the finish twice.
    EXPECT_FALSE(ButtonOf(*m, "NoThanks")->interactable());
    EXPECT_TRUE(Trace::Has("panel:open"));
    const auto events = EventRecords("GD_LevelComplete");
    ASSERT_EQ(events.size(), 1u);
    // The report carries the micro-game's type name, not that of the mini-game beneath it.
    EXPECT_EQ(*events[0].params.Find("ScreenName"), sdk::Value(std::string("MysteryBox")));
    // A click after the close reaches nothing.
    ButtonOf(*m, "NoThanks")->onClick.Raise();
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(MicroGameManagerTest, WithoutAVideoTheButtonsAreEnabledAgain) {
    FakeMicroGame* m = Make(MicroGameTypes::Spinner);
    ButtonOf(*m, "Rewarded")->onClick.Raise();
    EXPECT_EQ(Trace::Count("micro:rewardedPressed"), 1u);
    // No video answer is raised in this test, so the buttons must be given back by the press
    // itself when no video can be shown.
    EXPECT_TRUE(ButtonOf(*m, "Rewarded")->interactable());
    EXPECT_FALSE(m->IsClosing());
}

TEST_F(MicroGameManagerTest, TheRunnerShowsA2DMicroGameUnderItsCanvasAndA3DOneInItsLighting) {
    for (bool is2D : {true, false}) {
        SCOPED_TRACE(is2D ? "2D" : "3D");
        engine::RenderSettings::Current().fogStartDistance = 0;
        auto* holder = engine::GameObject::Create("Holder");
        // Inactive, so the final check shows that the runner is what switches it on.
        auto* microObject = engine::GameObject::Create("Micro", holder->transform(), false);
        auto* m = microObject->AddComponent<FakeMicroGame>();
        m->Is2DGame = is2D;
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        // The runner starts working when its object becomes active; its three fields must be
        // filled in before that.
        auto* runnerObject = engine::GameObject::Create("Runner", nullptr, false);
        auto* runner = runnerObject->AddComponent<MicroGameManipulator>();
        runner->MicroManagerObject = holder;
        runner->MiniGameManager = game;
        runner->_2dCanvas = canvas;
        runnerObject->SetActive(true);
        // One comparison covers both rounds: under the canvas in 2D, and not under it in 3D,
        // although a canvas is given then too.
        EXPECT_EQ(m->transform()->parent() == canvas->transform(), is2D);
        EXPECT_EQ(m->MiniGame(), game);
        EXPECT_TRUE(microObject->activeSelf());
    }
}

}  // namespace
}  // namespace game::testing
