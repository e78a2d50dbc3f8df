// The match-in-3D game from content: which level an index plays (the tutorial replaced by variant 2
// once finished), taps through the camera in the tap mechanic, the guided tutorial, a pair made by
// dropping a lifted object on its partner, and the win from a patient's option.
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "core/data/game_config.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "minigames/matchin3d/match_in_3d_mini_game_manager.h"
#include "tests/modules/inner_games/bridge_stand_in.h"
#include "tests/modules/inner_games/inner_game_players.h"

namespace game::testing {
namespace {

using matchin3d::Matchable;
using matchin3d::MatchMaster;

// Start has to come first: it fills the three pointers below, and Find reads through master. The
// "MatchIn3DFirstTime" preference takes part in choosing the level, so a test that depends on it
// sets it before Start.
class MatchIn3DTest : public InnerGameStage {
  protected:
    // Builds the game from its template and takes it through both activation steps, in that order,
    // before reading the controllers. Null comes back when the template, the manager or the
    // level's controller is missing, so callers assert on the result. The two frames at the end
    // pass before a test sends its first touch.
    MatchMaster* Start(int levelIndex) {
        auto asset =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/MatchIn3D").WaitForCompletion();
        manager = asset ? asset->Instantiate<MatchIn3DMiniGameManager>() : nullptr;
        if (!manager) return nullptr;
        manager->BeforeActivationMiniGame(levelIndex, false);
        manager->AfterActivationMiniGame();
        root = manager->MasterController<matchin3d::MasterController>();
        if (!root) return nullptr;
        master = root->Master();
        Tick(2);
        return master;
    }
    // Gives the first object with exactly this name, or null. Most callers dereference the result
    // at once, so the name must belong to the level started: Clock, Shoe and Leaf with 1 or 2 in
    // Level1, Key1 and Key2 in the tutorial.
    Matchable* Find(const std::string& name) const {
        for (const auto& m : master->_matchables)
            if (m->name() == name) return m.get();
        return nullptr;
    }
    // Aims at where the object is now, so it still hits after the brain has turned. The three
    // frames let the touch take effect before the test looks; a test that times something from the
    // tap itself calls TapThrough directly.
    void Tap(const Matchable& m) {
        TapThrough(*manager->MiniGameCamera(), m.transform()->position());
        Tick(3);
    }

