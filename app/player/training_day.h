#pragma once
// How the scripted player meets the training-day screen between levels: it watches the bars fill and,
// once the next button is open, now and then (as the seed says) taps it after looking at the screen a
// moment; otherwise it lets the button's own countdown close the screen.
#include <vector>

#include "app/player/strategy.h"
#include "engine/core/object.h"

namespace game {
class LevelEndWithAnimation;
}

namespace therapist {

class TrainingDayPlayer {
  public:
    // Once a frame, whatever else is on screen.
    void Play(PlayerContext& context);

  private:
    game::LevelEndWithAnimation* OpenScreen();

    std::vector<engine::Ref<game::LevelEndWithAnimation>> _hosts;
    bool _met = false;   // the open screen's button has been seen open
    int _tapAfter = -1;  // frames from then until the tap; -1: the countdown closes it
    int _framesOpen = 0;
};

}  // namespace therapist
