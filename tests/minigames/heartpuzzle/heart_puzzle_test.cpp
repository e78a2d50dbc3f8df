// The heart puzzle on its content levels: the variant rule, the dwell of the glass over a point (run
// back when it leaves, reset by another point, collected only past the dwell time), the glass's
// input delay, and the whole game played by dragging the glass from a patient's option to the
// hand-back.
#include <gtest/gtest.h>

#include "core/boot/main_scene_types.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/test_input.h"
#include "minigames/heartpuzzle/heart_puzzle_mini_game_manager.h"
#include "minigames/heartpuzzle/heart_puzzle_types.h"
#include "minigames/heartpuzzle/magnifier_controller.h"
#include "tests/modules/inner_games/bridge_stand_in.h"
#include "tests/modules/inner_games/inner_game_stage.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using heartpuzzle::MagnifierBehaviour;
using heartpuzzle::MagnifierController;
using heartpuzzle::PointOfInterest;

// Exactly representable frames, so a dwell can last exactly its required time.
constexpr double kExactFrame = 1.0 / 64;

// Steps the heart puzzle through exact frames, so that dwell times can be checked to the frame.
// SetUp creates one game that Play activates again for each case, fetching the glass and the
// points anew because the level root changes. Enter and Exit call the glass's trigger handlers
// directly with a point's collider, so no physics contact is needed and a dwell starts and ends
// precisely between two ticks. The dialogue test at the end leaves these shortcuts aside and drags
// the glass by touch.
class HeartPuzzleLevelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterHeartPuzzleTypes();
        auto manager = engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/HeartPuzzle")
                           .WaitForCompletion();
        ASSERT_TRUE(manager);
        // The activation calls are left to the tests, so the refusal and variant tests can stop
        // after the step they need.
        game = manager->Instantiate<HeartPuzzleMiniGameManager>(nullptr, false);
        ASSERT_NE(game, nullptr);
    }

    void Play(int levelIndex) {
        game->BeforeActivationMiniGame(levelIndex, false);
        game->AfterActivationMiniGame();
        ASSERT_NE(game->Root(), nullptr);
        glass = game->Root()->GetComponentInChildren<MagnifierBehaviour>();
        points = game->Root()->_poiMaster->_pois;
        Tick(1, kExactFrame);
    }
    engine::Collider* PointCollider(int i) {
        return points[static_cast<std::size_t>(i)]->GetComponent<engine::Collider>();
    }
    void Enter(int i) { glass->OnTriggerEnter(PointCollider(i)); }
    void Exit(int i) { glass->OnTriggerExit(PointCollider(i)); }

    std::string Logged() {
        std::string out;
        for (const auto& entry : log().Entries()) out += entry.message + "\n";
        return out;
    }

    HeartPuzzleMiniGameManager* game = nullptr;
    MagnifierBehaviour* glass = nullptr;
    std::vector<engine::Ref<PointOfInterest>> points;
};

TEST_F(HeartPuzzleLevelTest, TheLevelIndexPicksItsPictureModuloTheVariants) {
    // With two pictures, 5 % 2 = 1 selects the second one, just as index 1 does.
    const std::pair<int, const char*> cases[] = {
        {0, "HeartLevel1"}, {1, "HeartLevel2"}, {2, "HeartLevel1"}, {5, "HeartLevel2"}};
    for (const auto& [index, level] : cases) {
        // The root exists as soon as this first activation call returns, so the second call is not
        // needed to see which level was picked.
        game->BeforeActivationMiniGame(index, false);
        ASSERT_NE(game->Root(), nullptr) << Logged();
        EXPECT_EQ(game->Root()->gameObject()->name(), level) << "index " << index;
        EXPECT_EQ(game->MiniGameCamera(), game->Root()->camera.get());
    }
}

