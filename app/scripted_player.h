#pragma once
// The scripted player: each frame, the strategy of the running mini-game (made anew whenever another
// game starts) gets its turn to look at the screen and act through the input queue.
#include <cstdint>
#include <memory>
#include <random>

#include "app/player/strategy.h"

namespace game {
class MiniGameManager;
}

namespace therapist {

class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(std::uint64_t seed) : _random(seed) {}
    void PlayFrame();

  private:
    std::mt19937_64 _random;
    Transcript _transcript;
    game::MiniGameManager* _game = nullptr;
    std::unique_ptr<GameStrategy> _strategy;
};

}  // namespace therapist
