#pragma once
// Overlays of the 3D overlay layer (objects a dedicated camera shows in front of the game), placed
// by the visible screen rectangle. `Floating3DItemOverlayUIsHandler` measures that rectangle and
// keeps it where both overlay bases read it; a `Floating3DItemOverlayUI` lets its element (a balloon,
// a bubble) drift from point to point inside the rectangle, or bounce from edge to edge, while the
// overlay is open, and reports taps and edge hits to its subclass.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/ui/event_handlers.h"

namespace game {

class Floating3DItemOverlayUIsHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> overlayCamera;
    engine::Ref<engine::GameObject> overlayParent;

    // Stores camera and parent for the overlays, measures the borders and remembers the screen
    // width and this handler's scale of now.
    void Initialize();

    // Measures the borders again after a change of render scale.
    static void UpdateBorders();
    static glm::vec3 ScreenPointToOverlayUIPoint(glm::vec3 position);
    // Shows or hides the whole overlay layer.
    static void SetActiveCurrentFloatingObject(bool value);

    // World points of the viewport's top-left and bottom-right corners and of its right edge's
    // middle, at the distance between the overlay camera and the overlay parent.
    static glm::vec3 ViewportTopLeft();
    static glm::vec3 ViewportBottomRight();
    static glm::vec3 ViewportHalfBottomRight();
    static float CurrentResolutionRatio();  // screen width now / screen width at start
    static glm::vec3 CameraUp();
    static float StartScreenWidth();
    static glm::vec3 StartScale();
};

// The screen edge an item last bounced off; one value at a time.
enum class Edges : int { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

class Floating3DItemOverlayUIElement : public engine::Behaviour, public engine::IPointerDownHandler {
  public:
    float speed = 1;  // world units per second
    engine::AnimationCurve movementCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    engine::Ref<engine::SphereCollider> sphereCollider;
    bool onlyBounceFromEdges = false;
    // Content authors the curve as its keys.
    void SetMovementCurve(std::vector<engine::Keyframe> keys) {
        movementCurve = engine::AnimationCurve(std::move(keys));
    }

    // Hides the item until its overlay opens.
    virtual void Initialize();
    // Cancels the move and hides the item.
    virtual void Disable();

    // Shows the item and starts the endless drift.
    void StartFloating();
    void StopFloating();
    // Restarts a running drift inside the current borders; an item that is not moving stays still.
    void UpdateFloating();
    // Moves to `position` at the custom speed (else the authored one) on unscaled time.
    void FloatToPosition(glm::vec3 position, engine::Ease easeType, std::optional<float> customSpeed,
                         std::function<void()> onComplete);
    void FloatToPosition(glm::vec3 position, const engine::AnimationCurve& animationCurve,
                         std::optional<float> customSpeed, std::function<void()> onComplete);
    void FloatToRandomPosition(std::function<void()> onComplete);
    glm::vec3 GetRandomPointInRectangle() const;
    // A point on an edge other than the last one bounced off, inset so the whole item stays inside.
    glm::vec3 GetRandomPointOnEdgesOfRectangle();

    // The edge rule of the bounce: `v` in [0, 1] picks a pair of edges by the parity of its third
    // decimal digit and one of the pair by its second, taking the other when the preferred one is
    // `lastContactEdge`.
    static Edges PickEdge(float v, Edges lastContactEdge);
    Edges LastContactEdge() const { return _lastContactEdge; }
    bool IsMoving() const { return _currentMove.HasActiveTween(); }

    // A pointer press on the item is a tap.
    void OnPointerDown(const engine::PointerEventData& eventData) override;

  protected:
    virtual void OnTappedOnTheItem() = 0;
    // Edge mode only: the item has reached an edge.
    virtual void OnHitToBorder() = 0;

  private:
    void StartTween(glm::vec3 position, std::optional<float> customSpeed,
                    const std::function<void(engine::TweenDescriptor&)>& setEase,
                    std::function<void()> onComplete);
    void FloatLoop();
    float ItemRadius() const;

    TweenWrapper _currentMove;
    std::function<glm::vec3()> _randomTarget;
    Edges _lastContactEdge = Edges::None;
};

class Floating3DItemOverlayUI : public OverlayUI {
  public:
    // Authored, or the first element among the descendants, inactive ones included.
    engine::Ref<Floating3DItemOverlayUIElement> element;

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;
    // After a change of render scale.
    virtual void OnUpdated();
};

}  // namespace game