TEST_F(HeartPuzzleLevelTest, ALevelWithoutPointsIsRefusedAtLoadNamingItsFileAndPath) {
    engine::AssetCatalog::SetContentRoot("tests/minigames/heartpuzzle/data");
    auto level =
        engine::Addressables::LoadAssetAsync<engine::Template>("Levels/NoPoints").WaitForCompletion();
    EXPECT_FALSE(level);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NoPoints.json: /components/0/fields/_pois"));
}

TEST_F(HeartPuzzleLevelTest, APlayWithoutALevelHandsBackAFailure) {
    const std::pair<const char*, std::vector<engine::AssetReference>> cases[] = {
        {"no variants", {}},
        {"an address not in the catalogue", {{"MiniGames/HeartPuzzle/Missing"}}},
    };
    // The list is replaced on a game of its own, made for each case, so the fixture's game keeps
    // its variants.
    for (const auto& c : cases) {
        const auto handBacks = testing::HandBacksOfActivation<HeartPuzzleMiniGameManager>(
            "MiniGames/HeartPuzzle", [&](HeartPuzzleMiniGameManager& game) { game.levels = c.second; });
        EXPECT_EQ(handBacks, std::vector<bool>{false}) << c.first;
    }
}

TEST_F(HeartPuzzleLevelTest, TheDwellRunsUpOverAPointAndBackWhenTheGlassLeaves) {
    Play(0);  // one second of dwell
    struct Case {
        const char* name;
        int away;              // frames off the point after half the dwell
        bool otherPoint;       // whether another point was visited meanwhile
        int timerAfterReturn;  // in frames
    };
    // Half the dwell is 32 frames. After 13 frames away, 32 - 13 = 19 are left, so the timer reads
    // 19 / 64 = 0.296875 s on return. In the second case, touching another point drops the whole
    // remainder.
    const Case cases[] = {
        {"back 0.2 s later continues from what is left", 13, false, 32 - 13},
        {"another point in between starts from zero", 13, true, 0},
    };
    for (const Case& c : cases) {
        Play(0);
        Enter(0);
        Tick(32, kExactFrame);
        // 32 frames of 1/64 s add up to exactly 0.5, half of this level's one second.
        EXPECT_FLOAT_EQ(glass->timer(), 0.5f) << c.name;
        EXPECT_FLOAT_EQ(glass->Fill(), 0.5f) << c.name;
        Exit(0);
        if (c.otherPoint) {
            Enter(1);
            Exit(1);
        }
        // No point is under the glass during these frames, so the timer runs down at the same rate
        // as it ran up.
        Tick(c.away, kExactFrame);
        Enter(0);
        // Read straight after Enter, before a frame can add to it, so it shows what the return
        // itself left in the timer.
        EXPECT_FLOAT_EQ(glass->timer(), static_cast<float>(c.timerAfterReturn * kExactFrame)) << c.name;
        Exit(0);
    }
}

TEST_F(HeartPuzzleLevelTest, APointIsCollectedOnlyOnceTheDwellHasPassedItsTime) {
    Play(0);
    Enter(0);
    // 64 / 64 is exactly 1.0, and reaching the time is not enough; the 65th frame takes the timer
    // past it. With frames of 1/60 s, rounding could tip this either way.
    Tick(64, kExactFrame);  // exactly the dwell time
    EXPECT_FALSE(points[0]->IsCollected());
    Tick(1, kExactFrame);
    EXPECT_TRUE(points[0]->IsCollected());
    EXPECT_FALSE(PointCollider(0)->enabled());
    EXPECT_EQ(game->Root()->_poiMaster->collectedPOICount(), 1);
    // A contact with a collected point starts nothing.
    Tick(30, kExactFrame);
    // The collider is disabled by now, so the handler is called by hand to show that it turns a
    // collected point away itself.
    Enter(0);
    EXPECT_FALSE(glass->IsCollecting());
}

