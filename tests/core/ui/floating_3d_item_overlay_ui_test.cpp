/*
 * Checks items laid over the game in front of an orthographic camera: balloons that drift between
 * the borders of the visible rectangle, and elements pinned to anchor points of it. The handler
 * measures the rectangle from its camera and layer and shares it through static calls, so the
 * fixture initializes the handler before any overlay. After a change of resolution the borders are
 * measured again first, and the overlays are told second. The balloon tests start with the time
 * scale at 0, because the drift runs on unscaled time.
 */
#include "core/ui/floating_3d_item_overlay_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/ui/rect_3d_overlay_ui.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/physics/physics_raycaster.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/test_input.h"
#include "tests/core/ui/ui_test_support.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// A balloon that notes where it was each time it reached an edge. The next move has already
// started then, so the last contact edge is the edge it now heads for.
class TestBalloon : public Floating3DItemOverlayUIElement {
  public:
    // One arrival: position is the point just reached, heading the edge of the move that follows.
    // The heading of hit i must therefore be the edge on which hit i + 1 lies.
    struct Hit {
        Edges heading;
        glm::vec3 position;
    };
    std::vector<Hit> hits;
    int taps = 0;

  protected:
    void OnTappedOnTheItem() override { ++taps; }
    void OnHitToBorder() override { hits.push_back({LastContactEdge(), transform()->position()}); }
};

// An orthographic overlay camera at the origin looking down +z at the overlay layer 10 units away:
// on a 1080 x 1920 screen the visible rectangle is x in [-2.8125, 2.8125], y in [-5, 5].
class OverlayLayerTest : public engine::testing::HeadlessRuntime {
  protected:
    // Half the height is the camera's orthographic size, 5. Half the width is 5 * 1080 / 1920 =
    // 2.8125.
    static constexpr float kLeft = -2.8125f, kRight = 2.8125f, kTop = 5, kBottom = -5, kLayerZ = 10;

    void SetUp() override {
        testing::InstallFakeFlow();
        engine::Screen::SetResolution(1080, 1920, true);
        auto* cameraObject = engine::GameObject::Create("OverlayCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        layer = engine::GameObject::Create("OverlayLayer");
        layer->transform()->SetPosition({0, 0, kLayerZ});
        handler = engine::GameObject::Create("Handler")->AddComponent<Floating3DItemOverlayUIsHandler>();
        // The camera and the layer must be set before Initialize, which measures the rectangle
        // with them.
        handler->overlayCamera = camera;
        handler->overlayParent = layer;
        handler->Initialize();
    }
    // Makes the screen narrower (as a lower render scale would) and tells the overlays.
    void HalveScreenWidth() {
        // Half the width in pixels at the same height: the right border moves to 5 * 540 / 1920 =
        // 1.40625, while top and bottom stay.
        engine::Screen::SetResolution(540, 1920, true);
        // The borders come first, since the overlays place their items by them. In the other order
        // the items would be placed by the old width.
        Floating3DItemOverlayUIsHandler::UpdateBorders();
        OverlayUI::UpdateOverlays();
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* layer = nullptr;
    Floating3DItemOverlayUIsHandler* handler = nullptr;
};

TEST_F(OverlayLayerTest, TheHandlerMeasuresTheVisibleRectangleAndItsChanges) {
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft().x, kLeft, 1e-4);
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft().y, kTop, 1e-4);
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft().z, kLayerZ, 1e-4);
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportBottomRight().x, kRight, 1e-4);
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportBottomRight().y, kBottom, 1e-4);
    // Halfway between the top at 5 and the bottom at -5.
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportHalfBottomRight().y, 0, 1e-4);

    HalveScreenWidth();
    EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportBottomRight().x, kRight / 2, 1e-4);
    EXPECT_FLOAT_EQ(Floating3DItemOverlayUIsHandler::CurrentResolutionRatio(), 0.5f);
}

// ---- floating items ----

