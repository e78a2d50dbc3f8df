/*
 * Builds a joystick from bare objects and moves it with one finger, checking its geometry, its
 * input and the order of its events. The background's radius of 100 pixels is the unit of the
 * input, so a pull of 20 pixels reads as 0.2. Events are noted by name in one list, which tests
 * clear midway to look at the release alone.
 */
#include "core/input/modular_dynamic_joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/input/input_test_support.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// A joystick over the whole 1000 x 800 canvas: background radius 100, action border 60, handle 40.
class JoystickTest : public testing::TouchFixture {
  protected:
    void SetUp() override {
        TouchFixture::SetUp();
        engine::GameObject* root = TouchArea("Joystick", kScreen / 2.0f, kScreen);
        background = Rect("Background", root);
        // With both anchors in the lower left corner of the canvas, the background's anchored
        // position can be compared directly with a touch in screen pixels.
        background->SetAnchorMin({0, 0});
        background->SetAnchorMax({0, 0});
        joystick = root->AddComponent<ModularDynamicJoystick>();
        // The parts and radii are set before the activation below, which sizes the parts from
        // them.
        joystick->background = background;
        joystick->actionBorder = Rect("ActionBorder", background->gameObject());
        joystick->handle = Rect("Handle", background->gameObject());
        joystick->backgroundRadius = 100;
        joystick->actionBorderRadius = 60;
        joystick->handleRadius = 40;
        // Negative on purpose: the joystick is expected to keep 0.1.
        joystick->SetDeadZone(-0.1f);
        for (auto* e : {&joystick->OnFirstLayer, &joystick->OnSecondLayer, &joystick->OnStartLayer,
                        &joystick->FirstSpecialMove, &joystick->SecondSpecialMove, &joystick->TouchStarted,
                        &joystick->TouchEnded, &joystick->OnFirstTouch}) {
            e->Subscribe([this, e] { events.push_back(NameOf(e)); });
        }
        joystick->ActivateController();
        Tick();
    }
    static engine::RectTransform* Rect(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
    }
    // Tells events apart by address. Anything unmatched is called "first touch", so an event added
    // to the subscription list needs a line here too.
    std::string NameOf(const engine::Event<>* e) const {
        if (e == &joystick->OnFirstLayer) return "first layer";
        if (e == &joystick->OnSecondLayer) return "second layer";
        if (e == &joystick->OnStartLayer) return "start layer";
        if (e == &joystick->FirstSpecialMove) return "first move";
        if (e == &joystick->SecondSpecialMove) return "second move";
        if (e == &joystick->TouchStarted) return "touch started";
        if (e == &joystick->TouchEnded) return "touch ended";
        return "first touch";
    }
    // This and the two helpers below run the queue until it is empty, so the joystick has handled
    // the touch when they return.
    void Press(glm::vec2 at) {
        engine::TestInput::Press(0, at);
        RunInput();
    }
    void MoveTo(glm::vec2 at) {
        engine::TestInput::Move(0, at);
        RunInput();
    }
    void Release() {
        engine::TestInput::Release(0);
        RunInput();
    }

    ModularDynamicJoystick* joystick = nullptr;
    engine::RectTransform* background = nullptr;
    Lines events;
};

TEST_F(JoystickTest, PreparesItsPartsWhenActivated) {
    // Each size is a diameter: radii of 100, 60 and 40 give 200, 120 and 80.
    EXPECT_EQ(background->sizeDelta(), glm::vec2(200));
    EXPECT_EQ(joystick->actionBorder->sizeDelta(), glm::vec2(120));
    EXPECT_EQ(joystick->handle->sizeDelta(), glm::vec2(80));
    EXPECT_FLOAT_EQ(joystick->DeadZone(), 0.1f) << "kept as an absolute value";
    EXPECT_FALSE(background->gameObject()->activeSelf()) << "hidden until touched";
}

TEST_F(JoystickTest, TheBackgroundAppearsUnderTheFingerAndTheDeadZoneSwallowsSmallPulls) {
    Press({300, 400});
    EXPECT_TRUE(joystick->IsTouching());
    EXPECT_TRUE(background->gameObject()->activeSelf());
    EXPECT_EQ(background->anchoredPosition(), glm::vec2(300, 400));

    MoveTo({320, 400});
    EXPECT_NEAR(joystick->Input().x, 0.2f, 1e-4);
    // Measured from the press at 300, since the pull before was too short to drag the background:
    // 5 / 100 = 0.05.
    MoveTo({305, 400});
    EXPECT_EQ(joystick->Input(), glm::vec2(0)) << "0.05 of the radius is inside the dead zone of 0.1";
    EXPECT_EQ(joystick->handle->anchoredPosition(), glm::vec2(0));
}

