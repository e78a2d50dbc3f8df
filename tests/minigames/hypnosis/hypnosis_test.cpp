// The hypnosis game from content: which level an index plays (the tutorial replaced once finished),
// the needle on the arc's edges, holds that keep their fill, the small hint, the end of the steps,
// and the win from a patient's option.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "minigames/hypnosis/hypnosis_mini_game_manager.h"
#include "tests/modules/inner_games/inner_game_players.h"

namespace game::testing {
namespace {

using hypnosis::CircleUIController;
using hypnosis::HypnosisController;

// Each test calls Start first, which fills the pointers below; the finger helpers then drive the
// game through simulated touches, while HoldNeedleAt pins the needle so that a hit or miss doesn't
// depend on timing.
class HypnosisTest : public InnerGameStage {
  protected:
    // The game's template on its own, through its activation with this level index.
    HypnosisController* Start(int levelIndex) {
        auto asset =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/Hypnosis").WaitForCompletion();
        manager = asset ? asset->Instantiate<HypnosisMiniGameManager>() : nullptr;
        // A failed load or instantiation ends in null, so every caller asserts on the result
        // before using the fixture's pointers.
        if (!manager) return nullptr;
        manager->BeforeActivationMiniGame(levelIndex, false);
        manager->AfterActivationMiniGame();
        root = manager->MasterController<hypnosis::MasterController>();
        if (!root) return nullptr;
        // The count lives in the fixture and Start doesn't reset it, so it adds up over all games
        // started in one test.
        root->OnGameEnd.AddListener([this] { ++finishes; });
        rules = root->_hypnosisController.get();
        dial = rules->_circleUIController.get();
        Tick(40);  // the player's input is heard after its delay
        return rules;
    }
    // Holds the needle at this angle (the sweep's sine at its phase).
    void HoldNeedleAt(float degrees) {
        // With the speed at 0 the sweep stays at the phase given to Play. The phase is a fraction
        // of a full turn of the sine with a 60 degree swing: 30 degrees gives asin(0.5) / 2π,
        // about 0.083. Angles beyond 60 either way have no arcsine and would give NaN.
        engine::Animator* needle = dial->_needleAnimator.get();
        needle->speed = 0;
        needle->Play("Sweep", std::asin(degrees / 60.0f) / (2 * 3.14159265f));
        Tick();
    }
    void FingerDown() {
        // The touch point comes from the input handler's own object, so the press goes through the
        // real input path. The assertion only leaves this helper; the calling test runs on without
        // a press.
        auto point =
            engine::TestInput::ScreenPointOf(PathOf(rules->_playerController->_inputHandler->gameObject()));
        ASSERT_TRUE(point);
        engine::TestInput::Press(0, *point);
        Tick(2);
    }
    void FingerUp() {
        engine::TestInput::Release(0);
        Tick(2);
    }
    void Hold(float seconds) {
        FingerDown();
        // FingerDown has already spent two frames, hence the subtraction: 0.25 s is 15 frames at
        // 60 per second, 2 of them there and 13 here.
        Tick(static_cast<int>(seconds * 60) - 2);
        FingerUp();
    }

