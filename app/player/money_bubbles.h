#pragma once
// The money bubbles that float over a game, which no micro-game opens, met as a person meets them:
// one is tapped only where it shows, clear of buttons and of the other bubble.
#include <array>
#include <string>

#include "app/player/strategy.h"
#include "engine/core/gameobject.h"
#include "engine/core/object.h"
#include "engine/core/subscription_set.h"

namespace therapist {

// Sometimes, as the seed says, taps a money bubble that floats on screen, once per opening, and says
// what it paid.
class MoneyBubblePlayer {
  public:
    MoneyBubblePlayer();
    void Play(PlayerContext& context);

  private:
    struct Bubble {
        engine::Ref<engine::GameObject> visual;  // a fresh one each time its overlay opens
        int tapAfter = -1;                       // frames of floating before the tap; -1: left alone
        int frames = 0;
        int waiting = -1;    // frames since the tap while its pay is awaited; -1: none awaited
        std::string origin;  // of the tapped bubble's video
    };
    void Report(Bubble& bubble, const char* name, const char* pays);

    std::array<Bubble, 2> _bubbles;  // primary, secondary
    Transcript* _transcript = nullptr;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace therapist