class FloatingItemTest : public OverlayLayerTest {
  protected:
    void SetUp() override {
        OverlayLayerTest::SetUp();
        engine::Time::SetTimeScale(0);  // the drift runs on unscaled time
        auto* overlayObject = engine::GameObject::Create("Balloons", layer->transform(), false);
        overlay = overlayObject->AddComponent<Floating3DItemOverlayUI>();
        auto* item = engine::GameObject::Create("Balloon", overlayObject->transform());
        // Starts away from the origin, so that a test can tell that opening puts the item back
        // there.
        item->transform()->SetLocalPosition({1, 1, 0});
        collider = item->AddComponent<engine::SphereCollider>();
        balloon = item->AddComponent<TestBalloon>();
        balloon->sphereCollider = collider;
        // Even the rectangle's diagonal, about 11.5 units, takes less than 0.6 s at this speed, so
        // long runs collect many hits.
        balloon->speed = 20;
    }
    // The inset that keeps the whole item inside, as the item measures it.
    float Radius() const { return collider->bounds().size().x / 2; }
    // The inset edge the point lies on, or None.
    static Edges EdgeOf(glm::vec3 p, float left, float right, float top, float bottom, float r) {
        // Tolerance for the rounding of a moved position. The vertical borders are tested first,
        // so a point in a corner counts as Left or Right.
        constexpr float e = 1e-3f;
        if (std::abs(p.x - (left + r)) < e) return Edges::Left;
        if (std::abs(p.x - (right - r)) < e) return Edges::Right;
        if (std::abs(p.y - (top - r)) < e) return Edges::Top;
        if (std::abs(p.y - (bottom + r)) < e) return Edges::Bottom;
        return Edges::None;
    }

    Floating3DItemOverlayUI* overlay = nullptr;
    engine::SphereCollider* collider = nullptr;
    TestBalloon* balloon = nullptr;
};

// A draw v, the edge last touched and the edge that must be picked from the two.
struct EdgeCase {
    float v;
    Edges last;
    Edges expected;
};

