/*
 * Keeps the visible rectangle of the overlay layer in shared state and moves items within it. The
 * handler's `Initialize` must run before an item drifts, since the target points are read from the
 * borders it measured. Opening an overlay starts a loop: a target is picked, a tween moves the
 * item there, and its completion picks the next target. The loop ends when the tween is cancelled
 * without its completion, as closing does; a border update cancels it and starts afresh.
 */
#include "core/ui/floating_3d_item_overlay_ui.h"

#include <cmath>

#include "core/tween/ltween_extension.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace game {

namespace {
// Until `Initialize` has run, the borders are all zero, so a target picked inside the rectangle is
// the world origin.
struct FloatingOverlayStatics {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> parent;
    glm::vec3 viewportTopLeft{0};
    glm::vec3 viewportBottomRight{0};
    glm::vec3 viewportHalfBottomRight{0};
    float startScreenWidth = 0;
    glm::vec3 startScale{1};
    float currentResolutionRatio = 1;
    glm::vec3 cameraUp{0, 1, 0};
};

FloatingOverlayStatics& S() {
    return engine::StaticState<FloatingOverlayStatics>();
}

void MeasureBorders() {
    FloatingOverlayStatics& s = S();
    engine::Camera* camera = s.camera.get();
    engine::GameObject* parent = s.parent.get();
    if (!camera || !parent) {
        engine::Debug::LogError(
            "Floating3DItemOverlayUIsHandler: the overlay camera or parent is missing; borders are not "
            "measured");
        return;
    }
    // The viewport's world size grows with depth under a perspective camera, so the corners are
    // taken at the parent's distance.
    const float distance = glm::distance(camera->transform()->position(), parent->transform()->position());
    s.viewportTopLeft = camera->ViewportToWorldPoint({0, 1, distance});
    s.viewportBottomRight = camera->ViewportToWorldPoint({1, 0, distance});
    s.viewportHalfBottomRight = camera->ViewportToWorldPoint({1, 0.5f, distance});
    s.cameraUp = camera->transform()->up();
}
}  // namespace

void Floating3DItemOverlayUIsHandler::Initialize() {
    FloatingOverlayStatics& s = S();
    // Stored first, because `MeasureBorders` reads them from the shared state.
    s.camera = overlayCamera;
    s.parent = overlayParent;
    MeasureBorders();
    s.startScreenWidth = static_cast<float>(engine::Screen::width());
    s.startScale = transform()->localScale();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    MeasureBorders();
    FloatingOverlayStatics& s = S();
    // A start at 1080 wide and 810 now gives 0.75; without a start width the ratio keeps its
    // value.
    if (s.startScreenWidth > 0)
        s.currentResolutionRatio = static_cast<float>(engine::Screen::width()) / s.startScreenWidth;
}

glm::vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(glm::vec3 position) {
    engine::Camera* camera = S().camera.get();
    if (!camera) {
        engine::Debug::LogError(
            "Floating3DItemOverlayUIsHandler: no overlay camera; the screen point is returned as it is");
        return position;
    }
    return camera->ScreenToWorldPoint(position);
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool value) {
    if (engine::GameObject* parent = S().parent.get()) parent->SetActive(value);
}

glm::vec3 Floating3DItemOverlayUIsHandler::ViewportTopLeft() {
    return S().viewportTopLeft;
}
glm::vec3 Floating3DItemOverlayUIsHandler::ViewportBottomRight() {
    return S().viewportBottomRight;
}
glm::vec3 Floating3DItemOverlayUIsHandler::ViewportHalfBottomRight() {
    return S().viewportHalfBottomRight;
}
float Floating3DItemOverlayUIsHandler::CurrentResolutionRatio() {
    return S().currentResolutionRatio;
}
glm::vec3 Floating3DItemOverlayUIsHandler::CameraUp() {
    return S().cameraUp;
}
float Floating3DItemOverlayUIsHandler::StartScreenWidth() {
    return S().startScreenWidth;
}
glm::vec3 Floating3DItemOverlayUIsHandler::StartScale() {
    return S().startScale;
}

