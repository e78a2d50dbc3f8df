// The head-up display: the level caption, the counters counting with each score, the toggles, the
// restart button and the hideable group; its buttons are pressed through taps.
#include "screens/game_panel/game_panel_ui.h"

#include <fmt/format.h>

#include "core/data/game_config.h"
#include "core/flow/mini_game_system_manager.h"
#include "screens/level_end/level_end_popup_ui.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"
#include "tests/screens/screen_stage.h"

namespace game::testing {
namespace {

// Builds the display by hand from bare objects, boots it, and then drives it through the static
// events of the level flow, the popups and the mini-games, or through taps on the two paths below.
// The checks read the panel's own texts, animator states and active flags. Score changes the
// session before it raises the event, since the counter counts up to the session's total. The
// tests share the fixture's order: objects and references first, then the session, then the boot.
constexpr const char* kRestartPath = "Boot/UI/GamePanelRoot/Main/Hideable/Restart";
constexpr const char* kVibratePath = "Boot/UI/GamePanelRoot/Main/Hideable/Vibrate";

class GamePanelTest : public ScreenStage {
  protected:
    void SetUp() override {
        ScreenStage::SetUp();
        MakeTappable();
        auto* parent = FullScreen("GamePanelRoot", ui);
        panel = Add("GamePanel", parent)->AddComponent<GamePanelUI>();
        auto* main = FullScreen("Main", parent);
        panel->_mainObject = main;
        panel->_levelText = Add("LevelText", main)->AddComponent<engine::Text>();
        // The authored caption must be in place before the boot, because the level number is
        // appended to it.
        panel->_levelText->SetText("LEVEL");
        auto* hideable = FullScreen("Hideable", main);
        panel->_hideableObjects = hideable;
        panel->_refreshLevelButton = Button("Restart", hideable, {-300, 800});
        panel->_vibrateButton = Button("Vibrate", hideable, {300, 800});
        auto* vibrate = panel->_vibrateButton->gameObject();
        panel->_vibrateOn = Add("On", vibrate);
        panel->_vibrateOff = Add("Off", vibrate);
        // The counter hangs under Main, beside the hideable group and not inside it, so hiding the
        // group does not hide the money by itself.
        auto* counterRoot = Add("CounterRoot", main);
        counter = Add("Counter", counterRoot)->AddComponent<GamePanelFeedbackHandler>();
        // The handler sits on a sibling of this object, so hiding the visible part leaves the
        // handler's own object active.
        auto* counterMain = Add("Main", counterRoot);
        counter->_mainObject = counterMain;
        counter->_currentScoreText = Add("Total", counterMain)->AddComponent<engine::Text>();
        counter->_gainedScoreText = Add("Gained", counterMain)->AddComponent<engine::Text>();
        counter->_lostScoreText = Add("Lost", counterMain)->AddComponent<engine::Text>();
        counter->_uiScoreAnimator = counterMain->AddComponent<engine::Animator>();
        counter->_uiScoreAnimator->SetController(Controller("ScoreCounter"));
        SetSession(0);
        Boot();
        // The money and the session are set back to zero after the boot, so that the totals in the
        // tests come from their own scores alone.
        GameDataManager::SetScore(0);
        SetSession(0);
    }
    // A mini-game's score, relayed as the level flow relays it: added to the session, then raised.
    void Score(int amount) {
        session->Score += amount;
        LevelManager::Scored().Raise(amount, {});
    }
    std::string Total() const { return counter->_currentScoreText->text(); }
    bool HideableShown() const { return panel->_hideableObjects->activeSelf(); }
    // Asks the whole hierarchy, so the counter also reads as hidden when one of its parents is
    // switched off.
    bool CounterShown() const { return counter->_mainObject->activeInHierarchy(); }

