/*
 * Checks the boxes that layout groups, the grid and the size fitter give to their children and
 * containers. A test builds a container with children of known preferred sizes, lets the layout
 * run, either by an immediate rebuild or by a frame tick, and compares boxes measured from the
 * parent's top-left corner. Expected values are written as sums of padding, sizes and spacing, so
 * a failure can be traced to one term.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A child's box relative to its parent's top-left corner: x right, y down.
struct Box {
    float x, y, width, height;
};

class LayoutTest : public testing::UiFixture {
  protected:
    RectTransform* Container(glm::vec2 size) {
        return MakeRect("Container", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    // The flexible default of -1 stands for unset. The starting size of 10 x 10 differs from the
    // sizes the tests expect, so a child that the layout never touched fails the check.
    RectTransform* Child(RectTransform* parent, glm::vec2 preferred, glm::vec2 flexible = {-1, -1},
                         glm::vec2 size = {10, 10}) {
        RectTransform* rect =
            MakeRect("Child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* element = rect->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferred.x);
        element->SetPreferredHeight(preferred.y);
        element->SetFlexibleWidth(flexible.x);
        element->SetFlexibleHeight(flexible.y);
        return rect;
    }
    // Corner 1 is the top-left one. World y points up, so the subtraction is turned round for y to
    // make it grow downwards. The parent must be a RectTransform, as the cast result is used
    // unchecked.
    static Box BoxOf(const RectTransform& child) {
        const auto* parent = dynamic_cast<const RectTransform*>(child.parent());
        const glm::vec3 parentTopLeft = parent->GetWorldCorners()[1];
        const glm::vec3 topLeft = child.GetWorldCorners()[1];
        const glm::vec2 size = child.rect().size();
        return {topLeft.x - parentTopLeft.x, parentTopLeft.y - topLeft.y, size.x, size.y};
    }
    // Compares with a small tolerance, since shares such as 200 / 3 have no exact float value.
    static void ExpectBox(const RectTransform& child, Box expected, const std::string& what) {
        const Box b = BoxOf(child);
        EXPECT_NEAR(b.x, expected.x, 1e-3f) << what << " x";
        EXPECT_NEAR(b.y, expected.y, 1e-3f) << what << " y";
        EXPECT_NEAR(b.width, expected.width, 1e-3f) << what << " width";
        EXPECT_NEAR(b.height, expected.height, 1e-3f) << what << " height";
    }
};

TEST_F(LayoutTest, VerticalGroupStacksPreferredHeightsAndFitterSizesTheContainer) {
    RectTransform* list = Container({300, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the children get 300 - 25 - 25 = 250 in width, and the first
    // starts 15 from the top.
    group->SetPadding({25, 25, 15, 15});
    group->SetSpacing(5);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    RectTransform* a = Child(list, {100, 40});
    RectTransform* b = Child(list, {50, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);

    // The fitter grows the container from 10 to 135. The second child starts at 15 + 40 + 5 = 60.
    EXPECT_FLOAT_EQ(list->rect().height, 15 + 40 + 5 + 60 + 15);
    ExpectBox(*a, {25, 15, 250, 40}, "first");
    ExpectBox(*b, {25, 60, 250, 60}, "second");
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleAndShrinksTowardsMinimum) {
    RectTransform* row = Container({400, 50});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    RectTransform* fixed = Child(row, {100, 50});
    RectTransform* flexible = Child(row, {50, 50}, {1, -1});
    RectTransform* flexibleTwice = Child(row, {50, 50}, {2, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 400 - 200 preferred = 200 surplus, shared 1:2.
    ExpectBox(*fixed, {0, 0, 100, 50}, "fixed");
    // Gets one third of the surplus, 50 + 66.67 = 116.67, so the next child starts at 216.67 and
    // with 183.33 ends exactly at 400.
    ExpectBox(*flexible, {100, 0, 50 + 200.0f / 3, 50}, "flexible");
    ExpectBox(*flexibleTwice, {150 + 200.0f / 3, 0, 50 + 400.0f / 3, 50}, "flexible twice");

    // Too little room: every child moves from its preferred size towards its minimum.
    for (RectTransform* c : {fixed, flexible, flexibleTwice})
        c->GetComponent<LayoutElement>()->SetMinWidth(0);
    // The preferred widths add up to 200 and the minimums to 0, so a width of 100 lies halfway
    // between. Each child gets half its preferred width: 50, 25 and 25.
    row->SetSizeDelta({100, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(fixed->rect().width, 50);
    EXPECT_FLOAT_EQ(flexible->rect().width, 25);
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndAreAligned) {
    RectTransform* row = Container({300, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With control off the group only positions the children, and their own 40 x 20 and 60 x 40
    // are kept.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(10);
    RectTransform* a = MakeRect("A", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20});
    RectTransform* b = MakeRect("B", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 110 wide in 300: starts at 95; each centred vertically.
    ExpectBox(*a, {95, 40, 40, 20}, "a");
    // x is 95 + 40 + 10 = 145 and y is (100 - 40) / 2 = 30.
    ExpectBox(*b, {145, 30, 60, 40}, "b");
}

TEST_F(LayoutTest, GridPlacesFixedColumnsAndReportsItsHeight) {
    RectTransform* table = Container({400, 10});
    auto* grid = table->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetCellSize({200, 96});
    grid->SetSpacing({0, 5});
    grid->SetPadding({0, 0, 15, 15});
    table->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    // Three cells in two columns make two rows, the second with one cell. That row starts at 15 +
    // 96 + 5 = 116.
    for (int i = 0; i < 3; ++i) cells.push_back(MakeRect("Cell", table));
    LayoutRebuilder::ForceRebuildLayoutImmediate(table);
    EXPECT_FLOAT_EQ(table->rect().height, 15 + 96 + 5 + 96 + 15);
    ExpectBox(*cells[0], {0, 15, 200, 96}, "cell 0");
    ExpectBox(*cells[1], {200, 15, 200, 96}, "cell 1");
    ExpectBox(*cells[2], {0, 116, 200, 96}, "cell 2");
}

TEST_F(LayoutTest, FitterSizesATextToItsPreferredSizeBothWays) {
    RectTransform* rect = MakeRect("Label");
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Fetch\nSet");
    auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The widest line, "Fetch", sets the width with 5 characters, while the height counts both
    // lines.
    EXPECT_FLOAT_EQ(rect->rect().width, 5 * 20 * Text::kAdvancePerSize);
    EXPECT_FLOAT_EQ(rect->rect().height, 2 * 20 * Text::kLineHeightPerSize);
}

TEST_F(LayoutTest, ChangesAreLaidOutAtTheEndOfTheFrameWithoutAnExplicitRebuild) {
    RectTransform* list = Container({200, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    Child(list, {0, 30});
    Tick();
    EXPECT_FLOAT_EQ(list->rect().height, 30);

    RectTransform* second = Child(list, {0, 20});
    Tick();
    EXPECT_FLOAT_EQ(list->rect().height, 50);
    // An inactive child gives up its room just as a removed one would, so the height falls from 50
    // back to 30.
    second->gameObject()->SetActive(false);
    Tick();
    EXPECT_FLOAT_EQ(list->rect().height, 30);
    // The child is active again but ignored before the next tick. Without the ignore flag the
    // height would return to 50.
    second->gameObject()->SetActive(true);
    second->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Tick();
    EXPECT_FLOAT_EQ(list->rect().height, 30) << "an ignored child takes no room";
}

TEST_F(LayoutTest, HighestPriorityElementWins) {
    RectTransform* rect = MakeRect("Label");
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("abcd");  // preferred width 20, priority 0
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*rect, Axis::Horizontal), 20);
    // Outranks the text but has no values yet, so the text's width of 4 characters still counts.
    auto* element = rect->gameObject()->AddComponent<LayoutElement>();  // priority 1
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*rect, Axis::Horizontal), 20) << "unset values give way";
    // The higher priority wins outright: 5 replaces 20 although it is smaller, so the two are not
    // combined by taking the larger.
    element->SetPreferredWidth(5);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*rect, Axis::Horizontal), 5);
    // The minimum then lifts the preferred 5 to 8.
    element->SetMinWidth(8);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*rect, Axis::Horizontal), 8) << "never below the minimum";
}

}  // namespace
}  // namespace engine
