/*
 * Checks the way of a touch event from InputQueue to Input. Press, Move and Release only queue an
 * event; the next tick applies it and updates the touch list, where a phase such as Began holds
 * for one frame. Events that take effect are also announced through InputQueue::applied, which the
 * fixture notes as "kind:finger" strings, so a test can tell an applied event from a dropped one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class InputTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        // The two-finger tests depend on this; the test of a single allowed finger turns it off
        // again.
        runtime().application().multiTouchEnabled = true;
        InputQueue::applied().Subscribe([this](const InputEvent& e) {
            // The kind is written as its number: in the expectations below, 0 is a press and 2 a
            // release.
            applied.push_back(std::to_string(static_cast<int>(e.kind)) + ":" + std::to_string(e.pointerId));
        });
    }
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches()) out.push_back(t.phase);
        return out;
    }
    std::vector<std::string> applied;
};

TEST_F(InputTest, EventsApplyAtTheNextInputPhaseAndPhasesLastOneFrame) {
    InputQueue::Press(7, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing applies before the frame";
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputQueue::Move(7, {15, 20});
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    InputQueue::Release(7, {15, 20});
    Tick();
    // A lifted finger stays listed for the frame it ends in and is gone one tick later.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Tick();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AFingerChangesOnceAFrameAndLaterEventsKeepTheirOrder) {
    InputQueue::Press(1, {0, 0});
    InputQueue::Release(1, {0, 0});  // waits: finger 1 already changed this frame
    InputQueue::Press(2, {5, 5});    // behind it, so it waits too
    Tick();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
    Tick();
    // Both waiting events fit into this one frame because they belong to different fingers.
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Began}));
    EXPECT_EQ(applied, (std::vector<std::string>{"0:1", "2:1", "0:2"}));
    EXPECT_EQ(InputQueue::pending(), 0u);
}

TEST_F(InputTest, NewestTouchIsLastAndLiftingAnOlderFingerKeepsIt) {
    InputQueue::Press(1, {0, 0});
    InputQueue::Press(2, {50, 50});
    Tick();
    InputQueue::Release(1, {0, 0});
    Tick();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 1 still holds index 0 while its phase is Ended, so finger 2 stays at index 1 in this
    // frame.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredWithItsMovesAndRelease) {
    runtime().application().multiTouchEnabled = false;
    InputQueue::Press(1, {0, 0});
    InputQueue::Press(2, {50, 50});
    Tick();
    InputQueue::Move(2, {60, 60});
    InputQueue::Release(2, {60, 60});
    Tick(2);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(applied, (std::vector<std::string>{"0:1"}));
    // The ignored finger's move and release must be dropped silently, unlike those of a finger
    // that was never pressed, which log an error.
    EXPECT_EQ(log().Count(LogType::Error), 0u);
}

TEST_F(InputTest, InvalidEventsAreLoggedAndChangeNothing) {
    struct Case {
        const char* what;
        InputEventKind kind;
    };
    for (const Case& c : {Case{"move", InputEventKind::Move}, Case{"release", InputEventKind::Release}}) {
        log().Clear();
        InputQueue::Push({c.kind, 9, {1, 1}, {}});
        Tick();
        EXPECT_TRUE(log().Contains(LogType::Error, std::string(c.what) + " of finger 9")) << c.what;
    }
    InputQueue::Press(9, {0, 0});
    Tick();
    InputQueue::Press(9, {0, 0});
    Tick();
    EXPECT_TRUE(log().Contains(LogType::Error, "already down"));
    EXPECT_EQ(Input::touchCount(), 1);
    // An index out of range logs an error and returns a touch with finger id 0, so that id alone
    // does not prove that a touch exists.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_TRUE(log().Contains(LogType::Error, "GetTouch: index 5"));
}

TEST_F(InputTest, AMoveThatDoesNotMoveIsNotPassedOn) {
    InputQueue::Press(1, {3, 3});
    Tick();
    InputQueue::Move(1, {3, 3});
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The single entry is the press; the move to the same spot was taken from the queue but not
    // announced.
    EXPECT_EQ(applied.size(), 1u);
}

}  // namespace
}  // namespace engine
