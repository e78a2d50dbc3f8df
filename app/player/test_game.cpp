// Plays the test mini-game as a person trying it would: a tap on the screen, then one stage reported
// by the game itself; the game finishes on its own.
#include <glm/glm.hpp>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/test_input.h"
#include "minigames/test/test_mini_game_manager.h"

namespace therapist {
namespace {

class TestGameStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext&) override {
        if (_played) return;
        _played = true;
        engine::TestInput::TapAt({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        if (auto* test = dynamic_cast<game::TestMiniGameManager*>(
                game::MiniGameSystemManager::CurrentMiniGameManager()))
            test->CompleteStage(true);
    }

  private:
    bool _played = false;
};

const StrategyRegistrar registrar("TestMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new TestGameStrategy); });

}  // namespace
}  // namespace therapist
