/*
 * Checks the input helper that the other UI tests lean on: turning an object path into a screen
 * point, queueing taps there, and telling which object a touch would meet. Canvas objects are
 * placed through the canvas scale and world objects through the main camera. A tap that cannot be
 * aimed is refused and logged, and queues nothing.
 */
#include "engine/ui/test_input.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class TestInputTest : public testing::UiFixture {};

TEST_F(TestInputTest, TapByPathHitsTheCentreOfThatObject) {
    canvas->SetScaleFactor(2);
    RectTransform* popup = MakeRect("Popup", nullptr, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {200, 100});
    Image* next = MakeImage("NextButton", {40, 0}, {60, 30}, popup);
    int clicks = 0;
    // The handler holds a reference to the local counter, so the tap has to be run before this
    // test returns.
    next->gameObject()->AddComponent<Button>()->onClick.Subscribe([&clicks] { ++clicks; });

    const std::optional<glm::vec2> point = TestInput::ScreenPointOf("Canvas/Popup/NextButton");
    ASSERT_TRUE(point.has_value());
    // Popup's centre is at (120, 70) units, the button 40 units right of it; 2 pixels a unit.
    EXPECT_FLOAT_EQ(point->x, 2 * (120 + 40));
    EXPECT_FLOAT_EQ(point->y, 2 * 70);
    EXPECT_TRUE(TestInput::Tap("Canvas/Popup/NextButton"));
    // One tap queues two events.
    EXPECT_EQ(TestInput::pending(), 2u) << "nothing happens before the next frames";
    RunInput();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TestInputTest, ObjectAtIsWhatATouchThereMeetsFirst) {
    Image* back = MakeImage("Back", {0, 0}, {400, 400});
    // Covers (575, 475) to (625, 525), inside the back image's (300, 200) to (700, 600). As the
    // later sibling it is met first where they overlap.
    Image* front = MakeImage("Front", {100, 100}, {50, 50});
    // Both centred on the 1000 x 800 screen's middle, the front one 100 pixels up and right of it.
    EXPECT_EQ(TestInput::ObjectAt({600, 500}), front->gameObject());
    EXPECT_EQ(TestInput::ObjectAt({400, 300}), back->gameObject());
    EXPECT_EQ(TestInput::ObjectAt({900, 750}), nullptr);
    // The back image's centre lies under the front one only when the front one is moved over it.
    EXPECT_TRUE(TestInput::TouchReaches(*back->gameObject()));
    EXPECT_TRUE(TestInput::TouchReaches(*front->gameObject()));
    // Now centred on (500, 400), the point at which the back image is probed.
    front->rectTransform()->SetAnchoredPosition({0, 0});
    EXPECT_FALSE(TestInput::TouchReaches(*back->gameObject()));
    // The part is what a touch meets first here, yet the front object still counts as reached
    // because the part is its child.
    Image* part = MakeImage("Part", {0, 0}, {20, 20}, front->transform());
    EXPECT_TRUE(TestInput::TouchReaches(*front->gameObject())) << "a part of it is it";
    part->gameObject()->SetActive(false);
    EXPECT_FALSE(TestInput::TouchReaches(*part->gameObject()));
    EXPECT_EQ(TestInput::pending(), 0u) << "looking taps nothing";
    // Finding nothing is a normal answer for these queries and logs no error, unlike a failed tap.
    EXPECT_FALSE(log().Contains(LogType::Error, "TestInput"));
}

TEST_F(TestInputTest, MissingOrInactiveObjectsAreLoggedAndNotTapped) {
    // The object exists at its path, but being inactive is enough to refuse the tap.
    MakeImage("Hidden", {0, 0}, {10, 10})->gameObject()->SetActive(false);
    EXPECT_FALSE(TestInput::Tap("Canvas/Missing"));
    EXPECT_FALSE(TestInput::Tap("Canvas/Hidden"));
    EXPECT_TRUE(log().Contains(LogType::Error, "no active object at 'Canvas/Missing'"));
    EXPECT_EQ(TestInput::pending(), 0u);
}

TEST_F(TestInputTest, WorldObjectsArePlacedThroughTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The tag is what makes this the main camera.
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<Camera>();
    GameObject* ball = GameObject::Create("Ball");
    // Both objects are at the origin, and a point at zero depth cannot be projected.
    EXPECT_FALSE(TestInput::ScreenPointOf("Ball").has_value()) << "in the camera's own plane";
    EXPECT_TRUE(log().Contains(LogType::Error, "'Ball' is not in front of the main camera"));
    // Ten units straight ahead of the camera, so it lands on the middle of the 1000 x 800 screen.
    ball->transform()->SetPosition({0, 0, 10});
    const std::optional<glm::vec2> point = TestInput::ScreenPointOf("Ball");
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 500, 1e-3f);
    EXPECT_NEAR(point->y, 400, 1e-3f);
}

}  // namespace
}  // namespace engine
