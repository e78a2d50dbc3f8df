/*
 * Checks that a PhysicsRaycaster turns screen points into collider hits and that pointer events
 * reach the object that was hit. The fixture puts a camera and the raycaster on one object, facing
 * a box. Some tests call Raycast directly, while the pointer test queues input with TestInput and
 * ticks the runtime so that the events arrive at a recording component.
 */
#include "engine/physics/physics_raycaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/test_input.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::MakeObject;
using testing::PhysicsTest;

// A camera 10 units behind a 2-unit box on layer 8, looking at it; the screen is 1080 x 1920.
class PhysicsRaycasterTest : public PhysicsTest {
  protected:
    void SetUp() override {
        // Layer 8 gives the mask tests a bit to clear: ~(1 << 8) hides this box and nothing else.
        box = AddBox(MakeObject("Box", {0, 0, 0}, 8), glm::vec3(2));
        GameObject* eye = MakeObject("Camera", {0, 0, -10});
        camera = eye->AddComponent<Camera>();
        raycaster = eye->AddComponent<PhysicsRaycaster>();
    }
    static constexpr glm::vec2 kCentre{540, 960};
    BoxCollider* box = nullptr;
    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
};

TEST_F(PhysicsRaycasterTest, FindsTheColliderUnderTheScreenPoint) {
    const auto hit = raycaster->Raycast(kCentre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    // The box reaches 1 unit from its centre, so the face towards the camera is at z = -1.
    EXPECT_NEAR(hit->point.z, -1, 1e-3f);
    EXPECT_FALSE(raycaster->Raycast({5, 5}));  // a corner of the screen looks past the box
}

TEST_F(PhysicsRaycasterTest, MasksAndTheFarPlaneLimitWhatItSees) {
    raycaster->eventMask = ~(1 << 8);
    EXPECT_FALSE(raycaster->Raycast(kCentre));
    // Each limit is put back before the next is tried, so every miss has a single cause.
    raycaster->eventMask = LayerMask::kEverything;
    camera->cullingMask = ~(1 << 8);
    EXPECT_FALSE(raycaster->Raycast(kCentre));
    camera->cullingMask = LayerMask::kEverything;
    // The near face is 9 units from the camera, so a far plane at 8 ends the ray 1 unit short.
    camera->farClipPlane = 8;
    EXPECT_FALSE(raycaster->Raycast(kCentre));
}

// Writes down the pointer callbacks in the order they come, and keeps the world position of the
// press.
class PointerLog : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IDragHandler {
  public:
    void OnPointerEnter(const PointerEventData&) override { heard.push_back("Enter"); }
    void OnPointerExit(const PointerEventData&) override { heard.push_back("Exit"); }
    void OnPointerDown(const PointerEventData& e) override {
        heard.push_back("Down");
        // Taken from the raycast of the press, so it shows that the 3D hit point travels with the
        // event.
        pressedAt = e.pointerPressRaycast.worldPosition;
    }
    void OnPointerUp(const PointerEventData&) override { heard.push_back("Up"); }
    void OnPointerClick(const PointerEventData&) override { heard.push_back("Click"); }
    void OnDrag(const PointerEventData&) override { heard.push_back("Drag"); }
    std::vector<std::string> heard;
    glm::vec3 pressedAt{0};
};

TEST_F(PhysicsRaycasterTest, PointerEventsReachTheHandlersOfTheColliderHit) {
    auto* handler = box->gameObject()->AddComponent<PointerLog>();
    TestInput::TapAt(kCentre);
    Tick(3);
    // Exit closes the list because the pointer leaves the object once the tap is over.
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"Enter", "Down", "Up", "Click", "Exit"}));
    EXPECT_NEAR(handler->pressedAt.z, -1, 1e-3f);

    handler->heard.clear();
    TestInput::Drag(kCentre, {5, 5}, 4);  // off the box and into empty space
    Tick(8);
    // Must be an ASSERT: the lines below index the list, which would be out of range if too little
    // was heard.
    ASSERT_GE(handler->heard.size(), 4u);
    EXPECT_EQ(handler->heard[0], "Enter");
    EXPECT_EQ(handler->heard[1], "Down");
    // Drag and Exit are only looked for anywhere in the list, since the number of Drag entries
    // depends on the frames the drag takes.
    EXPECT_NE(std::find(handler->heard.begin(), handler->heard.end(), "Drag"), handler->heard.end());
    EXPECT_NE(std::find(handler->heard.begin(), handler->heard.end(), "Exit"), handler->heard.end());
    // The pointer is released off the box, so the press must not become a click.
    EXPECT_EQ(std::find(handler->heard.begin(), handler->heard.end(), "Click"), handler->heard.end());

    handler->heard.clear();
    raycaster->set_enabled(false);  // no longer one of the event system's raycasters
    TestInput::TapAt(kCentre);
    Tick(3);
    EXPECT_TRUE(handler->heard.empty());
}

TEST_F(PhysicsRaycasterTest, WithoutACameraItSeesNothing) {
    // The fixture's camera stands at the same place, so this miss shows that a raycaster uses only
    // a camera on its own object.
    auto* lone = MakeObject("NoCamera", {0, 0, -10})->AddComponent<PhysicsRaycaster>();
    EXPECT_FALSE(lone->Raycast(kCentre));
}

}  // namespace
}  // namespace engine