TEST_F(JoystickTest, PullingTwoRadiiGivesAUnitInputAndDragsTheBackgroundOneRadius) {
    Press({300, 400});
    // A pull of 200 pixels is two radii. The input stops at 1, and the one radius left over moves
    // the background from 300 to 400. The handle, 100 to its right, is then back under the finger
    // at 500.
    MoveTo({500, 400});

    EXPECT_NEAR(joystick->Input().x, 1, 1e-4);
    EXPECT_NEAR(joystick->Input().y, 0, 1e-4);
    EXPECT_NEAR(background->anchoredPosition().x, 400, 1e-3) << "beyond the move threshold of 1 it follows";
    EXPECT_NEAR(joystick->handle->anchoredPosition().x, 100, 1e-3);
    EXPECT_EQ(events.back(), "second layer");

    events.clear();
    Release();
    // The release reports the current layer once more, then the special move that belongs to it,
    // then the return to the start layer, and the end of the touch last.
    EXPECT_EQ(events, (Lines{"second layer", "second move", "start layer", "touch ended"}));
    EXPECT_FALSE(joystick->IsTouching());
    EXPECT_EQ(joystick->Input(), glm::vec2(0));
    EXPECT_EQ(joystick->handle->anchoredPosition(), glm::vec2(0));
    EXPECT_FALSE(background->gameObject()->activeSelf());
}

TEST_F(JoystickTest, ASmallPullReleasedInsideTheActionBorderIsTheFirstSpecialMove) {
    Press({500, 400});
    // 30 pixels are within the action border of 60, so the release counts for the first layer.
    MoveTo({530, 400});
    EXPECT_EQ(events.back(), "first layer");
    events.clear();
    Release();
    EXPECT_EQ(events, (Lines{"first layer", "first move", "start layer", "touch ended"}));
}

TEST_F(JoystickTest, TheFirstTouchIsReportedOnceAlsoAfterARefresh) {
    // Comes on top of the activation in set-up. Two touches then start twice but give a single
    // first touch, so refreshing does not double the report.
    joystick->Refresh();
    Press({500, 400});
    Release();
    Press({500, 400});
    Release();
    EXPECT_EQ(std::count(events.begin(), events.end(), "first touch"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "touch started"), 2);
}

struct SnapCase {
    AxisOptions axes;
    glm::vec2 pull;  // in radii
    float horizontal;
    float vertical;
};

// Directions are judged by their angle from straight up. A pull of (0.5, 0.1) is almost sideways,
// so the vertical part drops to 0 and the horizontal one becomes a full 1. In the last two rows
// the pull has both parts, and the axis option removes one of them.
TEST_F(JoystickTest, SnappedAxesKeepOnlyTheSignOfADirectionNearTheirAxis) {
    joystick->snapX = true;
    joystick->snapY = true;
    const std::vector<SnapCase> cases{
        {AxisOptions::Both, {0.5f, 0.1f}, 1, 0},     // about 79 degrees from straight up
        {AxisOptions::Both, {0.1f, 0.5f}, 0, 1},     // about 11 degrees
        {AxisOptions::Both, {0.4f, 0.4f}, 1, 1},     // 45 degrees: both axes
        {AxisOptions::Both, {-0.5f, -0.1f}, -1, 0},  //
        {AxisOptions::Both, {0.1f, -0.5f}, 0, -1},   // about 169 degrees
        {AxisOptions::Horizontal, {0.3f, 0.5f}, 1, 0}, {AxisOptions::Vertical, {-0.5f, -0.2f}, 0, -1},
    };
    for (const SnapCase& c : cases) {
        joystick->axisOptions = c.axes;
        Press({500, 400});
        // Pulls are given in radii, so (0.5, 0.1) moves the finger to (550, 410).
        MoveTo(glm::vec2(500, 400) + c.pull * 100.0f);
        EXPECT_EQ(joystick->Horizontal(), c.horizontal) << c.pull.x << ", " << c.pull.y;
        EXPECT_EQ(joystick->Vertical(), c.vertical) << c.pull.x << ", " << c.pull.y;
        // Lifting the finger lets the next row start from rest, with the background under a new
        // press.
        Release();
    }
}

// Does without the fixture, which would supply a canvas, and so brings its own runtime and log.
// Activation must report the misplaced joystick and return.
TEST(JoystickOutsideCanvasTest, AJoystickOutsideACanvasSaysSo) {
    engine::Runtime runtime;
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("Joystick");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<ModularDynamicJoystick>()->ActivateController();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The Joystick is not placed inside a canvas"));
}

}  // namespace
}  // namespace game
