#pragma once
// The scripted player: each frame, the strategy of the running mini-game (made anew whenever another
// game starts) gets its turn to look at the screen and act through the input queue. Like a person
// it waits for the level to start (its "GD_LevelStart" sent, after any interstitial) and acts from
// the frame after.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "app/player/strategy.h"
#include "engine/core/subscription_set.h"

namespace game {
class MiniGameManager;
}

namespace therapist {

class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(std::uint64_t seed);
    void PlayFrame();

  private:
    std::size_t _levelStartsAtLoad = 0;  // level starts sent when the running level was loaded
    int _framesSinceLevelStart = -1;     // -1 until the running level has started
    std::mt19937_64 _random;
    Transcript _transcript;
    game::MiniGameManager* _game = nullptr;
    std::unique_ptr<GameStrategy> _strategy;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace therapist
