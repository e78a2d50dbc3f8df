/*
 * Drives five inner games by polling. A player waits until its manager is the current, active
 * game, then Until alternates one look at the game's state with one frame of the runtime, and a
 * look queues at most one gesture. No look acts while input is pending, so each decision sees the
 * effect of the touch before it. What must be remembered between looks sits in locals that the
 * lambda captures by reference. A player's true result means that the game has gone, not that it
 * was won.
 */
#pragma once
// Players of the inner games for tests: each plays the running game through the input queue, as the
// scripted player does, until the game has handed back (or `limit` frames have passed).
#include <glm/glm.hpp>
#include <vector>

#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/test_input.h"
#include "minigames/dresscode/dress_code_mini_game_manager.h"
#include "minigames/erasethefears/erase_the_fears_mini_game_manager.h"
#include "minigames/hypnosis/hypnosis_mini_game_manager.h"
#include "minigames/matchin3d/match_in_3d_mini_game_manager.h"
#include "minigames/taponbrain/tap_on_brain_mini_game_manager.h"
#include "tests/modules/inner_games/inner_game_stage.h"

namespace game::testing {

class InnerGamePlayers {
  public:
    // Ticks until `done` holds (at most a minute of frames); false when it never did.
    static bool Until(const std::function<bool()>& done, int limit = 60 * 60) {
        // The condition is asked before each frame and once more for the result. One that turns
        // true is therefore called twice in a row and must still hold the second time; a condition
        // met by the very last frame also counts.
        for (int i = 0; i < limit && !done(); ++i) engine::Runtime::Current().Tick(1, 1.0 / 60.0);
        return done();
    }
    template <class M>
    static M* Running() {
        // Null covers three cases: no current game, a game of another class, and the right game
        // while its object is still inactive.
        M* game = dynamic_cast<M*>(MiniGameSystemManager::CurrentMiniGameManager());
        return game && game->gameObject()->activeInHierarchy() ? game : nullptr;
    }
    // The looks ask this first, because the raw pointers they hold into the game may be used only
    // while it exists.
    static bool Gone(const engine::Ref<MiniGameManager>& game) {
        return !game || !game->gameObject()->activeInHierarchy();
    }
    static void TapThrough(const engine::Camera& camera, glm::vec3 world) {
        // Only x and y make the tap; the depth in z is dropped.
        const glm::vec3 s = camera.WorldToScreenPoint(world);
        engine::TestInput::TapAt({s.x, s.y});
    }

    // Taps once per lit field while the marker is well inside it (or the hand shows the tap).
    static bool PlayTapOnBrain() {
        // The result of the wait is not needed: after a timeout Running gives null again and the
        // player returns false.
        Until([] { return Running<TapOnBrainMiniGameManager>() != nullptr; });
        auto* manager = Running<TapOnBrainMiniGameManager>();
        if (!manager) return false;
        engine::Ref<MiniGameManager> self(manager);
        taponbrain::TapOnBrainManager* game = manager->_tapOnBrainManager.get();
        // The field already tapped. The marker stays near a field for several frames, so the index
        // limits it to one tap: with field 0 lit, -1 lets the tap through and becomes 0, and
        // nothing more is tapped until the index moves on.
        int tapped = -1;
        return Until([&] {
            if (Gone(self)) return true;
            auto* level = game->CurrentLevel();
            const auto* stage = level ? level->CurrentStage() : nullptr;
            taponbrain::InputManager* marker = game->_inputManager.get();
            if (!stage || !marker->gameObject()->activeInHierarchy() || engine::TestInput::pending() > 0)
                return false;
            const bool near = glm::length(marker->transform()->position() -
                                          stage->TapField->transform()->position()) < 0.12f;
            // The hand counts by itself, wherever the marker is.
            const bool hand = game->_handAnimator->gameObject()->activeInHierarchy();
            if ((near || hand) && tapped != level->FieldIndex()) {
                engine::TestInput::Tap(InnerGameStage::PathOf(marker->_inputHandler->gameObject()));
                tapped = level->FieldIndex();
            }
            return false;
        });
    }

