// The tap-on-brain game from content: which level an index plays, taps inside and outside the lit
// field, the tutorial's delay, a level whose directions run out, and the win from a patient's option.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "minigames/taponbrain/tap_on_brain_mini_game_manager.h"
#include "tests/modules/inner_games/inner_game_players.h"

namespace game::testing {
namespace {

using taponbrain::InputManager;
using taponbrain::TapOnBrainManager;

class TapOnBrainTest : public InnerGameStage {
  protected:
    // The game's template on its own, started with this level index, once the marker follows.
    TapOnBrainManager* Start(int levelIndex) {
        auto asset = engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/TapOnBrain")
                         .WaitForCompletion();
        manager = asset ? asset->Instantiate<TapOnBrainMiniGameManager>() : nullptr;
        if (!manager) return nullptr;
        manager->gameObject()->SetActive(true);
        game = manager->_tapOnBrainManager.get();
        game->Finished.Subscribe([this] { ++finishes; });
        game->Initialize(levelIndex, manager->MiniGameCanvas());
        TickUntil([&] { return game->CurrentLevel() != nullptr; });
        return game;
    }
    InputManager* Marker() const { return game->_inputManager.get(); }
    // Puts the marker at this fraction of the path's length and lets the contacts run.
    void PlaceMarker(float fraction, int frames = 2) {
        engine::SplineFollower* follower = Marker()->_splineFollower.get();
        follower->set_follow(false);
        follower->SetDistance(follower->spline()->length() * fraction);
        Tick(frames);
    }
    void TapScreen() {
        ASSERT_TRUE(engine::TestInput::Tap(PathOf(Marker()->_inputHandler->gameObject())));
        Tick(3);
    }
    bool BrainShakes() const { return engine::Tween::IsTweening(game->_brainBehaviour->gameObject()); }

    TapOnBrainMiniGameManager* manager = nullptr;
    TapOnBrainManager* game = nullptr;
    int finishes = 0;
};

TEST_F(TapOnBrainTest, TheLevelIsTheIndexModuloTheVariantsAndOnlyIndexZeroGuides) {
    struct Case {
        int index;
        const char* level;
        bool guided;
    };
    for (const Case& c : {Case{0, "Level1", true}, Case{1, "Level2", false}, Case{2, "Level1", false},
                          Case{4, "Level1", false}}) {
        ASSERT_NE(Start(c.index), nullptr) << Errors();
        EXPECT_EQ(game->CurrentLevel()->gameObject()->name(), c.level) << c.index;
        PlaceMarker(c.level == std::string("Level1") ? 0.25f : 0.75f, 20);  // into the first field
        EXPECT_EQ(game->_handAnimator->gameObject()->activeSelf(), c.guided) << c.index;
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(TapOnBrainTest, RightTapsRevealTheTextAndLightTheNextFieldWrongTapsShakeTheBrain) {
    ASSERT_NE(Start(2), nullptr) << Errors();  // Level1, no tutorial
    auto* level = game->CurrentLevel();
    TapScreen();  // on the path, outside any field
    EXPECT_TRUE(BrainShakes());
    EXPECT_EQ(level->FieldIndex(), 0);
    Tick(30);

    PlaceMarker(0.25f);
    ASSERT_TRUE(Marker()->CanTap());
    TapScreen();
    EXPECT_EQ(level->FieldIndex(), 1);
    EXPECT_TRUE(level->TextRevealer()->_textList[0]->activeSelf());
    EXPECT_FALSE(level->TextRevealer()->_textList[1]->activeSelf());
    EXPECT_EQ(Marker()->_splineFollower->direction(), engine::SplineDirection::Backward);
    EXPECT_FLOAT_EQ(Marker()->_splineFollower->followSpeed(), 2.0f);
    EXPECT_FALSE(BrainShakes());

    // The marker has left the field: the next tap is wrong until it reaches the lit one.
    PlaceMarker(0.5f);
    TapScreen();
    EXPECT_TRUE(BrainShakes());
    EXPECT_EQ(level->FieldIndex(), 1);

    PlaceMarker(0.75f);
    TapScreen();
    PlaceMarker(0.0f);
    TapScreen();
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(Marker()->gameObject()->activeSelf());  // taps are no longer heard
    Tick(70);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TapOnBrainTest, TheFirstLevelTakesATapOnlyAFifthOfASecondAfterTheMarkerEntered) {
    ASSERT_NE(Start(0), nullptr) << Errors();
    PlaceMarker(0.25f, 2);
    EXPECT_FALSE(Marker()->CanTap());
    EXPECT_FALSE(game->_handAnimator->gameObject()->activeSelf());
    Tick(12);
    EXPECT_TRUE(Marker()->CanTap());
    EXPECT_TRUE(game->_handAnimator->gameObject()->activeSelf());
    TapScreen();
    EXPECT_EQ(game->CurrentLevel()->FieldIndex(), 1);
    EXPECT_FALSE(game->_handAnimator->gameObject()->activeSelf());
}

TEST_F(TapOnBrainTest, OnceTheDirectionsRunOutARightTapNoLongerRedirectsAndTheSwitchedOffFieldTakesNoTap) {
    ASSERT_NE(Start(1), nullptr) << Errors();  // Level2: two directions for four fields
    auto* level = game->CurrentLevel();
    PlaceMarker(0.75f);
    TapScreen();  // redirects forward with the last direction
    PlaceMarker(0.25f);
    const float speed = Marker()->_splineFollower->followSpeed();
    TapScreen();
    EXPECT_EQ(level->FieldIndex(), 2);
    EXPECT_FLOAT_EQ(Marker()->_splineFollower->followSpeed(), speed);
    // The field under the marker is off now, and no exit told the marker so.
    EXPECT_FALSE(Marker()->CanTap());
    TapScreen();
    EXPECT_EQ(level->FieldIndex(), 2);
    EXPECT_TRUE(BrainShakes());
    Tick(30);
    // Taps anywhere off the lit fields stay wrong: the game is not won without the marker in them.
    for (float away : {0.0f, 0.75f, 0.25f}) {
        PlaceMarker(away);
        TapScreen();
        EXPECT_EQ(level->FieldIndex(), 2) << away;
        Tick(30);
    }
    EXPECT_EQ(finishes, 0);
}

TEST_F(TapOnBrainTest, APatientsOptionLaunchesTheGameAndItsWinHandsBackTheAnswer) {
    const ButtonContainer* option = LaunchFromPatient(R"("Cd")", MiniGameTypes::TapOnBrain);
    ASSERT_NE(option, nullptr) << Errors();
    ASSERT_TRUE(InnerGamePlayers::PlayTapOnBrain()) << Errors();
    ASSERT_TRUE(TickUntil([&] { return handedBack.has_value(); }));
    EXPECT_TRUE(*handedBack);
    EXPECT_TRUE(WaitForAnswer(*option));
    EXPECT_EQ(PatientSays(), option->patientAnswer);
}

}  // namespace
}  // namespace game::testing
