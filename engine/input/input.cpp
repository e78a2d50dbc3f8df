/*
 * Applies queued touch and text events to one shared InputState, which the static Input and
 * InputQueue functions reach through State(). Pushing only appends to the queue; a hook on the
 * input phase then ages the existing touches and takes events from the front until the queue is
 * empty or a finger would change twice. Events that changed something go on to the applied
 * listeners, after the touch list has been updated.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

// Text belongs to no finger, so it is exempt from the limit of one change per finger and frame.
bool IsPointerEvent(InputEventKind kind) {
    return kind != InputEventKind::Text;
}

std::string Describe(const InputEvent& e) {
    return "finger " + std::to_string(e.pointerId);
}

class InputState {
  public:
    InputState() {
        // The hook captures this, so the state must stay at its address for as long as the hook
        // can run.
        Runtime::Current().AddHook(Phase::Input, [this] { RunFrame(); });
    }

    std::vector<Touch> touches;
    std::deque<InputEvent> queue;
    Event<const InputEvent&> applied;

  private:
    // With press 1, move 1, press 2 queued, the first frame applies only press 1. Move 1 stops the
    // loop, and press 2 waits behind it although finger 2 is unchanged; both are applied in the
    // next frame.
    void RunFrame() {
        StartFrame();
        std::vector<int> changed;
        while (!queue.empty()) {
            const InputEvent& next = queue.front();
            if (IsPointerEvent(next.kind) &&
                std::find(changed.begin(), changed.end(), next.pointerId) != changed.end())
                break;
            // Taken out before the pop, which destroys the queue's front element and would leave a
            // reference to it dangling.
            InputEvent event = std::move(queue.front());
            queue.pop_front();
            // Noted before the event is applied, so even a rejected press or a move to the same
            // position uses up the finger's turn for this frame.
            if (IsPointerEvent(event.kind)) changed.push_back(event.pointerId);
            if (Apply(event)) applied.Raise(event);
        }
    }

    // Fingers lifted last frame leave; the others hold still until an event moves them.
    void StartFrame() {
        // Must run before the phases are reset below: a lifted finger set to Stationary would no
        // longer match and would stay in the list.
        std::erase_if(touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (Touch& t : touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = glm::vec2(0);
        }
    }

    // The pointer goes into the touches vector, so it is good only until a touch is added or
    // erased.
    Touch* Find(int id) {
        auto it =
            std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        return it == touches.end() ? nullptr : &*it;
    }

    // Whether the event changed the touch state (and so is passed on).
    bool Apply(InputEvent& event) {
        switch (event.kind) {
            case InputEventKind::Press:
                return ApplyPress(event);
            case InputEventKind::Move:
                return ApplyMove(event);
            case InputEventKind::Release:
            case InputEventKind::Cancel:
                return ApplyRelease(event);
            case InputEventKind::Text:
                return !event.text.empty();
        }
        return false;
    }

    bool ApplyPress(const InputEvent& e) {
        if (Find(e.pointerId)) {
            Debug::LogError("Input: press of " + Describe(e) + ", which is already down; ignored");
            return false;
        }
        // A touch that ended in this frame stays listed until the next StartFrame, so it still
        // counts as another finger here.
        if (!Application::multiTouchEnabled() && !touches.empty()) {
            ignored_.push_back(e.pointerId);
            return false;
        }
        // The finger is accepted now, so an older ignored entry must go; otherwise later stray
        // events for it would pass without an error.
        std::erase(ignored_, e.pointerId);
        touches.push_back(Touch{e.pointerId, e.position, glm::vec2(0), TouchPhase::Began});
        return true;
    }

    bool ApplyMove(const InputEvent& e) {
        Touch* t = Find(e.pointerId);
        if (!t) {
            if (!IsIgnored(e.pointerId))
                Debug::LogError("Input: move of " + Describe(e) + ", which is not down; ignored");
            return false;
        }
        // An unchanged position leaves the phase as it is and raises nothing.
        if (e.position == t->position) return false;
        t->deltaPosition = e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
        return true;
    }

    bool ApplyRelease(const InputEvent& e) {
        Touch* t = Find(e.pointerId);
        if (!t) {
            if (IsIgnored(e.pointerId)) {
                std::erase(ignored_, e.pointerId);
            } else {
                Debug::LogError("Input: release of " + Describe(e) + ", which is not down; ignored");
            }
            return false;
        }
        // A release may carry a last movement: a finger at (10, 10) lifted at (14, 10) ends with a
        // delta of (4, 0).
        t->deltaPosition = e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == InputEventKind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        return true;
    }

    bool IsIgnored(int id) const { return std::find(ignored_.begin(), ignored_.end(), id) != ignored_.end(); }

    std::vector<int> ignored_;  // fingers dropped because multi-touch is off
};

InputState& State() {
    return StaticState<InputState>();
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(static_cast<int>(touches.size()) - 1));
        return {};
    }
    // Returned by value, so the caller's copy keeps this frame's phase when the list changes.
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

void InputQueue::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

void InputQueue::Press(int pointerId, glm::vec2 position) {
    Push({InputEventKind::Press, pointerId, position, {}});
}
void InputQueue::Move(int pointerId, glm::vec2 position) {
    Push({InputEventKind::Move, pointerId, position, {}});
}
void InputQueue::Release(int pointerId, glm::vec2 position) {
    Push({InputEventKind::Release, pointerId, position, {}});
}
void InputQueue::Cancel(int pointerId, glm::vec2 position) {
    Push({InputEventKind::Cancel, pointerId, position, {}});
}
void InputQueue::Type(std::string text) {
    Push({InputEventKind::Text, 0, glm::vec2(0), std::move(text)});
}

std::size_t InputQueue::pending() {
    return State().queue.size();
}

Event<const InputEvent&>& InputQueue::applied() {
    return State().applied;
}

}  // namespace engine
