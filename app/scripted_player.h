#pragma once
// The scripted player: each frame, the strategy of the running mini-game (made anew whenever another
// game starts) gets its turn to look at the screen and act through the input queue. Like a person
// it waits for the level to start (after any interstitial, as the level flow says) and acts from
// the frame after. The micro-games open around the mini-game, some before its level starts, and
// are met from the frame they open. While a second-chance popup asks, the player answers it instead
// of playing the game; otherwise it may tap a money bubble floating over it. The rate-us prompt,
// which opens over whatever is on screen once a level is complete, is answered first. Between levels
// it may tap the training-day screen's next button.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "app/player/money_bubbles.h"
#include "app/player/rate_us.h"
#include "app/player/second_chance.h"
#include "app/player/strategy.h"
#include "app/player/training_day.h"
#include "core/flow/micro_game_manager.h"
#include "engine/core/object.h"
#include "engine/core/subscription_set.h"

namespace game {
class MiniGameManager;
}

namespace therapist {

class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(std::uint64_t seed);
    ~ScriptedPlayer();
    void PlayFrame();

  private:
    int _framesSinceLevelStart = -1;  // -1 until the running level has started
    std::mt19937_64 _random;
    Transcript _transcript;
    game::MiniGameManager* _game = nullptr;
    std::unique_ptr<GameStrategy> _strategy;
    SecondChancePlayer _secondChance;
    MoneyBubblePlayer _moneyBubbles;
    RateUsPlayer _rateUs;
    TrainingDayPlayer _trainingDay;
    // The open micro-games the player is meeting, each with its strategy.
    struct MetMicroGame {
        engine::Ref<game::MicroGameManager> micro;
        std::unique_ptr<MicroGameStrategyBase> strategy;
        engine::SubscriptionToken finished;  // on the micro-game's own event, which goes with it
    };
    std::vector<MetMicroGame> _microGames;
    void PlayMicroGames(PlayerContext& context);
    engine::SubscriptionSet _subscriptions;
};

}  // namespace therapist
