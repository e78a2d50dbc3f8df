#pragma once
// A scroll view: dragging moves its content inside the viewport. Clamped movement stops at the
// content's edges; elastic movement lets the content go past them against a growing resistance and
// springs back after the release; with inertia the content glides on after a drag and slows down.
// The content's position is reported as a normalised position (0 at the left/bottom end, 1 at the
// right/top end) through onValueChanged. Smaller content than the viewport aligns by its pivot.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_types.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to bring the content back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second of gliding
    Event<glm::vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible window; the scroll view's own rectangle when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void Awake() override;
    void OnDisable() override;

  private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 size() const { return max - min; }
    };
    Rect ViewRect() const;
    // The content's rectangle in the viewport's space, grown to the viewport's size when smaller.
    Bounds ContentBounds() const;
    // How far the content must move (after moving by `delta`) to be back inside the bounds.
    glm::vec2 Offset(glm::vec2 delta) const;
    bool PointerInView(const PointerEventData& eventData, glm::vec2& local) const;
    void MoveContent(glm::vec2 anchoredPosition);
    void SetNormalized(int axis, float value);
    void ReportIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 velocity_{0};
    glm::vec2 previousPosition_{0};
    glm::vec2 reported_{-1};
};

}  // namespace engine
