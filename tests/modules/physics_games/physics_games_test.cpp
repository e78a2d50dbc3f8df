// A patient whose five stages each offer one of the inner games that stand on physics (rope, in-eye
// laser, heart puzzle, ear hear, stomach): every option is taken, its game is played through the input
// queue (on its second level variant where the level list has one), and the dialogue resumes after
// each hand-back with the option's answer.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/physics/physics.h"
#include "minigames/brainrope/brain_rope_mini_game_manager.h"
#include "minigames/earhear/ear_hear_mini_game_manager.h"
#include "minigames/heartpuzzle/heart_puzzle_mini_game_manager.h"
#include "minigames/heartpuzzle/magnifier_controller.h"
#include "minigames/ineye/in_eye_mini_game_manager.h"
#include "minigames/stomach/stomach_mini_game_manager.h"
#include "tests/modules/inner_games/inner_game_players.h"
#include "tests/modules/inner_games/inner_game_stage.h"

namespace game::testing {
namespace {

using Players = InnerGamePlayers;

// Holds finger 0 at `at` plus `offset`, pressing first when it is up.
struct Finger {
    // The finger's last queued screen position. Offsets are added to it, so it has to follow each
    // move that is sent.
    glm::vec2 at;
    bool down = false;
    // The first call ignores the offset: it presses and drags 12 to the right, so a finger
    // starting at 540, 960 ends at 552, 960. Callers work out the offset afresh from the game's
    // state on each call, so the next one corrects for that shift.
    void Hold(glm::vec2 offset) {
        if (!down) {
            engine::TestInput::Press(0, at);
            engine::TestInput::Move(0, at + glm::vec2(12, 0));
            at += glm::vec2(12, 0);
            down = true;
            return;
        }
        // Less than half a pixel queues no move, so a target that is already reached gets no
        // stream of tiny drags.
        if (glm::length(offset) < 0.5f) return;
        at += offset;
        engine::TestInput::Move(0, at);
    }
    // Does nothing for a finger that was never pressed, as when the condition held before the
    // first Hold.
    void Lift() {
        if (down) engine::TestInput::Release(0);
        down = false;
    }
};

// Drags each sinaps to the socket that requests its id. Like the other players, it returns false
// when the game never starts and otherwise reports whether the game went away in time.
bool PlayRope() {
    Players::Until([] { return Players::Running<BrainRopeMiniGameManager>() != nullptr; });
    auto* game = Players::Running<BrainRopeMiniGameManager>();
    if (!game || !game->Root()) return false;
    engine::Ref<MiniGameManager> self(game);
    const engine::Camera& camera = *game->MiniGameCamera();
    // A condition that is never true turns Until into a plain wait of the given length.
    Players::Until([] { return false; }, 70);
    for (auto* sinaps : game->Root()->GetComponentsInChildren<brainrope::SinapsController>()) {
        for (auto* socket : game->Root()->GetComponentsInChildren<brainrope::SinapSnapArea>()) {
            if (socket->requestedID != sinaps->id) continue;
            // The press has to land on the moving object, so its place in the world is projected
            // to the screen just before the finger is made.
            const glm::vec3 end = camera.WorldToScreenPoint(sinaps->_movingObject->position());
            Finger finger{{end.x, end.y}};
            Players::Until(
                [&] {
                    // Moves still in the queue have not reached the game yet. Steering now would
                    // measure the same distance again and overshoot.
                    if (engine::TestInput::pending() > 0) return false;
                    if (sinaps->SnapCondition()) return true;
                    // The remaining distance divided by the game's step size is the finger travel
                    // still needed: 0.5 units at a step of 0.01 would be 50 pixels.
                    finger.Hold(glm::vec2(socket->transform()->position() - sinaps->Target()) /
                                sinaps->_stepSize);
                    return false;
                },
                240);
            // Reached after a snap or when the limit of 240 runs out. A missed snap is not
            // reported here; it shows when the game fails to go away below.
            finger.Lift();
        }
    }
    return Players::Until([&] { return Players::Gone(self); }, 400);
}

bool PlayInEye() {
    Players::Until([] { return Players::Running<InEyeMiniGameManager>() != nullptr; });
    auto* game = Players::Running<InEyeMiniGameManager>();
    if (!game) return false;
    engine::Ref<MiniGameManager> self(game);
    ineye::LaserBehaviour* laser = game->Game()->_laserBehaviour.get();
    ineye::LaserController* controller = laser->_laserController.get();
    Players::Until([&] { return controller->IsTurning(); });
    // The turn at which the beam meets the eye, found by tracing it off the mirrors.
    std::optional<float> aim;
    // Tries -30 to 30 degrees in tenths and stops at the first hit. Counting in whole numbers
    // keeps rounding errors from piling up: -125 gives exactly -12.5.
    for (int tenth = -300; tenth <= 300 && !aim; ++tenth) {
        const float degrees = static_cast<float>(tenth) / 10;
        engine::ReflectionQuery query;
        // The query takes a bit mask, so the layer number becomes a shifted bit.
        query.stopLayers = 1 << ineye::kStopLayer;
        // The number of casts and the length come from the game's own laser, so the traced path
        // has the same limits as the real beam.
        query.maxCasts = laser->Reflections();
        query.maxLength = laser->_maxLength;
        const glm::vec3 forward = engine::Transform::EulerToQuat({0, degrees, 0}) * glm::vec3(0, 0, 1);
        // The scan climbs from the negative side, so the first hit is at the eye's edge. A hit at
        // -12.5 is stored as -11.5, which leaves room for small steering errors.
        for (const auto& hit :
             engine::RaycastWithReflections({laser->transform()->position(), forward}, query).hits)
            if (hit.gameObject()->layer() == ineye::kEyeLayer) aim = degrees + 1;  // a little inside the eye
    }
    // With no angle that meets the eye there is nothing to steer to, so the player gives up before
    // touching the screen.
    if (!aim) return false;
    Finger finger{{540, 960}};
    Players::Until([&] {
        if (engine::TestInput::pending() > 0) return false;
        if (game->Game()->IsFinished()) return true;
        // Converts degrees to the controller's units, then to pixels. At 2 degrees per unit, an
        // aim of 10 is 5 units; with the target at 3 and a step of 0.01, the finger moves 200
        // pixels.
        finger.Hold({(*aim / ineye::LaserController::kDegreesPerUnit - controller->Target().x) /
                         controller->_stepSize,
                     0});
        return false;
    });
    finger.Lift();
    return Players::Until([&] { return Players::Gone(self); });
}

bool PlayHeartPuzzle() {
    Players::Until([] { return Players::Running<HeartPuzzleMiniGameManager>() != nullptr; });
    auto* game = Players::Running<HeartPuzzleMiniGameManager>();
    if (!game || !game->Root()) return false;
    engine::Ref<MiniGameManager> self(game);
    auto* glass = game->Root()->GetComponentInChildren<heartpuzzle::MagnifierController>();
    Players::Until([&] { return glass->AcceptsDrags(); });
    // One finger serves all the points and stays down between them, so the glass is dragged from
    // one to the next without a new press.
    Finger finger{{540, 960}};
    for (const auto& point : game->Root()->_poiMaster->_pois)
        Players::Until([&] {
            if (engine::TestInput::pending() > 0) return false;
            if (point->IsCollected()) return true;
            // The point is brought into the glass's own space before Target is subtracted. It is
            // worked out anew on each pass because the glass moves under the finger.
            const glm::vec3 wanted =
                glass->transform()->InverseTransformPoint(point->transform()->position());
            finger.Hold(glm::vec2(wanted - glass->Target()) / glass->_stepSize);
            return false;
        });
    finger.Lift();
    return Players::Until([&] { return Players::Gone(self); });
}

bool PlayEarHear() {
    Players::Until([] { return Players::Running<EarHearMiniGameManager>() != nullptr; });
    auto* game = Players::Running<EarHearMiniGameManager>();
    if (!game) return false;
    engine::Ref<MiniGameManager> self(game);
    earhear::Controller* controller = game->Controller();
    Players::Until([&] {
        // The level can still be null at first, so it is tested before its player controller is
        // asked for.
        return controller->CurrentLevel() && controller->CurrentLevel()->PlayerController()->IsControlled();
    });
    // The second maze: the east wave, round the spine's foot to the west wave, back, and up to the exit.
    const glm::vec3 route[] = {{3, 0, -2},     {2, 0, -5.5f}, {-2, 0, -5.5f}, {-3, 0, 4},
                               {-2, 0, -5.5f}, {2, 0, -5.5f}, {2, 0, 7},      {2, 0, 9}};
    engine::Transform* character = controller->CurrentLevel()->PlayerController()->transform();
    const glm::vec2 centre{540, 700};
    engine::TestInput::Press(0, centre);
    for (const glm::vec3& point : route)
        Players::Until(
            [&] {
                const glm::vec3 to = point - character->position();
                // Only the ground plane counts; height is ignored. Returning here also keeps a
                // zero-length vector from being normalized below, and a finished maze skips the
                // remaining points at once.
                if (glm::length(glm::vec2(to.x, to.z)) < 0.3f || controller->IsFinished()) return true;
                // Works as a joystick: the finger sits 90 pixels from the centre in the direction
                // to go, world z becoming screen y. For a way of 3, -4 it moves to 594, 628. The
                // position is absolute, so nothing adds up and the queue need not be empty.
                engine::TestInput::Move(0, centre + glm::normalize(glm::vec2(to.x, to.z)) * 90.0f);
                return false;
            },
            600);
    engine::TestInput::Release(0);
    return Players::Until([&] { return Players::Gone(self); });
}

bool PlayStomach() {
    Players::Until([] { return Players::Running<StomachMiniGameManager>() != nullptr; });
    auto* game = Players::Running<StomachMiniGameManager>();
    if (!game) return false;
    engine::Ref<MiniGameManager> self(game);
    stomach::Controller* controller = game->Controller();
    // Each exit in turn brought to the bottom, where everything falls, until every parchment is found.
    const float turns[] = {90, -180, 180, -180};
    // Each turn starts from where the last one ended: from 0 the stomach goes to 90, -90, 90 and
    // -90. The loop ends early once all parchments are found.
    for (float turn : turns) {
        if (controller->FoundCount() == controller->TotalCount()) break;
        Players::Until([&] { return controller->InputShown(); });
        Players::Until([] { return false; }, 20);
        Finger finger{{540, 960}};
        // Fixed before the drag starts, since the rotation amount changes while the finger moves.
        const float target = controller->_stomachController->RotationAmount() + turn;
        Players::Until(
            [&] {
                // While the input is hidden the turn is paused, not ended, though the waiting
                // still counts against the limit of 300.
                if (engine::TestInput::pending() > 0 || !controller->InputShown()) return false;
                const float left = target - controller->_stomachController->RotationAmount();
                if (std::abs(left) < 0.5f) return true;
                finger.Hold({left / controller->_stomachController->_stepSize, 0});
                return false;
            },
            300);
        finger.Lift();
        // Gives the contents time to fall before the found count is read again.
        Players::Until([] { return false; }, 150);
    }
    return Players::Until([&] { return Players::Gone(self); });
}

class PhysicsGamesTest : public InnerGameStage {};

TEST_F(PhysicsGamesTest, EachOptionsGameIsPlayedAndTheDialogueResumesWithItsAnswer) {
    BootAnsweringLater(R"("Cg")");
    // Ties a game to the level index its option must carry and to the function that plays it.
    struct Stage {
        MiniGameTypes type;
        int levelIndex;
        bool (*play)();
    };
    // Follows the order of the patient's stages, because each launch takes the option of the stage
    // the dialogue has reached.
    const Stage stages[] = {{MiniGameTypes::BrainRope, 1, PlayRope},
                            {MiniGameTypes::InEye, 1, PlayInEye},
                            {MiniGameTypes::HeartPuzzle, 1, PlayHeartPuzzle},
                            {MiniGameTypes::EarHear, 1, PlayEarHear},
                            {MiniGameTypes::Stomach, 0, PlayStomach}};
    for (const Stage& stage : stages) {
        const std::string name = MiniGameTypeName(stage.type);
        const ButtonContainer* option = LaunchNext(stage.type);
        ASSERT_NE(option, nullptr) << name << "\n" << Errors();
        EXPECT_EQ(option->levelIndex, stage.levelIndex);
        ASSERT_TRUE(stage.play()) << name << "\n" << Errors();
        // The game being gone is not enough: the dialogue must also have moved on before the
        // hand-back result and the answer can be read.
        ASSERT_TRUE(WaitForAnswer(*option)) << name << "\n" << Errors();
        EXPECT_TRUE(*handedBack) << name;
        EXPECT_EQ(PatientSays(), option->patientAnswer) << name;
    }
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace game::testing
