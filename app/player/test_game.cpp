// Plays the test mini-game as a person trying it would: one tap on the screen, which the game counts
// as a stage; the game finishes on its own.
#include <glm/glm.hpp>

#include "app/player/strategy.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/test_input.h"

namespace therapist {
namespace {

class TestGameStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        auto* current = game::MiniGameSystemManager::CurrentMiniGameManager();
        if (_played || !current || !current->gameObject()->activeInHierarchy()) return;
        _played = true;
        engine::TestInput::TapAt({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    }

  private:
    bool _played = false;
};

const StrategyRegistrar registrar("TestMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new TestGameStrategy); });

}  // namespace
}  // namespace therapist