    // Plain pointers into the instantiated game: they dangle once its object is destroyed, until
    // the next Start sets them again.
    HypnosisMiniGameManager* manager = nullptr;
    hypnosis::MasterController* root = nullptr;
    HypnosisController* rules = nullptr;
    CircleUIController* dial = nullptr;
    int finishes = 0;
};

TEST_F(HypnosisTest, TheLevelIsTheIndexModuloTheVariantsTheTutorialReplacedOnceFinished) {
    struct Case {
        int index;
        bool finishedBefore;
        const char* level;
    };
    // Three variants, so index 3 wraps to 0 and gives the tutorial again; with the flag set, both
    // 0 and 3 give Level1 instead, while index 2 is unaffected.
    for (const Case& c : {Case{0, false, "Tutorial"}, Case{1, false, "Level1"}, Case{2, false, "Level2"},
                          Case{3, false, "Tutorial"}, Case{0, true, "Level1"}, Case{3, true, "Level1"},
                          Case{2, true, "Level2"}}) {
        // Written before Start, because the level is chosen while the game starts.
        engine::PlayerPrefs::SetInt("Hypnosis_FirstTime", c.finishedBefore ? 1 : 0);
        ASSERT_NE(Start(c.index), nullptr) << Errors();
        EXPECT_EQ(root->gameObject()->name(), c.level) << c.index << " " << c.finishedBefore;
        EXPECT_EQ(root->Shaker()->CameraToShake(), manager->MiniGameCamera());
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(HypnosisTest, ATouchOnEitherEdgeOfTheArcHitsAndJustOutsideMisses) {
    ASSERT_NE(Start(1), nullptr) << Errors();  // first arc: -12 to 12 degrees
    struct Case {
        float angle;
        bool hit;
    };
    for (const Case& c :
         {Case{-12, true}, Case{12, true}, Case{0, true}, Case{-12.5f, false}, Case{13, false}}) {
        int hits = 0, misses = 0;
        auto h = dial->OnHit.Subscribe([&] { ++hits; });
        auto m = dial->OnMiss.Subscribe([&] { ++misses; });
        HoldNeedleAt(c.angle);
        // The trip through arcsine and sine can be off by a rounding error, enough to put 12
        // outside the arc. Set after HoldNeedleAt's frame, the exact value is what HitTest reads.
        dial->_needleTransform->SetLocalEulerAngles({0, 0, c.angle});  // exactly on the angle
        dial->HitTest();
        EXPECT_EQ(hits, c.hit ? 1 : 0) << c.angle;
        EXPECT_EQ(misses, c.hit ? 0 : 1) << c.angle;
        // The dial outlives this pass of the loop but the counters don't, so the handlers that
        // refer to them have to go first.
        dial->OnHit.Unsubscribe(h);
        dial->OnMiss.Unsubscribe(m);
        dial->ResumeNeedle();
    }
}

TEST_F(HypnosisTest, AMissShakesTheCameraOnceAndASecondMissDuringTheShakeIsIgnored) {
    ASSERT_NE(Start(1), nullptr) << Errors();  // first arc: -12 to 12 degrees
    HoldNeedleAt(40);
    engine::Transform* camera = manager->MiniGameCamera()->transform();
    const float startX = camera->position().x;
    int misses = 0;
    dial->OnMiss.Subscribe([&] { ++misses; });
    float widest = 0;
    // Samples the camera after every frame, since its greatest offset may last for just one.
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Tick();
            widest = std::max(widest, std::abs(camera->position().x - startX));
        }
    };
    FingerDown();
    watch(4);
    FingerUp();  // a second miss while the camera is still out
    FingerDown();
    FingerUp();
    watch(30);
    // Both touches are reported as misses; what the second one must not do is start another shake.
    // One begun from the displaced camera could take that as its resting place, which the last
    // check would show.
    EXPECT_EQ(misses, 2);
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, root->Shaker()->shakeIntensity + 1e-4f);
    EXPECT_FLOAT_EQ(camera->position().x, startX) << "the camera is back where it was";
}

TEST_F(HypnosisTest, ShortHoldsKeepTheirFillAndTogetherCompleteAStep) {
    ASSERT_NE(Start(1), nullptr) << Errors();
    HoldNeedleAt(0);
    Hold(0.25f);
    const float kept = dial->FillValue();
    // Despite its name, maxFill is the value an arc starts from, and holding raises the fill above
    // it.
    EXPECT_GT(kept, dial->maxFill);
    EXPECT_EQ(dial->Index(), 0);
    EXPECT_FALSE(rules->_playerController->InputDisabled());
    HoldNeedleAt(0);
    // 15 frames and then 18 make 33, enough for the step, though the first hold alone left the
    // index at 0.
    Hold(0.3f);
    EXPECT_EQ(dial->Index(), 1);
    EXPECT_EQ(rules->CurrentHypnosisStep(), 1);
    EXPECT_TRUE(rules->_revealer->TextObjects[0]->activeSelf());
    EXPECT_FLOAT_EQ(dial->FillValue(), dial->maxFill);  // the next arc starts again
}

TEST_F(HypnosisTest, AHoldShorterThanThreeTenthsShowsTheSmallHintForAMomentButNotDuringTheBigOne) {
    engine::PlayerPrefs::SetInt("Hypnosis_FirstTime", 0);
    ASSERT_NE(Start(0), nullptr) << Errors();  // the tutorial variant
    engine::GameObject* small = engine::GameObject::Find("Hypnosis/Tutorial/Canvas/SmallTutorial");
    if (!small) small = rules->_tutorial->smallTutText.get();
    HoldNeedleAt(0);
    Hold(0.2f);
    EXPECT_TRUE(small->activeSelf());
    // With the two frames after the release this makes 47, and the hint is still up; ten more make
    // 57, by which time it has to be gone.
    Tick(45);
    EXPECT_TRUE(small->activeSelf());
    Tick(10);
    EXPECT_FALSE(small->activeSelf());

    // While the big tutorial is open, a request for the small hint must leave it hidden. Finishing
    // the big one has to leave time running at normal speed.
    rules->_tutorial->StartBigTutorial();
    rules->_tutorial->ShowSmallTut();
    EXPECT_FALSE(small->activeSelf());
    rules->_tutorial->FinishBigTutorial();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HypnosisTest, AfterTheFinalStepTouchesReadNoFurtherArcAndTheGameEndsOnce) {
    ASSERT_NE(Start(1), nullptr) << Errors();  // three arcs, three steps
    // Each angle lies inside the arc of its step, in order, and 36 frames of holding fill one step
    // without a second touch.
    for (float centre : {0.0f, 30.0f, -35.0f}) {
        HoldNeedleAt(centre);
        Hold(0.6f);
    }
    EXPECT_EQ(rules->CurrentHypnosisStep(), 3);
    EXPECT_EQ(dial->CurrentInfo(), nullptr);
    EXPECT_EQ(finishes, 1);
    // Subscribed only now, so the count covers just the touch made after the end. The index stays
    // at 3, one past the last arc, where there is no info left to read.
    int events = 0;
    dial->OnHit.Subscribe([&] { ++events; });
    dial->OnMiss.Subscribe([&] { ++events; });
    Hold(0.6f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(dial->Index(), 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Hypnosis_FirstTime", 0), 1);
}

TEST_F(HypnosisTest, APatientsOptionLaunchesTheGameAndItsWinHandsBackTheAnswer) {
    const ButtonContainer* option = LaunchFromPatient(R"("Ca")", MiniGameTypes::Hypnosis);
    ASSERT_NE(option, nullptr) << Errors();
    ASSERT_TRUE(InnerGamePlayers::PlayHypnosis()) << Errors();
    // The optional stays empty until the game hands back, so it is waited for before being
    // dereferenced.
    ASSERT_TRUE(TickUntil([&] { return handedBack.has_value(); }));
    EXPECT_TRUE(*handedBack);
    EXPECT_TRUE(WaitForAnswer(*option));
    EXPECT_EQ(PatientSays(), option->patientAnswer);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Hypnosis_FirstTime", 0), 1);
}

}  // namespace
}  // namespace game::testing