// ---- element ----

void Floating3DItemOverlayUIElement::Initialize() {
    Disable();
}

void Floating3DItemOverlayUIElement::Disable() {
    StopFloating();
    gameObject()->SetActive(false);
}

void Floating3DItemOverlayUIElement::StartFloating() {
    gameObject()->SetActive(true);
    StopFloating();
    if (onlyBounceFromEdges) {
        _randomTarget = [this] { return GetRandomPointOnEdgesOfRectangle(); };
    } else {
        _randomTarget = [this] { return GetRandomPointInRectangle(); };
    }
    FloatLoop();
}

// Each arrival asks for the next move, so the drift has no end of its own; a speed that
// `StartTween` refuses breaks the chain.
void Floating3DItemOverlayUIElement::FloatLoop() {
    FloatToRandomPosition([this] { FloatLoop(); });
}

void Floating3DItemOverlayUIElement::StopFloating() {
    // Running the completion here would start the next move through `FloatLoop`.
    _currentMove.Cancel(false);
}

// The old target may lie outside the new borders, so it is dropped and a fresh one picked.
void Floating3DItemOverlayUIElement::UpdateFloating() {
    if (!_currentMove.HasActiveTween()) return;
    _currentMove.Cancel(false);
    StartFloating();
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition(std::function<void()> onComplete) {
    const glm::vec3 target = _randomTarget ? _randomTarget() : GetRandomPointInRectangle();
    FloatToPosition(target, movementCurve, std::nullopt, [this, onComplete = std::move(onComplete)] {
        // This starts the next move while drifting, so `OnHitToBorder` runs with that move already
        // under way and can stop it with `StopFloating`.
        if (onComplete) onComplete();
        if (onlyBounceFromEdges) OnHitToBorder();
    });
}

void Floating3DItemOverlayUIElement::FloatToPosition(glm::vec3 position, engine::Ease easeType,
                                                     std::optional<float> customSpeed,
                                                     std::function<void()> onComplete) {
    StartTween(
        position, customSpeed, [easeType](engine::TweenDescriptor& d) { d.SetEase(easeType); },
        std::move(onComplete));
}

void Floating3DItemOverlayUIElement::FloatToPosition(glm::vec3 position,
                                                     const engine::AnimationCurve& animationCurve,
                                                     std::optional<float> customSpeed,
                                                     std::function<void()> onComplete) {
    // The curve is captured by reference, which works because `StartTween` calls `setEase` before
    // it returns.
    StartTween(
        position, customSpeed, [&animationCurve](engine::TweenDescriptor& d) { d.SetEase(animationCurve); },
        std::move(onComplete));
}

void Floating3DItemOverlayUIElement::StartTween(glm::vec3 position, std::optional<float> customSpeed,
                                                const std::function<void(engine::TweenDescriptor&)>& setEase,
                                                std::function<void()> onComplete) {
    const float moveSpeed = customSpeed.value_or(speed);
    // Written as a negation so that NaN is refused as well as 0 and negative speeds; `onComplete`
    // is then not called.
    if (!(moveSpeed > 0)) {
        engine::Debug::LogError("Floating3DItemOverlayUIElement '" + gameObject()->name() +
                                "': the speed must be above 0; the item does not move");
        return;
    }
    // Time follows from distance: 6 units at speed 2 take 3 s, so near and far targets are reached
    // at the same average speed.
    const float duration = glm::distance(transform()->position(), position) / moveSpeed;
    engine::TweenDescriptor move = engine::Tween::Move(gameObject(), position, duration);
    setEase(move);
    move.SetIgnoreTimeScale(true).SetOnComplete(std::move(onComplete));
    _currentMove = LTweenExtension::GetWrapped(move, gameObject());
}

glm::vec3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle() const {
    const glm::vec3 topLeft = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const glm::vec3 bottomRight = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    const float x = engine::Random::Range(topLeft.x, bottomRight.x);
    const float y = engine::Random::Range(bottomRight.y, topLeft.y);
    return {x, y, topLeft.z};
}

// One candidate comes from each axis, so the fallback always differs from `lastContactEdge`. For v
// = 0.3475, a is 34 (even, so vertical goes first) and b is 347 (odd, so Top and Left are the
// candidates): the result is Top, or Left when Top was last. For 0.375, a is 37 and b is 375, so
// Left goes first.
Edges Floating3DItemOverlayUIElement::PickEdge(float v, Edges lastContactEdge) {
    const auto a = static_cast<long>(std::floor(100.0 * v));
    const auto b = static_cast<long>(std::floor(1000.0 * v));
    const bool bOdd = b % 2 != 0;
    const Edges vertical = bOdd ? Edges::Top : Edges::Bottom;
    const Edges horizontal = bOdd ? Edges::Left : Edges::Right;
    const bool preferVertical = a % 2 == 0;
    const Edges preferred = preferVertical ? vertical : horizontal;
    const Edges other = preferVertical ? horizontal : vertical;
    return preferred == lastContactEdge ? other : preferred;
}

float Floating3DItemOverlayUIElement::ItemRadius() const {
    // Without a collider the item counts as a point and its centre goes right onto the edge.
    if (!sphereCollider) return 0;
    return sphereCollider->bounds().size().x / 2;
}

glm::vec3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle() {
    const glm::vec3 topLeft = Floating3DItemOverlayUIsHandler::ViewportTopLeft();
    const glm::vec3 bottomRight = Floating3DItemOverlayUIsHandler::ViewportBottomRight();
    const float left = topLeft.x, right = bottomRight.x, top = topLeft.y, bottom = bottomRight.y;
    const float r = ItemRadius();
    const Edges edge = PickEdge(engine::Random::value(), _lastContactEdge);
    glm::vec3 point{0, 0, bottomRight.z};
    switch (edge) {
        case Edges::Left:
        case Edges::Right:
            // With left -4, right 4 and a radius of 0.5, the x here is -3.5 or 3.5.
            point.x = edge == Edges::Left ? left + r : right - r;
            point.y = engine::Random::Range(top - r, bottom + r);
            break;
        default:
            point.y = edge == Edges::Top ? top - r : bottom + r;
            point.x = engine::Random::Range(left + r, right - r);
            break;
    }
    // Recorded when the target is picked, not on arrival; it bars the same edge from the next
    // pick.
    _lastContactEdge = edge;
    return point;
}

void Floating3DItemOverlayUIElement::OnPointerDown(const engine::PointerEventData&) {
    OnTappedOnTheItem();
}

// ---- overlay ----

void Floating3DItemOverlayUI::OnInitialize() {
    if (!element) element = GetComponentInChildren<Floating3DItemOverlayUIElement>(true);
    if (!element) {
        engine::Debug::LogError("There is an error with floating 3d item!");
        return;
    }
    element->Initialize();
    gameObject()->SetActive(true);
    // `BaseUI::Initialize` runs this hook once, so there is one subscription, and it stays while
    // the overlay is closed.
    Updated().Subscribe(this, &Floating3DItemOverlayUI::OnUpdated);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any&) {
    if (!element) return;
    // Cancelling comes first, as a running move would pull the item away from the reset position.
    element->Disable();
    element->transform()->SetLocalPosition(glm::vec3(0));
}

void Floating3DItemOverlayUI::OnAfterOpen(const std::any&) {
    if (element) element->StartFloating();
}

void Floating3DItemOverlayUI::OnAfterClose() {
    // This also drops the tween, so an `Updated` raised while closed finds nothing moving and does
    // not show the item.
    if (element) element->Disable();
}

void Floating3DItemOverlayUI::OnUpdated() {
    if (element) element->UpdateFloating();
}

}  // namespace game
