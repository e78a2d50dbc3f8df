// The ear-hear maze on its content levels: the variant rule, the movement step (any tilt walks at full
// speed, a centred stick idles), door buttons (opening before closing, one click per entry and wait),
// the exit taken once, and the maze walked with the joystick from a patient's option to the hand-back.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "core/boot/main_scene_types.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/ui/test_input.h"
#include "minigames/earhear/ear_hear_mini_game_manager.h"
#include "minigames/earhear/ear_hear_types.h"
#include "tests/modules/inner_games/bridge_stand_in.h"
#include "tests/modules/inner_games/inner_game_stage.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using earhear::AnimState;
using earhear::Controller;

// Plays the ear-hear maze without a display, at two depths. Play instantiates the game from its
// content template, runs the activation calls and ticks until the character is under control; the
// tests then put the character on buttons, waves and the exit, or set the stick values on its
// movement controller, and read the state the level ends up in. The dialogue test drives
// everything from outside instead: it launches the game from an option, holds a touch on the
// joystick and steers along a route until the result is handed back.
class EarHearLevelTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        // Both registrations run before a test loads a template, so the component types that the
        // content names are already known when it is read.
        RegisterMainSceneTypes();
        RegisterEarHearTypes();
    }

    // A fresh game on level index `index`, its character under control.
    void Play(int index) {
        if (manager) engine::Object::Destroy(manager->gameObject());
        // The tick after Destroy lets the old game go before the next one is created, so a test
        // can call Play once per case and still find the new controller as Controller::Instance().
        Tick();
        auto source =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/EarHear").WaitForCompletion();
        ASSERT_TRUE(source);
        manager = source->Instantiate<EarHearMiniGameManager>(nullptr, false);
        manager->BeforeActivationMiniGame(index, false);
        manager->AfterActivationMiniGame();
        controller = manager->Controller();
        // The character is not under control straight after activation; these frames cover the
        // wait, and the assertions below show that it is over before a test goes on.
        Tick(65);
        ASSERT_NE(controller->CurrentLevel(), nullptr);
        player = controller->CurrentLevel()->PlayerController();
        ASSERT_TRUE(player->IsControlled());
    }
    // The path is relative to the level's own transform, such as "Doors/Door1". A path that
    // matches nothing gives null, and the button test uses the result unchecked, so its paths must
    // exist in the level.
    engine::GameObject* Find(const std::string& path) const {
        engine::Transform* found = controller->CurrentLevel()->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // Places the character at `where` and lets the physics steps see it there.
    void Place(glm::vec3 where) {
        player->transform()->SetPosition(where);
        Tick(3);
    }

    EarHearMiniGameManager* manager = nullptr;
    Controller* controller = nullptr;
    earhear::PlayerController* player = nullptr;
};

TEST_F(EarHearLevelTest, TheLevelIndexPicksTheMazeModuloTheVariants) {
    // With two variants, index 2 wraps round: 2 % 2 = 0, which is EarLevel1 again.
    const std::pair<int, const char*> cases[] = {{0, "EarLevel1"}, {1, "EarLevel2"}, {2, "EarLevel1"}};
    for (const auto& [index, level] : cases) {
        Play(index);
        EXPECT_EQ(controller->CurrentLevel()->gameObject()->name(), level) << "index " << index;
        EXPECT_EQ(Controller::Instance(), controller);
        EXPECT_EQ(manager->MiniGameCamera(), controller->GameCamera());
    }
}

TEST_F(EarHearLevelTest, ALevelWithoutCollectiblesIsRefusedAtLoadNamingItsFileAndPath) {
    // From here on addresses resolve in the test data, so "Levels/NoCollectibles" is the
    // deliberately incomplete level and not shipped content.
    engine::AssetCatalog::SetContentRoot("tests/minigames/earhear/data");
    auto level =
        engine::Addressables::LoadAssetAsync<engine::Template>("Levels/NoCollectibles").WaitForCompletion();
    EXPECT_FALSE(level);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "NoCollectibles.json"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "/components/0/fields/_collectibles"));
}