TEST(FloatingEdgeRuleTest, TheDigitsOfTheDrawPickTheEdgeAndTheLastEdgeIsAvoided) {
    // a = whole part of 100 v, b = whole part of 1000 v: b odd pairs Top/Left, b even Bottom/Right;
    // a even prefers the vertical edge of the pair, a odd the horizontal one.
    const std::vector<EdgeCase> cases{
        {0.0005f, Edges::None, Edges::Bottom},  {0.0005f, Edges::Bottom, Edges::Right},
        {0.0015f, Edges::None, Edges::Top},     {0.0015f, Edges::Top, Edges::Left},
        {0.0115f, Edges::None, Edges::Left},    {0.0115f, Edges::Left, Edges::Top},
        {0.0125f, Edges::Right, Edges::Bottom}, {0.0125f, Edges::Top, Edges::Right},
        {1.0f, Edges::Bottom, Edges::Right},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(Floating3DItemOverlayUIElement::PickEdge(c.v, c.last), c.expected)
            << "v " << c.v << ", last " << static_cast<int>(c.last);
}

TEST_F(FloatingItemTest, InEdgeModeConsecutiveTargetsNeverLieOnTheSameEdge) {
    balloon->onlyBounceFromEdges = true;
    overlay->Initialize();
    overlay->Open();
    Tick(3000);

    // 3000 ticks are 50 s, enough for over 80 moves. Without this check the loop below would pass
    // on an empty list.
    ASSERT_GT(balloon->hits.size(), 50u);
    const float r = Radius();
    // A collider without a size would make the inset checks below meaningless.
    EXPECT_GT(r, 0.4f);
    std::set<Edges> seen;
    Edges previous = Edges::None;
    for (std::size_t i = 0; i < balloon->hits.size(); ++i) {
        const auto& hit = balloon->hits[i];
        const Edges reached = EdgeOf(hit.position, kLeft, kRight, kTop, kBottom, r);
        EXPECT_NE(reached, Edges::None) << "hit " << i << " is on an edge, inset by the item's radius";
        EXPECT_NE(reached, previous) << "hit " << i;
        EXPECT_NE(hit.heading, reached) << "the next target of hit " << i << " is on another edge";
        // The first hit has no earlier heading to compare with.
        if (i > 0) {
            EXPECT_EQ(reached, balloon->hits[i - 1].heading) << "hit " << i;
        }
        EXPECT_GE(hit.position.x, kLeft + r - 1e-3f);
        EXPECT_LE(hit.position.x, kRight - r + 1e-3f);
        EXPECT_LE(hit.position.y, kTop - r + 1e-3f);
        EXPECT_GE(hit.position.y, kBottom + r - 1e-3f);
        seen.insert(reached);
        previous = reached;
    }
    // None was ruled out for each hit, so four different values mean that all the edges were
    // reached.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(FloatingItemTest, AMoveLastsItsDistanceOverTheSpeedWhateverTheTimeScale) {
    // The set-up has stopped scaled time, so arriving at all shows that the move does not depend
    // on it.
    balloon->speed = 2;
    balloon->transform()->SetPosition({0, 0, kLayerZ});
    int frames = 0;
    bool arrived = false;
    balloon->FloatToPosition({3, 0, kLayerZ}, engine::Ease::Linear, std::nullopt, [&] { arrived = true; });
    // The frame limit ends the test if the move never arrives.
    while (!arrived && frames < 1000) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(frames, 90) << "3 units at 2 units per second is 1.5 s";
    EXPECT_NEAR(balloon->transform()->position().x, 3, 1e-4);
}

TEST_F(FloatingItemTest, OpeningStartsTheDriftFromTheOverlaysOriginAndClosingStopsIt) {
    overlay->Initialize();
    EXPECT_FALSE(balloon->gameObject()->activeSelf()) << "hidden until the overlay opens";
    overlay->Open();
    EXPECT_TRUE(balloon->gameObject()->activeSelf());
    EXPECT_EQ(balloon->transform()->localPosition(), glm::vec3(0));
    Tick(30);
    EXPECT_TRUE(balloon->IsMoving());
    EXPECT_NE(balloon->transform()->localPosition(), glm::vec3(0));

    overlay->Close();
    EXPECT_FALSE(balloon->IsMoving());
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
}

TEST_F(FloatingItemTest, ANewRenderScaleRestartsAMovingItemInsideTheNewBorders) {
    balloon->onlyBounceFromEdges = true;
    overlay->Initialize();
    overlay->Open();
    Tick(200);
    HalveScreenWidth();
    // Counted after the change, so that hits made inside the old borders are left out of the loop
    // below.
    const std::size_t before = balloon->hits.size();
    Tick(2000);

    const float r = Radius();
    ASSERT_GT(balloon->hits.size(), before + 20);
    for (std::size_t i = before; i < balloon->hits.size(); ++i)
        EXPECT_NE(EdgeOf(balloon->hits[i].position, kLeft / 2, kRight / 2, kTop, kBottom, r), Edges::None)
            << "hit " << i;
}

TEST_F(FloatingItemTest, AnItemThatIsNotMovingIsNotRestarted) {
    overlay->Initialize();
    // The overlay was never opened, so the border update must neither show its item nor set it
    // moving.
    HalveScreenWidth();
    EXPECT_FALSE(balloon->IsMoving());
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
}

TEST_F(FloatingItemTest, ATapOnTheDriftingItemReachesItThroughTheOverlayCamera) {
    camera->gameObject()->AddComponent<engine::PhysicsRaycaster>();
    overlay->Initialize();
    overlay->Open();
    Tick(10);
    // The item must stand still, or it would drift away from the point computed for the tap.
    balloon->StopFloating();
    // The fixed steps need scaled time, which the set-up has stopped. Without them the collider
    // would stay behind the item and the tap could miss it.
    engine::Time::SetTimeScale(1);
    Tick(2);  // colliders follow their transforms at the fixed step
    const glm::vec3 onScreen = camera->WorldToScreenPoint(balloon->transform()->position());
    engine::TestInput::TapAt({onScreen.x, onScreen.y});
    Tick(2);
    EXPECT_EQ(balloon->taps, 1);

    // 300 pixels are 300 * 10 / 1920 = 1.5625 units, here along both axes, which takes the tap off
    // the item.
    engine::TestInput::TapAt({onScreen.x + 300, onScreen.y + 300});
    Tick(2);
    EXPECT_EQ(balloon->taps, 1) << "a tap beside the item is not a tap on it";
}

TEST_F(FloatingItemTest, AnOverlayWithoutAnItemLogsAndStaysInert) {
    // The item has to be gone before Initialize, which looks for it and logs the error.
    engine::Object::Destroy(balloon->gameObject());
    Tick();
    overlay->Initialize();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is an error with floating 3d item!"));
    overlay->Open();
    overlay->Close();
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0u);
}

