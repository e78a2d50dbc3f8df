/*
 * Sends scripted touches to the UI event system and checks which object is hit and which handlers
 * run, in what order. Handlers on the test objects append to one journal in the fixture, so a
 * single list comparison covers both the calls and their order across objects. Hit tests ask for
 * the front raycast result directly, while dispatch tests script touches first and then run frames
 * to play them. An image placed directly on the canvas is positioned from its centre, (500, 400)
 * on screen, so an image at (-200, 0) is touched at (300, 400).
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every pointer event it receives as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Must be set before the first event arrives, because Note writes through it without a check.
    // Record does this right after adding the component.
    Journal* journal = nullptr;
    // Gets one entry for each "drag" line this recorder writes, so its size is the number of
    // OnDrag calls and its values show how the movement was split.
    std::vector<glm::vec2> dragDeltas;

    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& e) override {
        Note("drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

  private:
    // Puts the object's name before the event, which lets one journal tell several recorders
    // apart, as in "Left:drag" next to "Right:enter".
    void Note(const char* what) { journal->push_back(gameObject()->name() + ":" + what); }
};

// Only takes presses and clicks, as a button does.
class ClickOnly : public Behaviour, public IPointerClickHandler {
  public:
    // Needs setting before a click can arrive, as OnPointerClick writes through it unchecked.
    Journal* journal = nullptr;
    void OnPointerClick(const PointerEventData&) override {
        journal->push_back(gameObject()->name() + ":click");
    }
};

// Adds to the UI fixture a journal common to the handlers of one test, plus helpers for attaching
// recorders and for asking what lies under a point without sending an event.
class EventSystemTest : public testing::UiFixture {
  protected:
    // Takes any component because only its game object matters. The recorder goes onto that same
    // object and is returned for tests that also read dragDeltas.
    Recorder* Record(Component* on) {
        auto* r = on->gameObject()->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }
    // Fills in only the position of a local event that belongs to no finger. RaycastAll delivers
    // the topmost hit first, which makes the front entry the answer; an empty list becomes
    // nullptr.
    GameObject* HitAt(glm::vec2 point) {
        PointerEventData probe;
        probe.position = point;
        std::vector<RaycastResult> hits;
        EventSystem::current().RaycastAll(probe, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    // Recorders keep a pointer to this member, so a test can clear it between steps and they stay
    // attached.
    Journal journal;
};

// ---- hit testing ----

struct HitCase {
    // Printed when an expectation fails, since the generated test names are only indexes.
    const char* name;
    // Position and size are in canvas units. Where the two anchors differ, size is added to the
    // span between them, so {0, 0} means exactly that span.
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    float scaleFactor;
    // Screen pixels whatever the scale factor. The points lie close to an edge, so a small error
    // in the rectangle flips a result: the centred 100 x 100 box covers x 450 to 550, and its
    // points are at 540 and 560.
    glm::vec2 inside, outside;
};

class HitTestTable : public EventSystemTest, public ::testing::WithParamInterface<HitCase> {};

// Places one image and probes a point on it and a point off it. The top-right case, for example,
// has its corner at (1000 - 10, 800 - 10) = (990, 790) and its bottom edge at 790 - 50 = 740, so y
// 780 hits and y 735 misses.
TEST_P(HitTestTable, RectanglesAreWhereAnchorsPivotAndScaleFactorPutThem) {
    const HitCase& c = GetParam();
    // At factor 2 the box at 100 with size 50 covers pixels 200 to 300, so 290 hits. At 0.5 the
    // canvas is 2000 units wide and anchors 0.25 to 0.75 span units 500 to 1500, which are still
    // pixels 250 to 750.
    canvas->SetScaleFactor(c.scaleFactor);
    RectTransform* rect = MakeRect("Target", nullptr, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    rect->gameObject()->AddComponent<Image>();
    EXPECT_EQ(HitAt(c.inside), rect->gameObject()) << c.name;
    EXPECT_EQ(HitAt(c.outside), nullptr) << c.name;
}

// Screen 1000 x 800. With scale factor s the canvas is 1000/s x 800/s units and a unit is s pixels.
INSTANTIATE_TEST_SUITE_P(Layouts, HitTestTable,
                         ::testing::Values(HitCase{"centred",
                                                   {0.5f, 0.5f},
                                                   {0.5f, 0.5f},
                                                   {0.5f, 0.5f},
                                                   {0, 0},
                                                   {100, 100},
                                                   1,
                                                   {540, 440},
                                                   {560, 400}},
                                           HitCase{"bottom-left anchor, pivot at corner",
                                                   {0, 0},
                                                   {0, 0},
                                                   {0, 0},
                                                   {10, 20},
                                                   {50, 50},
                                                   1,
                                                   {15, 25},
                                                   {5, 25}},
                                           HitCase{"top-right anchor, pivot top-right",
                                                   {1, 1},
                                                   {1, 1},
                                                   {1, 1},
                                                   {-10, -10},
                                                   {100, 50},
                                                   1,
                                                   {985, 780},
                                                   {985, 735}},
                                           HitCase{"stretched to the top strip",
                                                   {0, 0.9f},
                                                   {1, 1},
                                                   {0.5f, 0.5f},
                                                   {0, 0},
                                                   {0, 0},
                                                   1,
                                                   {3, 795},
                                                   {500, 715}},
                                           HitCase{"scale factor 2 doubles offsets and sizes",
                                                   {0, 0},
                                                   {0, 0},
                                                   {0, 0},
                                                   {100, 100},
                                                   {50, 50},
                                                   2,
                                                   {290, 290},
                                                   {190, 190}},
                                           HitCase{"scale factor 0.5 on a stretch keeps the screen fraction",
                                                   {0.25f, 0.25f},
                                                   {0.75f, 0.75f},
                                                   {0.5f, 0.5f},
                                                   {0, 0},
                                                   {0, 0},
                                                   0.5f,
                                                   {255, 205},
                                                   {245, 205}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(EventSystemTest, RectMaskClipsDescendantsOutsideIt) {
    // The mask covers x 450 to 550, so only the part of the child from 510 to 550 can be hit while
    // the mask is on.
    RectTransform* mask =
        MakeRect("Mask", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    mask->gameObject()->AddComponent<RectMask2D>();
    Image* child = MakeImage("Child", {60, 0}, {100, 100}, mask);  // spans x 510..610 on screen

    EXPECT_EQ(HitAt({520, 400}), child->gameObject());  // inside both
    EXPECT_EQ(HitAt({580, 400}), nullptr);              // inside the child, outside the mask
    // Switching off the mask component alone, with its object still active, gives the clipped part
    // back. The second probe at 580 thus proves that the mask caused the miss.
    mask->GetComponent<RectMask2D>()->set_enabled(false);
    EXPECT_EQ(HitAt({580, 400}), child->gameObject());
}

TEST_F(EventSystemTest, TopmostIsTheLaterSiblingThenTheHigherSortingCanvas) {
    // Both are centred: Back covers x 400 to 600 and Front 450 to 550. At 500 they overlap and the
    // later sibling wins; at 580 only Back is there.
    Image* back = MakeImage("Back", {0, 0}, {200, 200});
    Image* front = MakeImage("Front", {0, 0}, {100, 100});
    EXPECT_EQ(HitAt({500, 400}), front->gameObject());
    EXPECT_EQ(HitAt({580, 400}), back->gameObject());

    // A second canvas sorted higher wins even though it comes first in the hierarchy.
    GameObject* popup = GameObject::Create("PopupCanvas");
    popup->transform()->SetSiblingIndex(0);
    auto* popupCanvas = popup->AddComponent<Canvas>();
    popup->AddComponent<GraphicRaycaster>();
    Image* cover = MakeImage("Cover", {0, 0}, {50, 50}, popup->transform());
    // Cover lies under this point too (x 475 to 525), yet Front still wins, because the popup
    // canvas has not been given its higher sorting order.
    EXPECT_EQ(HitAt({500, 400}), front->gameObject());
    popupCanvas->sortingOrder = 5;
    EXPECT_EQ(HitAt({500, 400}), cover->gameObject());
}

TEST_F(EventSystemTest, NonTargetsDisabledGraphicsAndBlockingGroupsAreNotHit) {
    Image* back = MakeImage("Back", {0, 0}, {200, 200});
    Image* front = MakeImage("Front", {0, 0}, {100, 100});
    // Three separate ways to drop out of hit testing are tried in turn. The first two are undone
    // before the next, so each check tests one cause, and the hit falls through to Back rather
    // than to nothing.
    front->raycastTarget = false;
    EXPECT_EQ(HitAt({500, 400}), back->gameObject());
    front->raycastTarget = true;
    front->set_enabled(false);
    EXPECT_EQ(HitAt({500, 400}), back->gameObject());
    front->set_enabled(true);
    // The group sits on the same object as the graphic, so this shows that it applies to that
    // object itself and not only to children.
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt({500, 400}), back->gameObject());
}

TEST_F(EventSystemTest, CanvasScalerScaleFactorMovesHits) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // Both ratios are equal, 1000 / 500 and 800 / 400, so the result is 2 however width and height
    // are weighed against each other.
    scaler->SetReferenceResolution({500, 400});  // twice smaller than the screen: factor 2
    Image* corner = MakeRect("Corner", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10})
                        ->gameObject()
                        ->AddComponent<Image>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // 10 units at factor 2 cover 20 pixels from the bottom-left corner, so 19 is inside and 21
    // outside. At factor 1 the box would end at 10 and the first probe would miss.
    EXPECT_EQ(HitAt({19, 19}), corner->gameObject());
    EXPECT_EQ(HitAt({21, 5}), nullptr);
}

// ---- dispatch ----

TEST_F(EventSystemTest, TapSendsEnterDownUpClickExitToTheHitObject) {
    Record(MakeImage("Button", {0, 0}, {100, 100}));
    TestInput::TapAt({500, 400});
    RunInput();
    // Comparing the whole journal also fixes what may not appear: a touch that stays in place logs
    // no drag events. The exit comes last because a lifted finger hovers over nothing.
    EXPECT_EQ(journal, (Journal{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST_F(EventSystemTest, ACancelledTouchEndsItsGestureWithoutAClick) {
    Record(MakeImage("Button", {0, 0}, {100, 100}));
    TestInput::Press(0, {500, 400});
    // 20 pixels are enough to start a drag, while x 520 is still on the button (450 to 550), so no
    // exit comes before the end.
    TestInput::Move(0, {520, 400});
    TestInput::Cancel(0);
    RunInput();
    // A cancelled press still gets its up and end, so a handler that keeps state from down or
    // begin can clear it. Only the click is withheld.
    EXPECT_EQ(journal, (Journal{"Button:enter", "Button:down", "Button:begin", "Button:drag", "Button:up",
                                "Button:end", "Button:exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Image* button = MakeImage("Button", {0, 0}, {200, 100});
    // This component handles neither presses nor hovering, so the click is the only event that can
    // reach the journal.
    auto* click = button->gameObject()->AddComponent<ClickOnly>();
    click->journal = &journal;
    // The label has no handler but covers x 450 to 550 and y 375 to 425 in front of its parent, so
    // it is the object hit. The click then climbs from it to Button.
    MakeImage("Label", {0, 0}, {100, 50}, button->transform());
    TestInput::TapAt({500, 400});  // on the label
    RunInput();
    EXPECT_EQ(journal, (Journal{"Button:click"}));
}

TEST_F(EventSystemTest, DragAndUpGoToThePressedObjectWhereverTheFingerGoes) {
    // Left covers x 250 to 350 and Right 650 to 750, so the first step to x 400 is already off
    // Left.
    Recorder* left = Record(MakeImage("Left", {-200, 0}, {100, 100}));
    Record(MakeImage("Right", {200, 0}, {100, 100}));
    TestInput::Drag({300, 400}, {700, 400}, 4);
    RunInput();
    // Moves to x = 400, 500, 600, 700: the finger leaves Left at once and reaches Right at the end.
    const Journal expected{"Left:enter", "Left:down",   "Left:exit", "Left:begin", "Left:drag", "Left:drag",
                           "Left:drag",  "Right:enter", "Left:drag", "Left:up",    "Left:end",  "Right:exit"};
    // Right sees hover events only. Within one move, enter and exit come before the drag, and at
    // the release the order is up, end, exit.
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(left->dragDeltas.size(), 4u);
    // The first delta is the whole 100 pixel step: the distance needed to pass the threshold is
    // not taken off.
    for (glm::vec2 d : left->dragDeltas) EXPECT_EQ(d, glm::vec2(100, 0));
}

TEST_F(EventSystemTest, MovesBelowTheDragThresholdAreNoDrag) {
    Recorder* target = Record(MakeImage("Target", {0, 0}, {100, 100}));
    // Five steps of 1 pixel. Their total of 5 stays under the threshold in force, so neither a
    // single step nor their sum starts a drag.
    TestInput::Drag({500, 400}, {505, 400}, 5);
    RunInput();
    EXPECT_TRUE(target->dragDeltas.empty());
    EXPECT_EQ(journal.back(), "Target:exit");
    // Slight movement does not spoil the tap: the click is sent although the finger did not stay
    // still.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Target:click"), journal.end());
}

// The drag begins once the finger is `pixelDragThreshold` pixels from the press, that distance
// included; one pixel short is still a press.
struct ThresholdCase {
    int threshold;
    glm::vec2 move;  // from the press
    bool drags;
};

class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Distance is measured in a straight line, not per axis: {6, 8} has length 10 and {-15, 20} length
// 25, so both begin a drag though neither axis alone gets that far. {9, 0} and {0, 24} stop one
// pixel short.
TEST_P(DragThresholdTest, AMoveOfExactlyTheThresholdBeginsADrag) {
    const ThresholdCase& c = GetParam();
    EventSystem::current().pixelDragThreshold = c.threshold;
    // Covers x 400 to 600 and y 300 to 500, so even the longest move stays on it and the outcome
    // depends on the distance alone.
    Recorder* target = Record(MakeImage("Target", {0, 0}, {200, 200}));
    TestInput::Press(0, {500, 400});
    TestInput::Move(0, glm::vec2(500, 400) + c.move);
    RunInput();
    const bool began = std::find(journal.begin(), journal.end(), "Target:begin") != journal.end();
    EXPECT_EQ(began, c.drags) << "threshold " << c.threshold << ", move " << c.move.x << "," << c.move.y;
    // The move that begins the drag also delivers the first drag event, hence one delta and not
    // zero.
    EXPECT_EQ(target->dragDeltas.size(), c.drags ? 1u : 0u);
    // Ends the touch, so no press is left open when the test finishes.
    TestInput::Release(0);
    RunInput();
}

INSTANTIATE_TEST_SUITE_P(Moves, DragThresholdTest,
                         ::testing::Values(ThresholdCase{10, {10, 0}, true},
                                           ThresholdCase{10, {0, -10}, true}, ThresholdCase{10, {6, 8}, true},
                                           ThresholdCase{10, {9, 0}, false},
                                           ThresholdCase{25, {-15, 20}, true},
                                           ThresholdCase{25, {0, 24}, false}));

TEST_F(EventSystemTest, AParentTakingTheDragEndsTheChildPressWithoutClick) {
    // Item, added below, handles clicks only, so the drag goes up to List, the nearest ancestor
    // with drag handlers.
    Recorder* list = Record(MakeImage("List", {0, 0}, {400, 400}));
    Image* item = MakeImage("Item", {0, 0}, {100, 100}, list->transform());
    auto* click = item->gameObject()->AddComponent<ClickOnly>();
    click->journal = &journal;
    journal.clear();
    // Two steps of 30 pixels, to y 430 and 460. The first is still on Item, whose top edge is at
    // 450, and is already long enough to begin the drag.
    TestInput::Drag({500, 400}, {500, 460}, 2);
    RunInput();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Item:click"), 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "List:begin"), journal.end());
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredBranchOnly) {
    // The panel covers x 300 to 700, A 350 to 450 and B 550 to 650, so x 500 is on the panel
    // alone.
    Recorder* panel = Record(MakeImage("Panel", {0, 0}, {400, 200}));
    Record(MakeImage("A", {-100, 0}, {100, 100}, panel->transform()));
    Record(MakeImage("B", {100, 0}, {100, 100}, panel->transform()));
    TestInput::Press(0, {400, 400});  // on A
    TestInput::Move(0, {500, 400});   // the panel between A and B
    TestInput::Move(0, {600, 400});   // on B
    RunInput();
    // The press and the long moves log down and drag events as well. They are dropped here so that
    // only the hover order is compared.
    const Journal hoverOnly = [&] {
        Journal out;
        for (const std::string& e : journal)
            if (e.ends_with("enter") || e.ends_with("exit")) out.push_back(e);
        return out;
    }();
    // Entering A also enters its parent, the child first. The way from A over the panel to B never
    // leaves the panel, so Panel gets no exit and no second enter. The finger is not lifted, so B
    // gets no exit either.
    EXPECT_EQ(hoverOnly, (Journal{"A:enter", "Panel:enter", "A:exit", "B:enter"}));
}

TEST_F(EventSystemTest, DisabledHandlersAndNonInteractableButtonsReceiveNothing) {
    Image* parent = MakeImage("Parent", {0, 0}, {300, 300});
    auto* parentClick = parent->gameObject()->AddComponent<ClickOnly>();
    parentClick->journal = &journal;
    Image* child = MakeImage("Child", {0, 0}, {100, 100}, parent->transform());
    Recorder* recorder = Record(child);
    // Stays disabled for the whole test, so nothing logged later can come from this recorder.
    recorder->set_enabled(false);
    TestInput::TapAt({500, 400});
    RunInput();
    // The disabled recorder is skipped: the click goes on up to the parent.
    EXPECT_EQ(journal, (Journal{"Parent:click"}));

    journal.clear();
    auto* button = child->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&clicks] { ++clicks; });
    // This differs from set_enabled(false): a disabled handler is passed over, but a
    // non-interactable button still takes the click and drops it, so Parent hears nothing.
    button->SetInteractable(false);
    TestInput::TapAt({500, 400});
    RunInput();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(journal.empty()) << "a non-interactable button still stops the click";

    button->SetInteractable(true);
    // The group is on the parent while the button's own flag is on, so this shows that a group
    // also switches off buttons further down.
    auto* group = parent->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    TestInput::TapAt({500, 400});
    RunInput();
    EXPECT_EQ(clicks, 0);
    // With the group on again the same tap counts, which shows that the earlier zeros came from
    // the flags and not from a tap that missed.
    group->interactable = true;
    TestInput::TapAt({500, 400});
    RunInput();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheGestureGoesOn) {
    Image* target = MakeImage("Target", {0, 0}, {100, 100});
    auto* button = target->gameObject()->AddComponent<Button>();
    int clicks = 0;
    // The thrower subscribes first, so the counter behind it is reached only if the exception is
    // caught for that one subscriber.
    button->onClick.Subscribe([] { throw std::runtime_error("boom"); });
    button->onClick.Subscribe([&clicks] { ++clicks; });
    TestInput::TapAt({500, 400});
    RunInput();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log().Contains(LogType::Exception, "boom"));
}

TEST_F(EventSystemTest, PointerRecordLivesUntilTheFrameAfterTheRelease) {
    // The popup is stretched over the whole canvas with no extra size, so its centre, and with it
    // the button's, is at (500, 400).
    Image* button = MakeImage("Next", {0, 0}, {100, 100},
                              MakeRect("Popup", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    button->gameObject()->AddComponent<Button>();
    TestInput::Press(3, {500, 400});
    // Single ticks take the place of RunInput here, because the test has to look at the record
    // between frames.
    Tick();
    const PointerEventData* down = EventSystem::current().GetPointerData(3);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->pointerEnter(), button->gameObject());
    EXPECT_EQ(down->pointerPress(), button->gameObject());
    EXPECT_EQ(down->pointerPressRaycast.gameObject.get(), button->gameObject());

    TestInput::Release(3);
    Tick();
    // Looked up again by finger id after the tick instead of reusing the earlier pointer, as the
    // record goes away soon after the gesture.
    const PointerEventData* up = EventSystem::current().GetPointerData(3);
    ASSERT_NE(up, nullptr) << "readable in the frame the touch ended";
    // On release the pressed object moves from pointerPress to lastPress, so code that runs later
    // in that frame can still learn what was pressed.
    EXPECT_EQ(up->pointerPress(), nullptr);
    EXPECT_EQ(up->lastPress(), button->gameObject());
    // GetTouch takes a position in the touch list, not a finger id: finger 3 is the only touch and
    // therefore at 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Tick();
    EXPECT_EQ(EventSystem::current().GetPointerData(3), nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventSystemTest, FingersAreTrackedApart) {
    // Two fingers are down at once below, so multi-touch is switched on before the first press.
    runtime().application().multiTouchEnabled = true;
    Recorder* left = Record(MakeImage("Left", {-200, 0}, {100, 100}));
    Recorder* right = Record(MakeImage("Right", {200, 0}, {100, 100}));
    TestInput::Press(1, {300, 400});
    TestInput::Press(2, {700, 400});
    // The moves are interleaved and opposite, and the fingers lift in reverse order. A record
    // shared between them would mix the deltas, while Left must get only {0, 30} and Right only
    // {0, -30}.
    TestInput::Move(1, {300, 430});
    TestInput::Move(2, {700, 370});
    TestInput::Release(2);
    TestInput::Release(1);
    RunInput();
    EXPECT_EQ(left->dragDeltas, (std::vector<glm::vec2>{{0, 30}}));
    EXPECT_EQ(right->dragDeltas, (std::vector<glm::vec2>{{0, -30}}));
}

// Writes selection changes as "<object>:select" / "<object>:deselect".
class SelectionRecorder : public Behaviour, public ISelectHandler, public IDeselectHandler {
  public:
    // Has to be set before the selection changes, since both handlers write through it unchecked.
    Journal* journal = nullptr;
    void OnSelect() override { journal->push_back(gameObject()->name() + ":select"); }
    void OnDeselect() override { journal->push_back(gameObject()->name() + ":deselect"); }
};

// The old selection hears that it lost it before the new one hears that it has it, whether a press
// or the game moves the selection.
class SelectionMoveTest : public EventSystemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SelectionMoveTest, OldObjectIsDeselectedBeforeTheNewOneIsSelected) {
    const bool byPress = GetParam();
    // Offsets -200 and 200 put the centres at x 300 and 700, the points passed to select below.
    for (const auto& [name, x] : {std::pair{"A", -200.f}, std::pair{"B", 200.f}})
        MakeImage(name, {x, 0}, {100, 100})->gameObject()->AddComponent<SelectionRecorder>()->journal =
            &journal;
    auto select = [&](const char* name, glm::vec2 point) {
        if (byPress) {
            TestInput::TapAt(point);
            RunInput();
        } else {
            // Finds the object by name under the canvas, where MakeImage puts an image that is
            // given no parent.
            EventSystem::current().SetSelectedGameObject(canvasObject->transform()->Find(name)->gameObject());
        }
    };
    select("A", {300, 400});
    select("B", {700, 400});
    // The first selection logs no deselect, as nothing was selected before it.
    EXPECT_EQ(journal, (Journal{"A:select", "A:deselect", "B:select"}));
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject()->name(), "B");
}

INSTANTIATE_TEST_SUITE_P(Moves, SelectionMoveTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ByPress" : "BySetSelected"; });

// ---- the 3D seam ----

// Stands in for the physics module's camera raycaster: hits one object at a fixed distance.
class FakeWorldRaycaster : public IRaycaster {
  public:
    FakeWorldRaycaster(GameObject* target, float distance, float depth)
        : target_(target), distance_(distance), depth_(depth) {}
    // Ignores the position, so this raycaster reports its target at every point of the screen.
    void Raycast(const PointerEventData&, std::vector<RaycastResult>& results) override {
        RaycastResult hit;
        hit.gameObject = target_;
        hit.distance = distance_;
        results.push_back(hit);
    }
    // Only depth_ varies between the fakes. The other sort values are fixed, which leaves depth
    // and distance to decide among them.
    RaycasterSort sortInfo() const override { return {false, false, 0, depth_}; }

  private:
    // Plain pointer, not owned: the test creates the object and passes it in.
    GameObject* target_;
    float distance_, depth_;
};

TEST_F(EventSystemTest, WorldRaycastersRankBelowUiThenByCameraDepthAndDistance) {
    GameObject* far = GameObject::Create("Far");
    GameObject* near = GameObject::Create("Near");
    GameObject* top = GameObject::Create("OnTopCamera");
    FakeWorldRaycaster farCast(far, 10, 0), nearCast(near, 2, 0), topCast(top, 50, 1);
    EventSystem& events = EventSystem::current();
    events.AddRaycaster(&farCast);
    events.AddRaycaster(&nearCast);
    EXPECT_EQ(HitAt({10, 10}), near);
    events.AddRaycaster(&topCast);
    // Depth is compared before distance: this object is the farthest at 50 but has depth 1, and so
    // beats Near at distance 2 with depth 0.
    EXPECT_EQ(HitAt({10, 10}), top);
    Image* ui = MakeImage("Ui", {0, 0}, {100, 100});
    // The three fakes report hits here as well, so the image wins in spite of their depths and
    // distances.
    EXPECT_EQ(HitAt({500, 400}), ui->gameObject());

    auto* handler = near->AddComponent<ClickOnly>();
    handler->journal = &journal;
    // With this one gone Near is in front again, and (10, 10) lies outside the Ui image. The tap
    // shows that an object hit by a world raycaster gets its click in the same way.
    events.RemoveRaycaster(&topCast);
    TestInput::TapAt({10, 10});
    RunInput();
    EXPECT_EQ(journal, (Journal{"Near:click"}));
    // The fakes are locals registered by address, so they have to be taken out before they go out
    // of scope.
    events.RemoveRaycaster(&farCast);
    events.RemoveRaycaster(&nearCast);
}

}  // namespace
}  // namespace engine
