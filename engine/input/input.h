#pragma once
// Touch input: the per-frame touch state that a few readers poll (`Input`), and the queue through
// which the device front end and tests feed pointer and text events (`InputQueue`). Queued events
// are applied at the next frame's input phase, so real and injected touches take the same path.
//
// Timing: a touch appears with phase Began in the frame its press is applied, is Moved in a frame
// that moved it and Stationary otherwise, and is Ended (or Canceled) in the frame its release is
// applied; it is gone in the frame after. Each finger changes at most once per frame: an event for
// a finger that already changed this frame, and every event queued behind it, waits for the next
// frame, so a poller never misses a phase and the order of events is kept.
//
// With `Application::multiTouchEnabled()` off, a press while another finger is down is ignored,
// and so are that finger's later moves and its release.
#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0};  // movement applied this frame
    TouchPhase phase = TouchPhase::Began;
};

// Game-facing touch state of the current frame, in the order the fingers went down.
struct Input {
    static int touchCount();
    // An index outside 0..touchCount-1 is logged and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
};

enum class InputEventKind { Press, Move, Release, Cancel, Text };

struct InputEvent {
    InputEventKind kind = InputEventKind::Press;
    int pointerId = 0;
    glm::vec2 position{0};
    std::string text;  // Text events only: what the keyboard typed
};

class InputQueue {
  public:
    static void Push(InputEvent event);
    static void Press(int pointerId, glm::vec2 position);
    static void Move(int pointerId, glm::vec2 position);
    static void Release(int pointerId, glm::vec2 position);
    static void Cancel(int pointerId, glm::vec2 position);
    static void Type(std::string text);
    // Events still waiting for an input phase.
    static std::size_t pending();
    // Raised for every event as it is applied to the touch state (a move that does not move the
    // finger, and ignored or invalid events, are not raised). The UI event system listens here.
    static Event<const InputEvent&>& applied();
};

}  // namespace engine
