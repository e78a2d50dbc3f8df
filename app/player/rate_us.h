#pragma once
// How the scripted player meets the rate-us prompt: once its buttons answer it reads it a moment, then,
// as the seed decides, taps the rate button or the no-thanks button, once per showing, and the
// transcript says which.
#include "app/player/strategy.h"

namespace therapist {

class RateUsPlayer {
  public:
    // Once a frame; true while the prompt is on screen, when nothing under it is played.
    bool Play(PlayerContext& context);

  private:
    int _framesShown = 0;
    bool _answered = false;
};

}  // namespace therapist
