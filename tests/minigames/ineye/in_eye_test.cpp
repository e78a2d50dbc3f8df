// The in-eye laser on its content levels: which variant and whether the tutorial hand plays for a level
// index, the beam against mirrors, stopping surfaces and the eye (shown or not), the hand's drag
// threshold, a level without casts refused at load, and the game won by aiming the emitter through
// the touch input from a patient's option to the hand-back.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/boot/main_scene_types.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/physics/physics.h"
#include "engine/ui/test_input.h"
#include "minigames/ineye/in_eye_mini_game_manager.h"
#include "minigames/ineye/in_eye_types.h"
#include "tests/modules/inner_games/inner_game_stage.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using ineye::InEyeManager;
using ineye::LaserBehaviour;
using ineye::LaserController;

class InEyeLevelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterInEyeTypes();
    }

    // A fresh game object on level index `index`, played past its start delay.
    void Play(int index) {
        if (manager) engine::Object::Destroy(manager->gameObject());
        Tick();
        auto source =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/InEye").WaitForCompletion();
        ASSERT_TRUE(source) << Logged();
        manager = source->Instantiate<InEyeMiniGameManager>(nullptr, false);
        manager->BeforeActivationMiniGame(index, false);
        manager->AfterActivationMiniGame();
        game = manager->Game();
        laser = game->_laserBehaviour.get();
        controller = laser->_laserController.get();
        Tick(40);
        ASSERT_TRUE(controller->IsTurning());
    }
    // Turns the emitter to `degrees` as drags would, and lets a frame compute the beam.
    void Aim(float degrees) {
        controller->SetTarget({degrees / LaserController::kDegreesPerUnit, 0, 0});
        Tick();
    }

    std::string Logged() {
        std::string out;
        for (const auto& entry : log().Entries()) out += entry.message + "\n";
        return out;
    }

    InEyeMiniGameManager* manager = nullptr;
    InEyeManager* game = nullptr;
    LaserBehaviour* laser = nullptr;
    LaserController* controller = nullptr;
};

TEST_F(InEyeLevelTest, TheLevelIndexPicksTheVariantAndOnlyIndexZeroShowsTheHand) {
    struct Case {
        int index;
        int variant;
        int casts;
        bool hand;
    };
    const Case cases[] = {{0, 0, 1, true}, {1, 1, 2, false}, {2, 2, 3, false}, {3, 0, 1, false}};
    for (const Case& c : cases) {
        Play(c.index);
        EXPECT_EQ(game->LevelIndex(), c.variant) << "index " << c.index;
        EXPECT_EQ(laser->Reflections(), c.casts) << "index " << c.index;
        EXPECT_EQ(game->_tutorialHandManager->IsShowing(), c.hand) << "index " << c.index;
        EXPECT_EQ(InEyeMiniGameManager::Instance(), manager);
    }
}

TEST_F(InEyeLevelTest, TheBeamBouncesOffMirrorsEndsOnStoppersAndFinishesOnTheEye) {
    struct Case {
        const char* name;
        int index;
        float degrees;
        bool pressed;  // the beam shown
        std::size_t points;
        bool eye;
        bool sparksAtEnd;
    };
    const Case cases[] = {
        {"straight past the block into the eye", 0, 5, true, 2, true, false},
        {"the eye reached with the finger up", 0, 5, false, 2, true, false},
        {"a stopping block ends the beam at the sparks", 0, -20, true, 2, false, true},
        {"nothing in the way: the beam runs its length", 0, 15, true, 2, false, false},
        {"the block hides the eye", 1, 5, true, 2, false, true},
        {"the left mirror shows it", 1, -22.5f, true, 3, true, false},
        {"one cast too few for the mirror", 0, -22.5f, true, 2, false, false},
        {"the left and back mirrors lead round the wide block", 2, -21.7f, true, 4, true, false},
    };
    for (const Case& c : cases) {
        Play(c.index);
        if (c.pressed) {
            engine::TestInput::Press(0, {540, 960});
            Tick(2);
        }
        Aim(c.degrees);
        const auto& points = laser->_lineRenderer->positions();
        EXPECT_EQ(points.size(), c.points) << c.name;
        EXPECT_EQ(game->IsFinished(), c.eye) << c.name;
        EXPECT_EQ(laser->IsShown(), c.pressed) << c.name;
        if (c.sparksAtEnd) {
            EXPECT_EQ(laser->_particleEffect->transform()->position(), points.back()) << c.name;
        }
        if (c.pressed) engine::TestInput::Release(0);
        Tick(2);
    }
}