    // Holds the finger down while the needle is inside the arc until the arc has moved on.
    static bool PlayHypnosis() {
        Until([] { return Running<HypnosisMiniGameManager>() != nullptr; });
        auto* manager = Running<HypnosisMiniGameManager>();
        auto* root = manager ? manager->MasterController<hypnosis::MasterController>() : nullptr;
        if (!root) return false;
        engine::Ref<MiniGameManager> self(manager);
        hypnosis::HypnosisController* rules = root->_hypnosisController.get();
        hypnosis::CircleUIController* dial = rules->_circleUIController.get();
        bool holding = false;
        int pressedIndex = 0, held = 0;
        return Until([&] {
            if (Gone(self)) return true;
            if (engine::TestInput::pending() > 0) return false;
            if (holding) {
                // Two ways to let go: the dial has moved to another arc, or it is not filling. The
                // second is trusted only from the sixth look after the press, when held reaches 6,
                // so that the filling has time to begin.
                if (dial->Index() != pressedIndex || (++held > 5 && !dial->IsFilling())) {
                    engine::TestInput::Release(0);
                    holding = false;
                }
                return false;
            }
            const auto* arc = dial->CurrentInfo();
            const float angle = dial->NeedleAngle();
            // Keeps 4 clear of both ends, so the needle is still inside when the press arrives: an
            // arc from 30 to 60 is pressed between 34 and 56.
            if (arc && angle > arc->minZ + 4 && angle < arc->maxZ - 4) {
                engine::TestInput::Press(0, *engine::TestInput::ScreenPointOf(InnerGameStage::PathOf(
                                                rules->_playerController->_inputHandler->gameObject())));
                holding = true;
                held = 0;
                // Remembered so that a later look can tell that the arc has changed.
                pressedIndex = dial->Index();
            }
            return false;
        });
    }

    // Taps each forbidden item of the character in front.
    static bool PlayDressCode() {
        Until([] { return Running<DressCodeMiniGameManager>() != nullptr; });
        auto* manager = Running<DressCodeMiniGameManager>();
        if (!manager || !manager->MasterController()) return false;
        engine::Ref<MiniGameManager> self(manager);
        // Found once and kept; the front character is asked for anew at each look, since it
        // changes as the queue moves.
        auto* queue = manager->MasterController()->GetComponentInChildren<dresscode::CharacterManager>();
        return Until([&] {
            if (Gone(self)) return true;
            dresscode::DressCodeCharacter* front = queue->FrontCharacter();
            if (!front || engine::TestInput::pending() > 0) return false;
            // Taps the first item that is active and has its collider enabled, then stops; the
            // others wait for later looks.
            for (const auto& item : front->ForbiddenItems())
                if (item->isActive && item->GetComponent<engine::BoxCollider>()->enabled()) {
                    TapThrough(*manager->MiniGameCamera(), item->transform()->position());
                    break;
                }
            return false;
        });
    }