TEST_F(EarHearLevelTest, ALevelThatCannotBePlacedHandsBackAFailure) {
    // Three different failures that must end alike: nothing to choose from, an address that does
    // not load, and a template that does load but is the game itself, not a level.
    const std::pair<const char*, std::vector<engine::AssetReference>> cases[] = {
        {"no variants", {}},
        {"an address not in the catalogue", {{"MiniGames/EarHear/Missing"}}},
        {"a template that is no level", {{"MiniGames/EarHear"}}},
    };
    for (const auto& c : cases) {
        const auto handBacks = testing::HandBacksOfActivation<EarHearMiniGameManager>(
            "MiniGames/EarHear",
            [&](EarHearMiniGameManager& game) { game.Controller()->_levels = c.second; });
        // Comparing the whole vector checks the count as well as the value: exactly one hand-back,
        // and it is false.
        EXPECT_EQ(handBacks, std::vector<bool>{false}) << c.first;
    }
}

TEST_F(EarHearLevelTest, AnyTiltWalksAtFullSpeedAndACentredStickIdles) {
    struct Case {
        const char* name;
        glm::vec2 stick;
        glm::vec3 step;  // per physics step
        AnimState state;
    };
    // This is 0.14 units per step. A tilt of 0.2 must cover all of it; a speed in proportion to
    // the tilt would give only 0.028 and fail the first case.
    const float full = 7 * 0.02f;
    const Case cases[] = {
        {"a slight tilt to the right", {0.2f, 0}, {full, 0, 0}, AnimState::Run},
        {"full down", {0, -1}, {0, 0, -full}, AnimState::Run},
        {"centred", {0, 0}, {0, 0, 0}, AnimState::Idle},
    };
    Play(0);
    // Without this the character would also take steps of its own during the ticks in Place, and
    // the measured distance would not be that of the single update below.
    player->Control_Disabled();  // the steps below stand in for the joystick's
    earhear::MovementController* movement = player->_movementController.get();
    for (const Case& c : cases) {
        Place({0, 0, -6});
        // Read after Place has ticked, so the difference below holds nothing but the one
        // Control_Update call.
        const glm::vec3 before = player->transform()->position();
        movement->InputHorizontal = c.stick.x;
        // The vertical stick axis drives world z: -1 on the stick is a step towards negative z.
        movement->InputVertical = c.stick.y;
        movement->Control_Update();
        const glm::vec3 moved = player->transform()->position() - before;
        EXPECT_NEAR(moved.x, c.step.x, 1e-4) << c.name;
        EXPECT_NEAR(moved.z, c.step.z, 1e-4) << c.name;
        EXPECT_EQ(player->_animationController->State(), c.state) << c.name;
    }
}

TEST_F(EarHearLevelTest, AButtonOpensBeforeItClosesAndClicksOncePerEntryAndWait) {
    Play(0);
    auto* button = Find("Buttons/Button1")->GetComponent<earhear::DoorButton>();
    auto* door = Find("Doors/Door1")->GetComponent<earhear::Door>();
    ASSERT_FALSE(door->IsOpen());
    ASSERT_TRUE(door->_blocker->enabled());

    Place({-3, 0, 0});  // onto the button
    EXPECT_TRUE(door->IsOpen());
    EXPECT_FALSE(door->_blocker->enabled());
    EXPECT_TRUE(button->IsWaiting());
    // A door listed to open and to close ends closed; standing on the button clicks nothing more.
    button->_doorsWillClose = button->_doorsWillOpen;
    // Long enough for the wait to run out while the character still stands on the button. The door
    // is in both lists by now, so another click would have closed it; that it stays open proves
    // there was none.
    Tick(70);
    EXPECT_FALSE(button->IsWaiting());
    EXPECT_TRUE(door->IsOpen());
    // Off and on again: a new click, opening first and then closing.
    Place({-3, 0, -3.5f});
    Place({-3, 0, 0});
    EXPECT_TRUE(button->IsWaiting());
    // Opening comes first and closing second, so a door in both lists ends closed. With the order
    // reversed it would end open and this line would fail.
    EXPECT_FALSE(door->IsOpen());
    EXPECT_TRUE(door->_blocker->enabled());
}