TEST_F(HeartPuzzleLevelTest, TheGlassPlaysItsFinishAndIsResetFourTenthsOfASecondAfterACollection) {
    Play(0);
    Enter(0);
    Tick(65, kExactFrame);
    ASSERT_TRUE(points[0]->IsCollected());
    engine::Animator* animator = glass->_animator.get();
    ASSERT_TRUE(animator->enabled());
    int frames = 0;
    // Counts the frames until the animator is switched off. The limit of 64 keeps the loop from
    // running on for ever should that not happen.
    for (; frames < 64 && animator->enabled(); ++frames) {
        EXPECT_GT(glass->timer(), 0) << "frame " << frames;
        Tick(1, kExactFrame);
    }
    // 0.4 s is 25.6 frames, which no whole count can match, hence the tolerance of one frame: 25
    // and 26 both pass.
    EXPECT_NEAR(frames * kExactFrame, 0.4, kExactFrame);
    EXPECT_EQ(glass->timer(), 0);
    // At rest the fill is 1 while the timer is 0, so a full fill does not mean a finished dwell.
    EXPECT_EQ(glass->Fill(), 1);
}

TEST_F(HeartPuzzleLevelTest, TheGlassIgnoresDragsForItsFirstMoments) {
    Play(0);
    auto* controller = game->Root()->GetComponentInChildren<MagnifierController>();
    ASSERT_NE(controller, nullptr);
    const glm::vec3 start = controller->Target();
    const auto drag = [&] {
        engine::TestInput::Drag({540, 960}, {640, 960}, 4);
        Tick(8, kExactFrame);
    };
    drag();
    EXPECT_EQ(controller->Target(), start);
    // Seconds become frames at 64 per second. The cast may drop part of a frame, but the frames
    // already spent in Play and in the first drag more than make up for it.
    Tick(static_cast<int>(MagnifierController::kInputDelay * 64), kExactFrame);
    drag();
    EXPECT_GT(controller->Target().x, start.x);
}

class HeartPuzzleFromDialogueTest : public testing::InnerGameStage {};

TEST_F(HeartPuzzleFromDialogueTest, DraggingTheGlassOverEveryPointHandsBackWithSuccess) {
    auto* game = LaunchFromDialogue<HeartPuzzleMiniGameManager>("Cb", MiniGameTypes::HeartPuzzle);
    ASSERT_NE(game, nullptr) << Errors() << trace.size() << " " << engine::Time::frameCount();
    heartpuzzle::MasterController* root = game->Root();
    ASSERT_NE(root, nullptr);
    auto* controller = root->GetComponentInChildren<MagnifierController>();
    Tick(90);  // the glass's input delay
    const std::string surface = "Canvas/Surface";
    for (const auto& point : root->_poiMaster->_pois) {
        // Press, one move past the drag threshold, then steer the target onto the point.
        engine::TestInput::Press(0, ScreenCentre());
        engine::TestInput::Move(0, ScreenCentre() + glm::vec2(12, 0));
        Tick(4);
        // Taken after the ticks, since the first 12 pixels may already have shifted the target.
        // The point's local position is used because it is compared with the controller's target
        // directly.
        const glm::vec3 wanted = point->transform()->localPosition();
        // Reverses the controller's own step, which adds the pixel delta times the step size to
        // the target. With a step size of 0.1, a point 2 units to the right would need a drag of
        // 20 pixels.
        const glm::vec2 pixels = glm::vec2(wanted - controller->Target()) / controller->_stepSize;
        // The 12 pixels of the first move are kept in the sum, so the difference from the last
        // position is exactly the wanted delta.
        engine::TestInput::Move(0, ScreenCentre() + glm::vec2(12, 0) + pixels);
        // The target jumps, but the glass has to ease over to the point and then dwell on it, so
        // collection may take many frames.
        ASSERT_TRUE(TickUntil([&] { return point->IsCollected(); }, 300)) << point->name();
        // The drag ends before the next point, so that the next press at the centre starts a new
        // one and does not pull the target back.
        engine::TestInput::Release(0);
        Tick(3);
    }
    ASSERT_TRUE(TickUntil([&] { return !handBacks.empty(); }, 200));
    EXPECT_EQ(handBacks, std::vector<bool>{true});
    EXPECT_TRUE(DialogueResumes());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
