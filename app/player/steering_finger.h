#pragma once
// A finger held on the screen that steers a dragged target, as a thumb does: it presses once, moves
// past the drag threshold, and then each call moves it by the pixels the game's drag rule needs to
// bring the target where the player wants it. The game's clamping is corrected by the next call.
#include <glm/glm.hpp>

#include "engine/ui/test_input.h"

namespace therapist {

class SteeringFinger {
  public:
    explicit SteeringFinger(glm::vec2 start = {540, 960}) : _at(start) {}

    // Moves the held finger by `pixels` (pressing it first when it is up).
    void Steer(glm::vec2 pixels) {
        if (!_down) {
            engine::TestInput::Press(0, _at);
            // The first move has to pass the drag threshold on its own to count as a drag.
            _at += glm::vec2(kPastThreshold, 0);
            engine::TestInput::Move(0, _at);
            _down = true;
            return;
        }
        if (glm::length(pixels) < 0.5f) return;
        _at += pixels;
        engine::TestInput::Move(0, _at);
    }
    void Lift() {
        if (!_down) return;
        engine::TestInput::Release(0);
        _down = false;
    }
    bool down() const { return _down; }
    glm::vec2 at() const { return _at; }

  private:
    static constexpr float kPastThreshold = 12;
    glm::vec2 _at;
    bool _down = false;
};

}  // namespace therapist