    // Taps the objects pair by pair (the guided pair first in the tutorial).
    static bool PlayMatchIn3D() {
        Until([] { return Running<MatchIn3DMiniGameManager>() != nullptr; });
        auto* manager = Running<MatchIn3DMiniGameManager>();
        auto* root = manager ? manager->MasterController<matchin3d::MasterController>() : nullptr;
        if (!root) return false;
        engine::Ref<MiniGameManager> self(manager);
        matchin3d::MatchMaster* master = root->Master();
        return Until([&] {
            if (Gone(self)) return true;
            if (engine::TestInput::pending() > 0 || master->Finished()) return false;
            // Rebuilt at each look from what is still unpaired, in order of pairID. Six objects
            // give the ids 0, 0, 1, 1, 2, 2; once pair 0 is matched, pair 1 comes to the front.
            std::vector<matchin3d::Matchable*> order;
            for (int pair = 0; pair < static_cast<int>(master->_matchables.size()) / 2; ++pair)
                for (const auto& m : master->_matchables)
                    if (m->pairID == pair && !m->IsPaired()) order.push_back(m.get());
            if (order.empty() || !order.front()->gameObject()->activeInHierarchy()) return false;
            // The first tap of a pair goes to the front object. When that has become the current
            // pick, tapping it again would not reach its partner, so the next in order is taken.
            matchin3d::Matchable* target =
                order.front() == master->CurrentMatchable() && order.size() > 1 ? order[1] : order.front();
            TapThrough(*manager->MiniGameCamera(), target->transform()->position());
            return false;
        });
    }

    // Judges each photo by its warning (wrong on the first photo when `win` is false) and scrubs
    // deleted photos away.
    static bool PlayEraseTheFears(bool win = true) {
        Until([] { return Running<EraseTheFearsMiniGameManager>() != nullptr; });
        auto* manager = Running<EraseTheFearsMiniGameManager>();
        if (!manager) return false;
        engine::Ref<MiniGameManager> self(manager);
        erasethefears::EraseTheFearsManager* game = manager->_gameManager.get();
        erasethefears::EraseTheFearsUIManager& ui = *game->_UIManager;
        erasethefears::BrushController& brush = *game->_brushController;
        // The flags make three phases: judging a photo, waiting for the brush after a delete
        // (erasing), and rubbing with the finger down (scrubbing).
        bool misjudge = !win, erasing = false, scrubbing = false;
        engine::ObjectId judged;
        glm::vec2 finger(0);
        float stroke = 60;
        return Until([&] {
            if (Gone(self)) return true;
            erasethefears::EraseTheFearsLevelManager* level = game->CurrentLevel();
            if (!level || engine::TestInput::pending() > 0) return false;
            if (scrubbing) {
                // The brush no longer listening ends the rubbing; the finger must come up before
                // the next photo is judged.
                if (!brush.Listening()) {
                    engine::TestInput::Release(0);
                    scrubbing = false;
                } else {
                    // The sign flips before the move, so the finger swings between two points:
                    // from x 500 with stroke 60 it goes to 440, back to 500, and so on.
                    stroke = -stroke;
                    finger.x += stroke;
                    engine::TestInput::Move(0, finger);
                }
                return false;
            }
            if (erasing) {
                // The press waits for the brush to listen, as the delete button was tapped in an
                // earlier look.
                if (!brush.Listening()) return false;
                finger = *engine::TestInput::ScreenPointOf(
                    InnerGameStage::PathOf(brush._inputManager->gameObject()));
                engine::TestInput::Press(0, finger);
                scrubbing = true;
                erasing = false;
                return false;
            }
            erasethefears::EraseTheFearsPhoto* photo = level->CurrentPhoto();
            // A photo is judged only when the buttons are in and it has stopped moving, and once
            // only: it can stay current for some frames after its tap.
            if (!photo || !ui.ButtonsIn() || engine::Tween::IsTweening(photo->gameObject()) ||
                photo->GetInstanceID() == judged)
                return false;
            bool phobia = ui._warningSign->activeInHierarchy();
            // Turns round one judgement, then clears itself, so the photos after it are judged
            // rightly.
            if (misjudge) {
                phobia = !phobia;
                misjudge = false;
            }
            engine::TestInput::Tap(InnerGameStage::PathOf(
                (phobia ? ui.DeleteButtonObject() : ui.KeepButtonObject())->gameObject()));
            judged = photo->GetInstanceID();
            // Follows the button tapped, not the warning: a photo deleted by the deliberate
            // mistake is scrubbed too, and one kept by it is not.
            erasing = phobia;
            return false;
        });
    }
};

}  // namespace game::testing