// ---- rectangle overlays ----

class TestRectOverlay : public Rect3DOverlayUI {
  protected:
    // The hooks are left empty, so the positions checked below come from the base class alone.
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
};

// One element's layout and where its centre must land. The anchor is a fraction of the visible
// rectangle and the pivot a fraction of the element, both counted from the bottom left.
struct PlacementCase {
    glm::vec2 anchor;
    glm::vec2 pivot;
    engine::Rect rect;
    glm::vec2 expected;  // for the full-width screen
};

TEST_F(OverlayLayerTest, RectangleElementsSitAtTheirAnchorPointsOfTheVisibleRectangle) {
    // The centre is the anchor point + the rect's offset + (0.5 - pivot) * size. In the second row
    // the anchor is the bottom right corner and the size 2 x 1, so x moves by 0.5 * 2 = 1 and y by
    // -0.5 * 1 = -0.5.
    const std::vector<PlacementCase> cases{
        {{0, 1}, {0.5f, 0.5f}, {0.2f, -0.3f, 1, 1}, {kLeft + 0.2f, kTop - 0.3f}},
        {{1, 0}, {0, 1}, {0, 0, 2, 1}, {kRight + 1, kBottom - 0.5f}},
        {{0.5f, 0.5f}, {1, 0}, {0, 0, 1, 2}, {-0.5f, 1}},
    };
    auto* overlayObject = engine::GameObject::Create("KeySlots", layer->transform(), false);
    auto* overlay = overlayObject->AddComponent<TestRectOverlay>();
    std::vector<Rect3DOverlayUIElement*> elements;
    for (const PlacementCase& c : cases) {
        auto* element = engine::GameObject::Create("Slot", overlayObject->transform(), false)
                            ->AddComponent<Rect3DOverlayUIElement>();
        element->Anchor = c.anchor;
        element->Pivot = c.pivot;
        element->RectTransform = c.rect;
        // A depth other than the layer's 10 shows that placing changes x and y only.
        element->transform()->SetPosition({0, 0, 7});
        elements.push_back(element);
    }
    overlay->Initialize();
    overlay->Open();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const glm::vec3 p = elements[i]->transform()->position();
        EXPECT_NEAR(p.x, cases[i].expected.x, 1e-4) << "case " << i;
        EXPECT_NEAR(p.y, cases[i].expected.y, 1e-4) << "case " << i;
        EXPECT_NEAR(p.z, 7, 1e-4) << "the element keeps its depth";
    }

    HalveScreenWidth();
    // The anchor point moves with the border, but the offset stays in world units: -1.40625 + 0.2
    // = -1.20625.
    EXPECT_NEAR(elements[0]->transform()->position().x, kLeft / 2 + 0.2f, 1e-4)
        << "placed again on the update";
}

}  // namespace
}  // namespace game
