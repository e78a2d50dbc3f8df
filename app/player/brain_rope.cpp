// Plays the rope game as a person would: puts a finger on a loose rope end, drags it into the socket
// that matches it, lets go once it has snapped in, and goes on with the next end.
#include <optional>

#include "app/player/steering_finger.h"
#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "minigames/brainrope/brain_rope_mini_game_manager.h"

namespace therapist {
namespace {

using game::brainrope::SinapsController;
using game::brainrope::SinapSnapArea;

class BrainRopeStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* game = dynamic_cast<game::BrainRopeMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        game::brainrope::MasterController* root = game ? game->Root() : nullptr;
        engine::Camera* camera = game ? game->MiniGameCamera() : nullptr;
        if (!root || !camera || engine::TestInput::pending() > 0) return;
        // A person looks at the brain a moment before reaching for an end.
        if (++_looking < kLookFrames) return;
        SinapsController* held = _held.get();
        if (held && held->SnapCondition()) {
            _finger.Lift();
            _held = nullptr;
            return;
        }
        if (!held) {
            for (SinapsController* sinaps : root->GetComponentsInChildren<SinapsController>()) {
                if (sinaps->SnapCondition() || !SocketOf(*root, sinaps->id) || !sinaps->_movingObject)
                    continue;
                const glm::vec3 end = camera->WorldToScreenPoint(sinaps->_movingObject->position());
                _finger = SteeringFinger({end.x, end.y});
                _held = sinaps;
                held = sinaps;
                break;
            }
            if (!held) return;
        }
        if (_finger.down() && !held->IsGrabbed()) {
            _finger.Lift();  // the finger missed the end: reach for it again
            _held = nullptr;
            return;
        }
        const SinapSnapArea* socket = SocketOf(*root, held->id);
        if (!socket) return;
        const glm::vec3 offset = socket->transform()->position() - held->Target();
        _finger.Steer(glm::vec2(offset) / held->_stepSize);
    }

  private:
    static const SinapSnapArea* SocketOf(const game::brainrope::MasterController& root, int id) {
        for (const SinapSnapArea* socket : root.GetComponentsInChildren<SinapSnapArea>())
            if (socket->requestedID == id) return socket;
        return nullptr;
    }

    static constexpr int kLookFrames = 30;

    SteeringFinger _finger;
    engine::Ref<SinapsController> _held;
    int _looking = 0;
};

const StrategyRegistrar registrar("BrainRopeMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new BrainRopeStrategy); });

}  // namespace
}  // namespace therapist
