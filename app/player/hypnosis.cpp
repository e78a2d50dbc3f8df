// Plays the hypnosis game as a person would: watches the needle, puts a finger down once it is well
// inside the green arc and keeps it there until the arc has filled and moved on.
#include <glm/glm.hpp>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/test_input.h"
#include "minigames/hypnosis/hypnosis_mini_game_manager.h"

namespace therapist {
namespace {

class HypnosisStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager = dynamic_cast<game::HypnosisMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        auto* root = manager ? manager->MasterController<game::hypnosis::MasterController>() : nullptr;
        game::hypnosis::HypnosisController* rules = root ? root->_hypnosisController.get() : nullptr;
        game::hypnosis::CircleUIController* dial = rules ? rules->_circleUIController.get() : nullptr;
        game::hypnosis::PlayerController* player = rules ? rules->_playerController.get() : nullptr;
        if (!dial || !player || !player->_inputHandler || engine::TestInput::pending() > 0) return;
        if (_holding) {
            ++_held;
            // Done when the arc has moved on, or when the needle did not stop (the touch missed).
            if (dial->Index() != _pressedIndex || (_held > 5 && !dial->IsFilling())) {
                engine::TestInput::Release(0);
                _holding = false;
                _rest = 10;
            }
            return;
        }
        if (_rest > 0) {
            --_rest;
            return;
        }
        const game::hypnosis::GreenCircleInfo* arc = dial->CurrentInfo();
        if (!arc) return;
        const float angle = dial->NeedleAngle();
        constexpr float kMargin = 4;
        if (angle < arc->minZ + kMargin || angle > arc->maxZ - kMargin) return;
        auto point = engine::TestInput::ScreenPointOf(PathOf(player->_inputHandler->gameObject()));
        if (!point) return;
        engine::TestInput::Press(0, *point);
        _holding = true;
        _held = 0;
        _pressedIndex = dial->Index();
    }

  private:
    bool _holding = false;
    int _held = 0;
    int _pressedIndex = 0;
    int _rest = 0;
};

const StrategyRegistrar registrar("HypnosisMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new HypnosisStrategy); });

}  // namespace
}  // namespace therapist