    GamePanelUI* panel = nullptr;
    GamePanelFeedbackHandler* counter = nullptr;
};

TEST_F(GamePanelTest, OpensAsTheStartPanelWithTheCounterFound) {
    EXPECT_TRUE(panel->IsOpen());
    // SetUp never hands the counter to the panel, so this shows that the panel found it by itself.
    EXPECT_EQ(panel->PrimaryFeedbackHandler(), counter);
    EXPECT_EQ(panel->SecondaryFeedbackHandler(), nullptr);
    EXPECT_TRUE(counter->EnabledInGame);
    EXPECT_TRUE(HideableShown());
}

TEST_F(GamePanelTest, ALevelStartShowsTheLevelNumberCountedFromOne) {
    // The session's index counts from zero, so 4 is shown as level 5.
    SetSession(4);
    LevelManager::LevelSessionStarted().Raise();
    EXPECT_EQ(panel->_levelText->text(), "LEVEL 5");
    SetSession(5);
    LevelManager::LevelSessionStarted().Raise();
    EXPECT_EQ(panel->_levelText->text(), "LEVEL 6");  // from the authored caption every time
}

TEST_F(GamePanelTest, AGainCountsUpToTheSessionTotalOnUnscaledTime) {
    // With the scale at 0, scaled time stands still; a count or an animator that relied on it
    // would never get to 20 or to the Gain state.
    engine::Time::SetTimeScale(0);
    Score(20);
    EXPECT_EQ(counter->_gainedScoreText->text(), "+20");
    Tick(60);
    EXPECT_EQ(Total(), "20");
    EXPECT_EQ(counter->_uiScoreAnimator->currentStateName(), "Gain");
    // The scale is global to the engine, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(GamePanelTest, ANonPositiveScorePlaysTheLoss) {
    // Zero belongs to the loss side and gets no plus sign; a negative amount brings its own minus.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {-5, "-5"}};
    for (auto [amount, label] : cases) {
        Score(amount);
        EXPECT_EQ(counter->_lostScoreText->text(), label);
        Tick(2);
        EXPECT_EQ(counter->_uiScoreAnimator->currentStateName(), "Loss") << amount;
    }
}

TEST_F(GamePanelTest, ASecondGainStopsTheFirstCountAndCountsFromTheNewTotalLessItsGain) {
    Score(100);
    // Stops the first count partway, so the second gain arrives while it is still running.
    Tick(10);
    Score(50);
    Tick(1);
    // After one tick the second count has begun but not ended. Had it gone on from the first
    // count's value, say 40, the lower bound of 100 would catch it.
    const int shown = std::stoi(Total());
    EXPECT_GE(shown, 100);  // counted from 150 - 50, not from where the first count was
    EXPECT_LT(shown, 150);
    Tick(60);
    EXPECT_EQ(Total(), "150");
}

struct PopupOpeningCase {
    const char* name;
    // Holds the function that returns the event, not the event itself, so the event is fetched
    // only when the test runs.
    engine::Event<>& (*opening)();
};

class PopupOpeningTest : public GamePanelTest, public ::testing::WithParamInterface<PopupOpeningCase> {};

TEST_P(PopupOpeningTest, HidesTheGroupAndTheNextLevelStartShowsIt) {
    // No popup exists in this stage; raising its opening event is enough, since the panel listens
    // to the event alone.
    GetParam().opening().Raise();
    EXPECT_FALSE(HideableShown());
    EXPECT_FALSE(CounterShown());
    LevelManager::LevelSessionStarted().Raise();
    EXPECT_TRUE(HideableShown());
    EXPECT_TRUE(CounterShown());
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupOpeningTest,
    ::testing::Values(PopupOpeningCase{"LevelEnd", &LevelEndPopupUI::OnLevelEndPopUpOpening},
                      PopupOpeningCase{"SecondChance", &RewardedOptionPopupUI::OnRewardedOptionPopUpOpening}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePanelTest, HidingTheGroupCanKeepTheMoneyVisible) {
    // The argument keeps the counter: the group goes and the money stays, whereas a popup's
    // opening hides both.
    panel->CloseHideableObjects(true);
    EXPECT_FALSE(HideableShown());
    EXPECT_TRUE(CounterShown());
}

TEST_F(GamePanelTest, TheVibrationToggleFlipsTheSettingAndItsIcons) {
    // The starting value is read, not assumed, so the test holds whichever way the setting is
    // stored.
    const bool before = GameDataManager::IsVibrateEnabled();
    int clicks = 0;
    GamePanelUI::VibrationButtonClicked().Subscribe([&] { ++clicks; });
    TapAll({kVibratePath});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameDataManager::IsVibrateEnabled(), !before);
    // Exactly one icon is active after the tap, and it matches the new setting.
    EXPECT_EQ(panel->_vibrateOn->activeSelf(), !before);
    EXPECT_EQ(panel->_vibrateOff->activeSelf(), before);
}

TEST_F(GamePanelTest, TheRestartButtonReportsThePlayTimeAndAsksForTheRestart) {
    int restarts = 0;
    GamePanelUI::RestartLevelClicked().Subscribe([&] { ++restarts; });
    TapAll({kRestartPath});
    EXPECT_EQ(restarts, 1);
    const auto sent = sdk::Recorder::Current().Find("app_backend", "logEvent", "UI_Button_Refresh");
    ASSERT_EQ(sent.size(), 1u);
    // Only the presence of the duration is checked, as its value depends on how long the test has
    // played.
    EXPECT_NE(sent[0].params.Find("m_LevelDuration"), nullptr);
}

TEST_F(GamePanelTest, AMiniGameThatHidesTheRestartButtonHidesItUntilItFinishes) {
    MiniGameSystemManager::MiniGameStartedWithHideRestartOption().Raise();
    // Checks the button's own flag, because the rest of the hideable group is not meant to go with
    // it.
    EXPECT_FALSE(panel->_refreshLevelButton->gameObject()->activeSelf());
    MiniGameSystemManager::MiniGameFinishedWithHideRestartOption().Raise();
    EXPECT_TRUE(panel->_refreshLevelButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
