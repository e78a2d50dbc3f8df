// Plays the stomach as a person would: everything inside slides to the bottom, so the player turns
// the stomach until one exit is at the bottom, waits for what lies there to drop into it, then turns
// the other exit down, and so on until every parchment is found. Nothing is left to chance: each half
// turn empties the bottom into an exit.
#include <cmath>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "app/player/steering_finger.h"
#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "minigames/stomach/stomach_mini_game_manager.h"

namespace therapist {
namespace {

using game::stomach::StomachController;

// The exits of the stomach, as a person sees them: the trigger volumes on the exits' layers.
std::vector<engine::Transform*> ExitsOf(const StomachController& stomach) {
    std::vector<engine::Transform*> exits;
    for (engine::Transform* child : stomach.transform()->children()) {
        const int layer = child->gameObject()->layer();
        if (layer == game::stomach::kShortExitLayer || layer == game::stomach::kLongExitLayer)
            exits.push_back(child);
    }
    return exits;
}

// The turn (degrees about the viewing axis) that brings `exit` straight below the stomach's centre.
float TurnToBottom(const StomachController& stomach, const engine::Transform& exit) {
    const glm::vec3 offset = exit.position() - stomach.transform()->position();
    float turn = -90.0f - glm::degrees(std::atan2(offset.y, offset.x));
    turn = std::fmod(turn + 540.0f, 360.0f) - 180.0f;
    return turn;
}

class StomachStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager = dynamic_cast<game::StomachMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        game::stomach::Controller* controller = manager ? manager->Controller() : nullptr;
        StomachController* stomach = controller ? controller->_stomachController.get() : nullptr;
        if (!stomach || engine::TestInput::pending() > 0) return;
        if (!controller->InputShown() || !stomach->IsTurning()) {
            _finger.Lift();  // a parchment is flying to its slot, or the game is over
            _shownFor = 0;
            return;
        }
        // A person reacts to the stomach becoming touchable a moment after it does.
        if (++_shownFor < kReactionFrames) return;
        if (_settling > 0) {
            --_settling;
            return;
        }
        const std::vector<engine::Transform*> exits = ExitsOf(*stomach);
        if (exits.empty()) return;
        if (!_target) {
            // The next exit in turn, brought down the short way round.
            engine::Transform* exit = exits[_next++ % exits.size()];
            _target = stomach->RotationAmount() + TurnToBottom(*stomach, *exit);
        }
        const float left = *_target - stomach->RotationAmount();
        if (std::abs(left) < 0.5f && _finger.down()) {
            _finger.Lift();
            _target.reset();
            _settling = kSettleFrames;
            return;
        }
        _finger.Steer({left / stomach->_stepSize, 0});
    }

  private:
    static constexpr int kSettleFrames = 150;  // what the turn moved comes to rest at the bottom
    static constexpr int kReactionFrames = 20;

    SteeringFinger _finger;
    std::optional<float> _target;
    std::size_t _next = 0;
    int _settling = 0;
    int _shownFor = 0;
};

const StrategyRegistrar registrar("StomachMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new StomachStrategy); });

}  // namespace
}  // namespace therapist