    // Overwritten by each Start. The last test fills in manager alone and leaves root and master
    // null, so Find cannot be used there.
    MatchIn3DMiniGameManager* manager = nullptr;
    matchin3d::MasterController* root = nullptr;
    MatchMaster* master = nullptr;
};

// With three variants, index 3 comes round to the same level as index 0: the tutorial on a first
// run, Level2 once the game has been finished. Indices 1 and 2 are not affected by the flag.
TEST_F(MatchIn3DTest, TheLevelIsTheIndexModuloTheVariantsTheTutorialReplacedByTheThirdOnceFinished) {
    struct Case {
        int index;
        bool finishedBefore;
        const char* level;
    };
    for (const Case& c : {Case{0, false, "Tutorial"}, Case{1, false, "Level1"}, Case{2, false, "Level2"},
                          Case{3, false, "Tutorial"}, Case{0, true, "Level2"}, Case{3, true, "Level2"},
                          Case{1, true, "Level1"}}) {
        // Written in both directions, since the cases share one store and a 1 would otherwise
        // carry over into a later case.
        engine::PlayerPrefs::SetInt("MatchIn3DFirstTime", c.finishedBefore ? 1 : 0);
        ASSERT_NE(Start(c.index), nullptr) << Errors();
        EXPECT_EQ(root->gameObject()->name(), c.level) << c.index << " " << c.finishedBefore;
        // The old game has to go while manager still points to it, as the next Start overwrites
        // the pointer.
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

// Level1 holds three pairs. This test makes two of them, so the third is still open when the drag
// starts and the game has not ended.
TEST_F(MatchIn3DTest, TapsPairPartnersAWrongTapMovesTheHighlightAndADragSelectsNothing) {
    ASSERT_NE(Start(1), nullptr) << Errors();
    Matchable* clock1 = Find("Clock1");
    Matchable* clock2 = Find("Clock2");
    Matchable* shoe1 = Find("Shoe1");
    Matchable* shoe2 = Find("Shoe2");

    Tap(*clock1);
    Tap(*clock1);  // the same object again stays selected
    EXPECT_TRUE(clock1->IsHighlighted());
    Tap(*clock2);
    EXPECT_TRUE(clock1->IsPaired());
    EXPECT_TRUE(clock2->IsPaired());
    // The count is of objects, not pairs: one pair makes 2, and two pairs make the 4 expected at
    // the end.
    EXPECT_EQ(master->TotalPairedCount(), 2);
    EXPECT_TRUE(master->_revealer->TextObjects[0]->activeSelf());

    Tap(*shoe1);
    Tap(*Find("Leaf1"));  // another pair: the first goes dark, the second stays lit
    EXPECT_FALSE(shoe1->IsHighlighted());
    EXPECT_TRUE(Find("Leaf1")->IsHighlighted());
    // Leaf1 is not tapped again, so this pair shows that the wrong tap had really moved the
    // selection and not just the light.
    Tap(*Find("Leaf2"));
    EXPECT_TRUE(Find("Leaf1")->IsPaired());

    const glm::quat before = root->_rotator->transform()->rotation();
    const glm::vec2 from = ScreenOf(*manager->MiniGameCamera(), shoe2->transform()->position());
    // The drag starts right on an unpaired object, where a plain tap would have selected it. Only
    // the movement makes the difference.
    engine::TestInput::Drag(from, from + glm::vec2(150, 0), 6);
    Tick(20);
    EXPECT_FALSE(shoe2->IsHighlighted());
    EXPECT_EQ(master->TotalPairedCount(), 4);
    EXPECT_NE(root->_rotator->transform()->rotation(), before);  // the drag turned the brain
}

TEST_F(MatchIn3DTest, TheLastPairShattersTheBrainAndMarksTheGameFinished) {
    // Cleared first, so that the 1 read after the last pair can only come from this game.
    engine::PlayerPrefs::SetInt("MatchIn3DFirstTime", 0);
    ASSERT_NE(Start(1), nullptr) << Errors();
    for (const char* label : {"Clock", "Shoe", "Leaf"}) {
        Tap(*Find(std::string(label) + "1"));
        Tap(*Find(std::string(label) + "2"));
    }
    EXPECT_TRUE(master->Finished());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MatchIn3DFirstTime", 0), 1);
    engine::GameObject* broken =
        root->GetComponentInChildren<matchin3d::ShatterController>()->brokenSphere.get();
    // The win is already reported and stored while the broken sphere is still hidden; the
    // shattering follows a few frames later.
    EXPECT_FALSE(broken->activeSelf());
    Tick(10);
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_FALSE(master->_shatterController->noShatterObject->enabled());
}

TEST_F(MatchIn3DTest, TheGameHandsBackWithSuccessASecondAndAHalfAfterTheLastPair) {
    engine::PlayerPrefs::SetInt("MatchIn3DFirstTime", 0);
    ASSERT_NE(Start(1), nullptr) << Errors();
    BridgeStandIn bridge(*manager);
    for (const char* label : {"Clock", "Shoe", "Leaf"}) {
        Tap(*Find(std::string(label) + "1"));
        // Leaf2 is left out here because the tap that ends the game is sent separately below.
        if (std::string(label) != "Leaf") Tap(*Find(std::string(label) + "2"));
    }
    // Not sent with Tap: its three frames would pass before the test looked for the finish, and up
    // to 0.05 s of delay would be missed by a check that allows 0.025 s.
    TapThrough(*manager->MiniGameCamera(), Find("Leaf2")->transform()->position());
    ASSERT_TRUE(TickUntil([&] { return master->Finished(); }, 10));
    const float finished = engine::Time::time();
    // 180 frames are 3 s, twice the expected wait, so a late hand-back still arrives and fails on
    // its time below.
    ASSERT_TRUE(TickUntil([&] { return !bridge.handBacks().empty(); }, 180));
    EXPECT_EQ(bridge.handBacks(), std::vector<bool>{true});
    EXPECT_NEAR(engine::Time::time() - finished, 1.5f, 1.5f / 60);
}

// The guidance works by taking things away: the rotator is off, the other objects are hidden and
// the second object's collider is off. Each step gives something back, until the first pair frees
// the whole level.
TEST_F(MatchIn3DTest, TheTutorialGuidesTheFirstPairWithTheBrainHeldStill) {
    engine::PlayerPrefs::SetInt("MatchIn3DFirstTime", 0);
    ASSERT_NE(Start(0), nullptr) << Errors();
    auto* tutorial = root->_tut.get();
    EXPECT_FALSE(root->_rotator->enabled());
    EXPECT_TRUE(tutorial->_firstTutHand->activeSelf());
    EXPECT_FALSE(tutorial->_otherMathaclbes->activeSelf());
    Tap(*tutorial->_secondMatchable);  // not yet: its collider is off
    EXPECT_FALSE(tutorial->_secondMatchable->IsHighlighted());
    Tap(*tutorial->_firstMathcable);
    EXPECT_TRUE(tutorial->_secondTutHand->activeSelf());
    Tap(*tutorial->_secondMatchable);
    EXPECT_TRUE(tutorial->_firstMathcable->IsPaired());
    EXPECT_TRUE(tutorial->_otherMathaclbes->activeSelf());
    EXPECT_TRUE(tutorial->_infiniteHand->activeSelf());
    EXPECT_TRUE(root->_rotator->enabled());
    // The last hint goes away by itself, without a touch, within 140 frames, or about 2.3 s.
    Tick(140);
    EXPECT_FALSE(tutorial->_infiniteHand->activeSelf());
}

// Here the finger lifts an object and pairing happens on the drop. The test replaces the finger's
// path with a rotation of the holder, from the direction key1 was lifted from to the direction of
// key2; both are normalised because glm::rotation expects unit vectors.
TEST_F(MatchIn3DTest, WithoutTheTapSwitchALiftedObjectDroppedOnItsPartnerPairsAndTheTutorialStaysOff) {
    // Set before Start, and checked below through the master's useTap.
    GameConfig::SetTapMechanic(false);
    engine::PlayerPrefs::SetInt("MatchIn3DFirstTime", 0);
    ASSERT_NE(Start(0), nullptr) << Errors();
    EXPECT_FALSE(master->useTap);
    EXPECT_FALSE(root->_tut->_firstTutHand->activeSelf());    // no guidance in this mechanic
    EXPECT_TRUE(root->_tut->_otherMathaclbes->activeSelf());  // so every pair is there to be made
    Matchable* key1 = Find("Key1");
    Matchable* key2 = Find("Key2");
    const glm::vec2 at = ScreenOf(*manager->MiniGameCamera(), key1->transform()->position());
    engine::TestInput::Press(0, at);
    // The finger stays down for these frames, which is what lifts the object; the highlight shows
    // that it was picked up.
    Tick(25);
    EXPECT_TRUE(key1->IsHighlighted());
    // Turn the lifted object's holder over its partner, as the finger would.
    key1->transform()->parent()->SetLocalRotation(
        glm::rotation(glm::normalize(key1->oldTransform->localPosition()),
                      glm::normalize(key2->transform()->localPosition())));
    Tick(5);
    EXPECT_FALSE(key1->IsPaired());  // nothing pairs while it is held up
    engine::TestInput::Release(0);
    // Leaves time for the released object to come down before the pair is checked.
    Tick(40);
    EXPECT_TRUE(key1->IsPaired());
    EXPECT_TRUE(key2->IsPaired());
    EXPECT_EQ(master->TotalPairedCount(), 2);
}

TEST_F(MatchIn3DTest, APatientsOptionLaunchesTheGameAndItsWinHandsBackTheAnswer) {
    // The option's type is MergePuzzle, and the game it brings up is this one.
    const ButtonContainer* option = LaunchFromPatient(R"("Ce")", MiniGameTypes::MergePuzzle);
    ASSERT_NE(option, nullptr) << Errors();
    manager = WaitForInnerGame<MatchIn3DMiniGameManager>();
    ASSERT_NE(manager, nullptr);
    // Getting the tutorial shows that the finished flag was not set yet, so the 1 expected further
    // down comes from this win.
    ASSERT_EQ(manager->MasterController()->gameObject()->name(), "Tutorial");
    ASSERT_TRUE(InnerGamePlayers::PlayMatchIn3D()) << Errors();
    // handedBack stays empty until the game returns, so it must hold a value before the next line
    // reads it.
    ASSERT_TRUE(TickUntil([&] { return handedBack.has_value(); }));
    EXPECT_TRUE(*handedBack);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MatchIn3DFirstTime", 0), 1);
    EXPECT_TRUE(WaitForAnswer(*option));
    EXPECT_EQ(PatientSays(), option->patientAnswer);
}

}  // namespace
}  // namespace game::testing
