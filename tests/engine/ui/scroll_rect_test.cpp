/*
 * Drives a vertical scroll view with queued drags and checks where its content ends up. The
 * content's anchored y is the scrolled distance, from 0 at the top to 600 - 200 = 400 at the
 * bottom, and the normalized position runs the other way, from 1 down to 0. The tests cover the
 * clamped and elastic edges, inertia after a release, and setting the position directly.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A 200 x 200 view at the screen centre (y 300..500) over a 600-high content anchored to its top.
class ScrollRectTest : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Image* view = MakeImage("View", {0, 0}, {200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
        scroll->SetContent(content);
        scroll->horizontal = false;
        // Horizontal scrolling is off, so y is the part worth recording.
        scroll->onValueChanged.Subscribe([this](glm::vec2 p) { reported.push_back(p.y); });
    }
    // Drags by `dy` in 4 steps of dy / 4; the first step only starts the drag (drag threshold).
    void DragBy(float dy) {
        TestInput::Drag({500, 400}, {500, 400 + dy}, 4);
        RunInput();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, ClampedDragMovesContentWithTheFingerAndStopsAtTheEnds) {
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    Tick();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "at the top";
    DragBy(100);
    // Steps of 25, the first spent on starting the drag, leave 3 x 25 = 75.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 75);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - 75.0f / 400);
    DragBy(4000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    DragBy(-4000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 1);
}

// Leaves the movement type at its default, which has to be the elastic one. Inertia is off, so the
// return comes from the spring alone.
TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    scroll->inertia = false;
    DragBy(-100);  // pulls the top of the content down into the view
    const float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -75) << "resisted: less than the finger moved";
    Tick(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterTheRelease) {
    scroll->movementType = MovementType::Clamped;
    // Moves the content by 3 x 30 = 90, far enough from the end at 400 to leave room to glide.
    DragBy(120);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Tick(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    scroll->StopMovement();
    const float stopped = content->anchoredPosition().y;
    Tick();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSet) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) x 400 = 300.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
}

}  // namespace
}  // namespace engine
