// Plays the heart puzzle as a person would: holds a finger on the picture and drags the magnifying
// glass onto one hidden point after the other, resting on each until it is collected.
#include "app/player/steering_finger.h"
#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "minigames/heartpuzzle/heart_puzzle_mini_game_manager.h"
#include "minigames/heartpuzzle/magnifier_controller.h"

namespace therapist {
namespace {

class HeartPuzzleStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* game = dynamic_cast<game::HeartPuzzleMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        game::heartpuzzle::MasterController* root = game ? game->Root() : nullptr;
        if (!root || !root->_poiMaster || engine::TestInput::pending() > 0) return;
        auto* glass = root->GetComponentInChildren<game::heartpuzzle::MagnifierController>();
        if (!glass || !glass->AcceptsDrags()) {
            _finger.Lift();  // the glass has left with the last point
            return;
        }
        for (const auto& ref : root->_poiMaster->_pois) {
            const game::heartpuzzle::PointOfInterest* point = ref.get();
            if (!point || point->IsCollected()) continue;
            // The target lives in the space of the glass controller's object.
            const glm::vec3 wanted =
                glass->transform()->InverseTransformPoint(point->transform()->position());
            const glm::vec3 offset = wanted - glass->Target();
            _finger.Steer(glm::vec2(offset) / glass->_stepSize);
            return;
        }
        _finger.Lift();
    }

  private:
    SteeringFinger _finger;
};

const StrategyRegistrar registrar("HeartPuzzleMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new HeartPuzzleStrategy); });

}  // namespace
}  // namespace therapist