TEST_F(EarHearLevelTest, TheExitOpensWithTheLastWaveAndASecondExitContactIsIgnored) {
    Play(1);
    int finishes = 0;
    // Subscribed before the first wave is collected, so a finish that came too early would be
    // counted too.
    controller->OnFinish.Subscribe([&] { ++finishes; });
    auto* exit = controller->CurrentLevel()->ExitDoor();
    for (const auto& wave : controller->CurrentLevel()->Collectibles()) {
        // Checked before each wave is collected, so the exit must still be closed when only the
        // last one is left.
        EXPECT_FALSE(exit->IsOpen());
        Place(wave->transform()->position());
        EXPECT_TRUE(wave->IsCollected());
    }
    EXPECT_EQ(controller->CollectedCount(), 2);
    EXPECT_TRUE(exit->IsOpen());
    // The exit counts as open at once, but its trigger is only required to be active after these
    // frames.
    Tick(20);
    engine::GameObject* trigger = exit->_exitTrigger.get();
    ASSERT_TRUE(trigger->activeSelf());
    // One contact does three things: it switches the trigger off, finishes the game and takes
    // control from the player.
    Place(trigger->transform()->position());
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_TRUE(controller->IsFinished());
    EXPECT_FALSE(player->IsControlled());
    // The trigger back on and touched again, and a second finish: one OnFinish all the same.
    trigger->SetActive(true);
    Place(trigger->transform()->position() + glm::vec3(0.5f, 0, 0));
    controller->FinishGame();
    // Gives a delayed second OnFinish time to arrive before the count is read.
    Tick(70);
    EXPECT_EQ(finishes, 1);
}

class EarHearFromDialogueTest : public testing::InnerGameStage {};

TEST_F(EarHearFromDialogueTest, WalkingTheMazeWithTheJoystickHandsBackWithSuccess) {
    auto* manager = LaunchFromDialogue<EarHearMiniGameManager>("Cc", MiniGameTypes::EarHear);
    ASSERT_NE(manager, nullptr) << Errors();
    Controller* controller = manager->Controller();
    // Waits for the state itself, not for a fixed number of frames. CurrentLevel is tested first
    // because it may still be null while the game starts.
    ASSERT_TRUE(TickUntil([&] {
        return controller->CurrentLevel() && controller->CurrentLevel()->PlayerController()->IsControlled();
    }));
    // Level 0: the two waves of the first room, the button, through the door to the third wave, out.
    const glm::vec3 route[] = {{-3, 0, -3}, {-3, 0, 0}, {3, 0, -1}, {4, 0, 1},
                               {4, 0, 4},   {0, 0, 5},  {0, 0, 7},  {0, 0, 9}};
    engine::Transform* character = controller->CurrentLevel()->PlayerController()->transform();
    // The touch goes down once and stays down for the whole route; the steering below only moves
    // it, and the release comes after the last point.
    engine::TestInput::Press(0, ScreenCentre());
    for (const glm::vec3& point : route) {
        const bool reached = TickUntil(
            [&] {
                const glm::vec3 to = point - character->position();
                // Arrival is judged on x and z alone, within 0.3 units. A finished game counts as
                // arrival as well, because the exit takes control away and the character may then
                // never reach the last point.
                if (glm::length(glm::vec2(to.x, to.z)) < 0.3f || controller->IsFinished()) return true;
                // The direction is worked out afresh on each check, so the character corrects its
                // course as it walks. World x and z become screen x and y: a point straight to the
                // right gives (90, 0) pixels from the centre. The distance is at least 0.3 here,
                // so normalize never gets a zero vector.
                const glm::vec2 stick = glm::normalize(glm::vec2(to.x, to.z)) * 90.0f;
                engine::TestInput::Move(0, ScreenCentre() + stick);
                return false;
            },
            600);
        ASSERT_TRUE(reached) << "towards " << point.x << ", " << point.z << " at " << character->position().x
                             << ", " << character->position().z << " stick "
                             << controller->Joystick()->Horizontal() << " "
                             << controller->Joystick()->IsTouching() << Errors();
    }
    engine::TestInput::Release(0);
    EXPECT_EQ(controller->CollectedCount(), 3);
    ASSERT_TRUE(TickUntil([&] { return !handBacks.empty(); }, 200));
    EXPECT_EQ(handBacks, std::vector<bool>{true});
    EXPECT_TRUE(DialogueResumes());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game
