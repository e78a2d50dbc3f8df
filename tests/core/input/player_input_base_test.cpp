/*
 * Sends queued touches to input controllers and compares the gestures they report. A table of
 * finger sequences covers which finger is followed, when another takes over and what counts as a
 * release. The tests after it cover the target of a drag, deactivation, the first touch and the
 * pointer entering and leaving. A controller gets one tick after its first activation, because it
 * listens only from then on.
 */
#include "core/input/player_input_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/easy_input_manager.h"
#include "core/input/generic_input_handler.h"
#include "tests/core/input/input_test_support.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Writes every gesture it is told about.
class RecordingInput : public PlayerInputBase {
  public:
    // Read once, during activation, so it has to be set before the controller is activated.
    bool multiTouch = false;
    Lines gestures;

  protected:
    void Note(const char* what, int finger) {
        gestures.push_back(std::string(what) + " " + std::to_string(finger));
    }
    // Called for a finger that is down but not the one followed. Its drags are noted as "other",
    // apart from "drag".
    void OnMultitouchOtherFingersDragged(const engine::PointerEventData& d) override {
        Note("other", d.pointerId);
    }
    void OnObjectDragged(const engine::PointerEventData& d) override { Note("drag", d.pointerId); }
    void OnObjectSelected(const engine::PointerEventData& d) override { Note("select", d.pointerId); }
    void OnObjectReleased(const engine::PointerEventData& d) override { Note("release", d.pointerId); }
    // Receives the event of the finger that lifted and the id of its successor, noted as "change
    // 0->1".
    void OnFingerChanged(const engine::PointerEventData& old, int next) override {
        gestures.push_back("change " + std::to_string(old.pointerId) + "->" + std::to_string(next));
    }
    void InitOnActivate() override { MultiTouchSupport = multiTouch; }
};

class PlayerInputTest : public testing::TouchFixture {
  protected:
    static constexpr glm::vec2 kCentre{500, 400};

    void SetUp() override {
        TouchFixture::SetUp();
        // Covers 200 to 800 across and 100 to 700 up, so every spot used by the finger sequences
        // lies inside it, dragged or not.
        area = TouchArea("Area", kCentre, {600, 600});
    }
    // Works for any controller with a public `multiTouch` member, which is set before activation
    // because that is when it is read.
    template <class T>
    T* Activated(bool multiTouch = false) {
        T* input = area->AddComponent<T>();
        input->multiTouch = multiTouch;
        input->ActivateController();
        Tick();  // it listens from its first frame
        return input;
    }
    // Each finger presses a little apart from the others and drags by 50 pixels.
    static glm::vec2 Spot(int finger) { return kCentre + glm::vec2(finger * 40 - 80, 0); }
    engine::GameObject* area = nullptr;
};

enum class Act { Press, Drag, Release };
struct Step {
    Act act;
    int finger;
};
// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only.
struct FingerCase {
    const char* name;
    bool multiTouch;
    std::vector<Step> steps;
    Lines gestures;
};

class FingerSequenceTest : public PlayerInputTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(FingerSequenceTest, TheFollowedFingerIsHandedOverAsTheSequenceDemands) {
    const FingerCase& c = GetParam();
    auto* input = Activated<RecordingInput>(c.multiTouch);
    for (const Step& step : c.steps) {
        switch (step.act) {
            case Act::Press:
                engine::TestInput::Press(step.finger, Spot(step.finger));
                break;
            case Act::Drag:
                engine::TestInput::Move(step.finger, Spot(step.finger) + glm::vec2(0, 50));
                break;
            case Act::Release:
                engine::TestInput::Release(step.finger);
                break;
        }
        // Each step is handled completely before the next is queued, so the order of the gestures
        // depends on the sequence alone.
        RunInput();
    }
    EXPECT_EQ(input->gestures, c.gestures);
    // Holds only for sequences that release every finger they press, which new rows must do as
    // well.
    EXPECT_EQ(input->TouchingPointerId(), PlayerInputBase::kNoFinger) << "every finger has lifted";
    EXPECT_TRUE(input->FingersDown().empty());
}

constexpr Act P = Act::Press, D = Act::Drag, R = Act::Release;

