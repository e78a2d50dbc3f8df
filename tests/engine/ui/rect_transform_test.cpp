/*
 * Checks how a rectangle's place follows from its parent, anchors, pivot, position and size delta,
 * and how it reacts when one of these changes. Each test builds a small tree on the fixture's 1000
 * x 800 canvas and compares corners and sizes with numbers worked out by hand; on the overlay
 * canvas world coordinates equal screen pixels. The placement rules run as a table, while offsets,
 * insets, parent resizes, moves and reparenting have tests of their own. The last tests reach a
 * rectangle through the tween interface and through screen points, with and without a camera.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/tween_targets.h"
#include "engine/render/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Compares each axis with an absolute tolerance of 0.001, as the values come out of chained float
// arithmetic. A failure does not end the test, and the label tells apart the checks of one test.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Inside engine, the name testing finds engine::testing first, so the base is the project's
// fixture, and gtest's own names need the leading :: used below.
class RectTransformTest : public testing::UiFixture {
  protected:
    // A 400 x 200 parent whose bottom-left corner is at screen (100, 100).
    RectTransform* Parent() {
        // Zero anchors and a zero pivot make the position the bottom-left corner itself. The
        // parent spans (100, 100) to (500, 300), and a later size change moves just its right and
        // top edges.
        return MakeRect("Parent", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    }
    // Corner 0 is the bottom-left and corner 2 the top-right of an unrotated rectangle; the
    // conversion to vec2 drops z.
    static glm::vec2 BottomLeft(const RectTransform& r) { return glm::vec2(r.GetWorldCorners()[0]); }
    static glm::vec2 TopRight(const RectTransform& r) { return glm::vec2(r.GetWorldCorners()[2]); }
};

struct PlacementCase {
    // Printed when a check fails. The generated test names use the case index instead, since gtest
    // accepts just letters, digits and underscores there.
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // The size is also multiplied by the pivot to get the expected local minimum, so a case states
    // the final size here, not the delta.
    glm::vec2 size, bottomLeft;  // expected, bottom-left on screen
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class PlacementTable : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTable, RectComesFromParentAnchorsPivotAndSizeDelta) {
    const PlacementCase& c = GetParam();
    RectTransform* child =
        MakeRect("Child", Parent(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectNear(child->rect().size(), c.size, c.name);
    ExpectNear(BottomLeft(*child), c.bottomLeft, c.name);
    // Local coordinates start at the pivot, so a 50 x 20 rectangle with a centred pivot begins at
    // (-25, -10).
    ExpectNear(child->rect().min(), -c.pivot * c.size, c.name);
}

// The size is the parent's size times the anchor span, plus the delta; the pivot then lands at the
// anchor point plus the position. A stretch with delta (-40, -20) gives 360 x 180, and the centred
// pivot splits the loss between both sides: (120, 110). For the top-left case, (100, 300) plus
// (10, -10) puts the top-left corner at (110, 290), so 20 of height leaves the bottom at 270.
// Anchors at 0.1 and 0.9 keep 0.8 x 200 = 160 and start 20 above the parent's bottom.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTable,
                         ::testing::Values(PlacementCase{"centre anchor, centre pivot",
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {50, 20},
                                                         {50, 20},
                                                         {275, 190}},
                                           PlacementCase{"top-left anchor, top-left pivot",
                                                         {0, 1},
                                                         {0, 1},
                                                         {0, 1},
                                                         {10, -10},
                                                         {50, 20},
                                                         {50, 20},
                                                         {110, 270}},
                                           PlacementCase{"full stretch with zero delta is the parent",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {0, 0},
                                                         {400, 200},
                                                         {100, 100}},
                                           PlacementCase{"stretch with negative delta insets",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {-40, -20},
                                                         {360, 180},
                                                         {120, 110}},
                                           PlacementCase{"horizontal stretch, fixed height at the bottom",
                                                         {0, 0},
                                                         {1, 0},
                                                         {0.5f, 0},
                                                         {0, 5},
                                                         {0, 30},
                                                         {400, 30},
                                                         {100, 105}},
                                           PlacementCase{"anchors at 10%..90% of the height",
                                                         {0, 0.1f},
                                                         {1, 0.9f},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {0, 0},
                                                         {400, 160},
                                                         {100, 120}}),
                         [](const auto& info) { return std::to_string(info.index); });

// With the anchors on the parent's corners, offsetMin counts from (100, 100) and offsetMax from
// (500, 300), where negative values point inwards: 500 - 30 = 470 and 300 - 40 = 260. Corners are
// read after both calls, so the second setter must leave the first edge in place.
TEST_F(RectTransformTest, OffsetsMoveOneEdgeEach) {
    RectTransform* child = MakeRect("Child", Parent(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectNear(BottomLeft(*child), {110, 120}, "min edge");
    ExpectNear(TopRight(*child), {470, 260}, "max edge");
    ExpectNear(child->offsetMin(), {10, 20}, "offsetMin reads back");
    ExpectNear(child->offsetMax(), {-30, -40}, "offsetMax reads back");
}

// The child starts with centred anchors and a 100 x 100 size, which the insets must replace. Top:
// 300 - 15 - 40 = 245 for the lower edge; left: 100 + 25 = 125. Each call handles one axis, so the
// height of 40 has to survive the second call.
TEST_F(RectTransformTest, InsetFromParentEdgeAnchorsToThatEdge) {
    RectTransform* child = MakeRect("Child", Parent());
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 40);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 25, 100);
    ExpectNear(BottomLeft(*child), {125, 245}, "placed from the top-left");
    ExpectNear(child->rect().size(), {100, 40}, "size");
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    RectTransform* parent = Parent();
    RectTransform* stretched = MakeRect("Stretched", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* pinned = MakeRect("TopRight", parent, {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 10});
    RectTransform* grandchild =
        MakeRect("Inner", stretched, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
    // The bottom-left corner stays at (100, 100) and the top-right moves from (500, 300) to (700,
    // 400). The new size has to pass through the stretched child to the grandchild, whose delta of
    // -10 leaves 5 on each side.
    parent->SetSizeDelta({600, 300});
    ExpectNear(stretched->rect().size(), {600, 300}, "stretched child");
    ExpectNear(TopRight(*pinned), {695, 395}, "pinned to the moved corner");
    ExpectNear(pinned->anchoredPosition(), {-5, -5}, "anchored position kept");
    ExpectNear(BottomLeft(*grandchild), {105, 105}, "grandchild");
    ExpectNear(grandchild->rect().size(), {590, 290}, "grandchild size");
}

TEST_F(RectTransformTest, MovesThroughTheTransformBecomeTheAnchoredPosition) {
    RectTransform* parent = Parent();
    // Zero anchors and a zero pivot make the anchored position equal the local position under this
    // parent.
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    child->SetLocalPosition({30, 40, 0});  // the parent's pivot, its origin, is its bottom-left corner
    ExpectNear(child->anchoredPosition(), {30, 40}, "local move");
    // World (300, 300) less the parent's corner at (100, 100) gives (200, 200).
    child->SetPosition({300, 300, 0});
    ExpectNear(child->anchoredPosition(), {200, 200}, "world move");

    // Anchored to the canvas's top-right corner, so its centre is (1000 - 100, 800 - 100) and its
    // bottom-left corner (875, 675). Keeping the child at (300, 300) therefore needs an anchored
    // position of (-575, -375).
    RectTransform* other = MakeRect("Other", nullptr, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
    child->SetParent(other);  // keeps its world place
    ExpectNear(BottomLeft(*child), {300, 300}, "world place kept");
    // Other's centre is at screen (900, 700); the child's anchor is Other's bottom-left corner.
    ExpectNear(child->anchoredPosition(), {300 - 900 + 25, 300 - 700 + 25}, "anchored to the new parent");
}

TEST_F(RectTransformTest, AnchoredPositionIsATweenTarget) {
    RectTransform* child = MakeRect("Child", Parent());
    // The lookup asks for the interface, not for RectTransform, so the component has to be found
    // by what it implements. The value written through it must be the one the rectangle itself
    // reports.
    auto* target = child->gameObject()->GetComponent<IAnchoredTarget>();
    ASSERT_NE(target, nullptr);
    target->SetAnchoredPosition({12, -7});
    ExpectNear(child->anchoredPosition(), {12, -7}, "set through the interface");
    ExpectNear(target->GetAnchoredPosition(), {12, -7}, "read through the interface");
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndCameraSpaceRectangles) {
    RectTransform* rect =
        MakeRect("Rotated", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
    rect->SetLocalEulerAngles({0, 0, 90});  // now 20 wide, 200 tall on screen
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {500, 480}, nullptr));
    // This point lay inside before the turn, when the rectangle covered x 400 to 600; now it
    // covers x 490 to 510.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {580, 400}, nullptr));
    // The view direction now runs within the rectangle's plane, so a screen point has no single
    // place on it and the call must report failure.
    rect->SetLocalEulerAngles({0, 90, 0});  // edge-on: nothing maps into it
    glm::vec2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {500, 400}, nullptr, local));

    // A camera-space canvas fills its camera's view: screen points land where overlay ones would.
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // Covers (100, 100) to (150, 150) on screen, so x = 90 misses by 10. The camera is passed to
    // these queries, where the overlay ones above pass null.
    RectTransform* corner = MakeRect("Corner", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*corner, {120, 120}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*corner, {90, 120}, camera));
    ExpectNear(RectTransformUtility::CenterOnScreen(*corner), {125, 125}, "centre through the camera");
}

}  // namespace
}  // namespace engine
