// The tutorial hand: shown only on listed game letters, its movements and loops, hidden while a
// micro-game is open, and replayed only until it is hidden.
#include "screens/tutorial/tutorial_manager.h"

#include "core/data/game_config.h"
#include "core/flow/micro_game_system_manager.h"
#include "engine/render/camera.h"
#include "screens/tutorial/tutorial_hand_overlay_ui.h"
#include "tests/screens/screen_stage.h"

namespace game::testing {
namespace {

// Wires the overlay by hand from plain objects instead of loading its prefab, then drives it
// through the manager's static calls.
class TutorialTest : public ScreenStage {
  protected:
    void SetUp() override {
        ScreenStage::SetUp();
        auto* parent = Add("HandRoot");
        auto* overlayObject = Add("HandOverlay", parent);
        overlayObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        overlay = overlayObject->AddComponent<TutorialHandOverlayUI>();
        auto* main = Add("Main", parent);
        overlay->_mainObject = main;
        auto* hand = Add("Hand", main);
        handRect = hand->AddComponent<engine::RectTransform>();
        overlay->_handTransform = handRect;
        overlay->_handGraphics = {hand->AddComponent<engine::Image>()};
        manager = root->AddComponent<TutorialManager>();
        auto* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        GameConfig::SetTutorialHandGames({"I"});
        Boot();
        manager->Initialize();
        // Starts every test on a listed level; tests about other letters change the session
        // themselves.
        SetSession(0, LevelIDs::Ia);
    }
    // Describes a one-second movement from a quarter to three quarters of the view's width. Both
    // points share height and depth, so the progress can be read from x alone.
    TutorialManager::HandMovementData Move(HandActionTypes action, LoopTypes loop) const {
        return {camera,
                action,
                camera->ViewportToWorldPoint({0.25f, 0.5f, 10}),
                camera->ViewportToWorldPoint({0.75f, 0.5f, 10}),
                loop,
                1};
    }
    // Tells whether the hand object is active. It stays true while an open micro-game merely
    // switches the hand's graphics off, so that case is checked on the graphics instead.
    bool HandShown() const { return handRect->gameObject()->activeSelf(); }
    float X() const { return handRect->anchoredPosition().x; }

    TutorialHandOverlayUI* overlay = nullptr;
    TutorialManager* manager = nullptr;
    engine::RectTransform* handRect = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TutorialTest, TheOverlayOpensWithTheHandHidden) {
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI));
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, OnlyListedGameLettersShowTheHand) {
    SetSession(0, LevelIDs::Ca);
    TutorialManager::ShowHand(Move(HandActionTypes::Click, LoopTypes::None));
    EXPECT_FALSE(HandShown());
    // Ib differs from the level used in SetUp, which shows that the list is matched by the game's
    // letter and not by the whole level id.
    SetSession(0, LevelIDs::Ib);
    TutorialManager::ShowHand(Move(HandActionTypes::Click, LoopTypes::None));
    EXPECT_TRUE(HandShown());
}

// At 60 frames a second one repetition is a wait up to frame 60 and a movement up to frame 120;
// after another wait the hand jumps back at frame 180. The checks fall on frames 50, 90, 150, 170,
// 230 and 275, the last one 35 frames into the second movement, which starts at 240.
TEST_F(TutorialTest, ADragLoopWaitsASecondAtTheStartAndBetweenRepetitionsAndRestartsAtTheStart) {
    TutorialManager::ShowHand(Move(HandActionTypes::Drag, LoopTypes::Normal));
    const float start = X();
    Tick(50);  // inside the first second: not moving yet
    EXPECT_FLOAT_EQ(X(), start);
    Tick(40);  // half-way through the movement
    const float middle = X();
    EXPECT_GT(middle, start);
    Tick(60);  // at the end, waiting a second before the next repetition
    const float end = X();
    EXPECT_GT(end, middle);
    Tick(20);
    EXPECT_FLOAT_EQ(X(), end);
    Tick(60);  // the next repetition put the hand back at the start and waits there again
    EXPECT_FLOAT_EQ(X(), start);
    Tick(45);
    EXPECT_GT(X(), start);
    EXPECT_LT(X(), end);
}

TEST_F(TutorialTest, AClickPingPongGoesBackAndForthWithoutPauses) {
    TutorialManager::ShowHand(Move(HandActionTypes::Click, LoopTypes::PingPong));
    const float start = X();
    // One frame more than the one-second movement, so the hand is at its far end. Thirty more
    // frames bring it about half-way back, which would not happen if it paused there as a drag
    // does.
    Tick(61);
    const float end = X();
    EXPECT_GT(end, start);
    Tick(30);
    EXPECT_LT(X(), end);  // already on its way back
    EXPECT_GT(X(), start);
}

TEST_F(TutorialTest, AnOpenMicroGameHidesTheHandWithoutStoppingIt) {
    TutorialManager::ShowHand(Move(HandActionTypes::Click, LoopTypes::PingPong));
    MicroGameSystemManager::MicroGameStarted().Raise(nullptr);
    EXPECT_FALSE(overlay->_handGraphics[0]->enabled());
    // The position is compared across ten frames while the graphics are off, so the movement must
    // go on unseen instead of being paused.
    const float before = X();
    Tick(10);
    EXPECT_NE(X(), before);
    MicroGameSystemManager::MicroGameFinished().Raise(false);
    EXPECT_TRUE(overlay->_handGraphics[0]->enabled());
}

// The manager remembers the last movement until its own HideHand() is called. Hiding through the
// overlay leaves that memory intact, so the first restart shows the hand and the second finds
// nothing to replay.
TEST_F(TutorialTest, ARestartReplaysTheLastHandOnlyUntilItWasHidden) {
    TutorialManager::ShowHand(Move(HandActionTypes::Free, LoopTypes::Normal));
    overlay->HideHand();  // as a pause does, without the manager hiding it
    TutorialManager::RestartTutorialHand();
    EXPECT_TRUE(HandShown());
    TutorialManager::HideHand();
    TutorialManager::RestartTutorialHand();
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, ALevelOfAnotherLetterForgetsTheLastHand) {
    TutorialManager::ShowHand(Move(HandActionTypes::Free, LoopTypes::Normal));
    overlay->HideHand();
    // The session has to change before the event is raised, so that the manager already sees
    // letter C when it reacts.
    SetSession(1, LevelIDs::Ca);
    LevelManager::LevelSessionStarted().Raise();
    // Back on a listed letter, without raising the event again. The hand then stays hidden because
    // it was forgotten, not because the letter isn't listed.
    SetSession(2, LevelIDs::Ia);
    TutorialManager::RestartTutorialHand();
    EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace game::testing