TEST_F(InEyeLevelTest, AfterTheEyeTheGameStopsTurningAndTheEyeLooksAtTheHit) {
    // The eye is met head-on on level 0 and from the left mirror's side on level 1.
    const std::pair<int, float> cases[] = {{0, 5}, {1, -22.5f}};
    for (const auto& [index, degrees] : cases) {
        Play(index);
        Aim(degrees);
        ASSERT_TRUE(game->IsFinished()) << index;
        EXPECT_FALSE(controller->IsTurning());
        EXPECT_FALSE(laser->IsGenerating());
        const glm::vec3 hit = laser->_lineRenderer->positions().back();
        Tick(20);
        // Turned about y, the way the hit lies: it faces back along the beam, to the emitter's side.
        engine::Transform* eye = game->_eyeBehaviour->transform();
        const glm::vec3 toHit = hit - eye->position();
        const glm::vec2 facing(eye->forward().x, eye->forward().z);
        EXPECT_GT(glm::dot(glm::normalize(facing), glm::normalize(glm::vec2(toHit.x, toHit.z))), 0.99f)
            << "level " << index;
    }
}

TEST_F(InEyeLevelTest, TheHandStopsOnceADragHasMovedItsThresholdFromTheTouchDown) {
    const std::pair<float, bool> cases[] = {{99, true}, {100, false}, {-130, false}};
    for (const auto& [pixels, showing] : cases) {
        Play(0);
        engine::TestInput::Press(0, {540, 960});
        engine::TestInput::Move(0, {540 + pixels, 960});
        Tick(4);
        EXPECT_EQ(game->_tutorialHandManager->IsShowing(), showing) << pixels << " pixels";
        engine::TestInput::Release(0);
        Tick(2);
    }
}

TEST_F(InEyeLevelTest, ALevelWithoutACastIsRefusedAtLoadNamingItsFileAndPath) {
    engine::AssetCatalog::SetContentRoot("tests/minigames/ineye/data");
    auto level = engine::Addressables::LoadAssetAsync<engine::Template>("Levels/NoCasts").WaitForCompletion();
    EXPECT_FALSE(level);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NoCasts.json"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "/components/0/fields/_reflectionCount"));
}

class InEyeFromDialogueTest : public testing::InnerGameStage {};

TEST_F(InEyeFromDialogueTest, AimingTheBeamIntoTheEyeHandsBackWithSuccess) {
    auto* manager = LaunchFromDialogue<InEyeMiniGameManager>("Cb", MiniGameTypes::InEye);
    ASSERT_NE(manager, nullptr) << Errors();
    LaserController* controller = manager->Game()->_laserBehaviour->_laserController.get();
    ASSERT_TRUE(TickUntil([&] { return controller->IsTurning(); }));
    // Level 0 is a straight shot: 5 degrees to the right.
    const float pixels =
        (5 / LaserController::kDegreesPerUnit - controller->Target().x) / controller->_stepSize;
    engine::TestInput::Press(0, ScreenCentre());
    engine::TestInput::Move(0, ScreenCentre() + glm::vec2(pixels, 0));
    ASSERT_TRUE(TickUntil([&] { return manager->Game()->IsFinished(); }, 60));
    engine::TestInput::Release(0);
    ASSERT_TRUE(TickUntil([&] { return !handBacks.empty(); }, 200));
    EXPECT_EQ(handBacks, std::vector<bool>{true});
    EXPECT_TRUE(DialogueResumes());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