// With single touch, a finger that came second is not taken up later: in the second row finger 1
// is still down when finger 0 lifts, yet finger 2, pressed afterwards, is the next one selected.
// With multi-touch the earliest finger still down takes over, and that is a change, not a release.
// In the fifth row finger 1 follows finger 0, so finger 2 lifting goes unreported. A release is
// noted only when the followed finger lifts and no other can take over.
INSTANTIATE_TEST_SUITE_P(Sequences, FingerSequenceTest,
                         ::testing::Values(FingerCase{"SingleTouchIgnoresASecondFingerEntirely",
                                                      false,
                                                      {{P, 0}, {P, 1}, {D, 1}, {D, 0}, {R, 1}, {R, 0}},
                                                      {"select 0", "drag 0", "release 0"}},
                                           FingerCase{"SingleTouchTakesANewFingerOnceTheFirstHasLifted",
                                                      false,
                                                      {{P, 0}, {P, 1}, {R, 0}, {P, 2}, {R, 1}, {R, 2}},
                                                      {"select 0", "release 0", "select 2", "release 2"}},
                                           FingerCase{"MultiTouchHandsOverWithoutARelease",
                                                      true,
                                                      {{P, 0}, {P, 1}, {R, 0}, {D, 1}, {R, 1}},
                                                      {"select 0", "change 0->1", "drag 1", "release 1"}},
                                           FingerCase{"MultiTouchReportsOtherFingersDragsApart",
                                                      true,
                                                      {{P, 0}, {P, 1}, {D, 1}, {D, 0}, {R, 1}, {R, 0}},
                                                      {"select 0", "other 1", "drag 0", "release 0"}},
                                           FingerCase{
                                               "MultiTouchHandsOverToTheEarliestFingerStillDown",
                                               true,
                                               {{P, 0}, {P, 1}, {P, 2}, {R, 0}, {R, 2}, {D, 1}, {R, 1}},
                                               {"select 0", "change 0->1", "drag 1", "release 1"}},
                                           FingerCase{"MultiTouchOtherFingerLiftingFirstOnlyLeavesTheList",
                                                      true,
                                                      {{P, 0}, {P, 1}, {R, 1}, {R, 0}},
                                                      {"select 0", "release 0"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerInputTest, ADragGoesToTheObjectThatWasPressedWhereverTheFingerIs) {
    auto* left = TouchArea("Left", {200, 400}, {200, 200})->AddComponent<InputEventHandler>();
    auto* right = TouchArea("Right", {800, 400}, {200, 200})->AddComponent<InputEventHandler>();
    Lines heard;
    auto listen = [&](InputEventHandler* h, const std::string& name) {
        // The name is copied into each listener, as the string passed to `listen` is gone once
        // that call returns, while the list outlives the touches.
        h->PointerDowned.Subscribe(
            [&heard, name](const engine::PointerEventData&) { heard.push_back(name + " down"); });
        h->PointerDragged.Subscribe(
            [&heard, name](const engine::PointerEventData&) { heard.push_back(name + " drag"); });
        h->PointerUpped.Subscribe([&heard, name](const engine::PointerEventData& d) {
            // The cast drops the decimals, so the text reads "800".
            heard.push_back(name + " up at " + std::to_string(static_cast<int>(d.position.x)));
        });
    };
    listen(left, "left");
    listen(right, "right");

    // Starts on the left object and ends in the middle of the right one in three moves. The right
    // one hears nothing, and the left one gets the release with the position where the finger
    // lifted.
    engine::TestInput::Drag({200, 400}, {800, 400}, 3);
    RunInput();

    EXPECT_EQ(heard, (Lines{"left down", "left drag", "left drag", "left drag", "left up at 800"}));
}

TEST_F(PlayerInputTest, ADeactivatedControllerHearsNothingUntilActivatedAgain) {
    auto* input = Activated<GenericInputHandler>();
    int selects = 0;
    input->OnSelect.Subscribe([&](const engine::PointerEventData&) { ++selects; });

    // The subscription stays in place, so the count of 0 shows that the controller itself is
    // silent.
    input->DeactivateController();
    engine::TestInput::TapAt(kCentre);
    RunInput();
    EXPECT_EQ(selects, 0);

    input->ActivateController();
    engine::TestInput::TapAt(kCentre);
    RunInput();
    EXPECT_EQ(selects, 1);
}

TEST_F(PlayerInputTest, TheGenericHandlerReportsTouchingAndAFirstTouchOnlyOnceAfterAsking) {
    auto* input = Activated<GenericInputHandler>();
    int firstTouches = 0;
    input->OnFirstTouch.Subscribe([&] { ++firstTouches; });
    Lines heard;
    input->OnRelease.Subscribe([&](const engine::PointerEventData&) { heard.push_back("release"); });

    engine::TestInput::Press(0, kCentre);
    RunInput();
    EXPECT_TRUE(input->IsFingerTouching());
    EXPECT_EQ(firstTouches, 0) << "not asked for yet";
    engine::TestInput::Release(0);
    RunInput();
    EXPECT_FALSE(input->IsFingerTouching());

    // Arms the report for one touch: of the three taps that follow, only the first sets it off.
    input->RegisterFirstTouch();
    for (int tap = 0; tap < 3; ++tap) engine::TestInput::TapAt(kCentre);
    RunInput();
    EXPECT_EQ(firstTouches, 1);
    // One release from the press above and three from the taps: asking for the first touch does
    // not affect ordinary releases.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(PlayerInputTest, TheEasyManagerFollowsSeveralFingersAndThePointerEnteringAndLeaving) {
    auto* input = area->AddComponent<EasyInputManager>();
    input->ActivateController();
    Tick();
    // The manager must have set up the extended handler, not just the basic one.
    EXPECT_NE(dynamic_cast<ExtendedInputEventHandler*>(input->EventHandler()), nullptr);
    Lines heard;
    input->Entered.Subscribe([&](const engine::PointerEventData&) { heard.push_back("enter"); });
    input->Exited.Subscribe([&](const engine::PointerEventData&) { heard.push_back("exit"); });
    input->Released.Subscribe([&](const engine::PointerEventData& d) {
        heard.push_back("release " + std::to_string(d.pointerId));
    });

    // Each finger enters as it is pressed. Lifting finger 0 makes it exit but is no release, since
    // finger 1 takes over. Finger 1 then leaves the area, which ends at 800 across and 100 at the
    // bottom, by moving to (950, 50), and its lift is still reported although it happens outside.
    engine::TestInput::Press(0, kCentre);
    engine::TestInput::Press(1, kCentre + glm::vec2(50, 0));
    RunInput();
    engine::TestInput::Release(0);
    RunInput();
    engine::TestInput::Move(1, {950, 50});
    RunInput();
    engine::TestInput::Release(1);
    RunInput();

    // Nothing in the test turned this on, so the manager has done so itself.
    EXPECT_TRUE(input->MultiTouchSupport);
    EXPECT_EQ(heard, (Lines{"enter", "enter", "exit", "exit", "release 1"}));
}

}  // namespace
}  // namespace game
