// Plays the tap-on-brain game as a person would: watches the marker and the lit field and taps the
// screen once the marker is well inside the field, or as soon as the tutorial hand shows the tap.
#include <glm/glm.hpp>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/test_input.h"
#include "minigames/taponbrain/tap_on_brain_mini_game_manager.h"

namespace therapist {
namespace {

using game::taponbrain::TapOnBrainLevelManager;

class TapOnBrainStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* manager = dynamic_cast<game::TapOnBrainMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        game::taponbrain::TapOnBrainManager* tapGame = manager ? manager->_tapOnBrainManager.get() : nullptr;
        TapOnBrainLevelManager* level = tapGame ? tapGame->CurrentLevel() : nullptr;
        game::taponbrain::InputManager* marker = tapGame ? tapGame->_inputManager.get() : nullptr;
        if (!level || !marker || !marker->gameObject()->activeInHierarchy() ||
            engine::TestInput::pending() > 0)
            return;
        const game::taponbrain::StageSettings* stage = level->CurrentStage();
        engine::GameObject* field = stage ? stage->TapField.get() : nullptr;
        if (!field || !field->activeInHierarchy()) return;
        // One tap per field: the field the player tapped last is done once the next one lights.
        if (level->FieldIndex() == _tappedField) return;
        const engine::Animator* hand = tapGame->_handAnimator.get();
        const bool handShown = hand && hand->gameObject()->activeInHierarchy();
        const float distance = glm::length(marker->transform()->position() - field->transform()->position());
        constexpr float kWellInside = 0.12f;
        if (distance > kWellInside && !handShown) return;
        engine::GameObject* surface = marker->_inputHandler ? marker->_inputHandler->gameObject() : nullptr;
        if (!surface) return;
        engine::TestInput::Tap(PathOf(surface));
        _tappedField = level->FieldIndex();
    }

  private:
    int _tappedField = -1;
};

const StrategyRegistrar registrar("TapOnBrainMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new TapOnBrainStrategy); });

}  // namespace
}  // namespace therapist
