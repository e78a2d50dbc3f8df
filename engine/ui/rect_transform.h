#pragma once
// The placement of a UI element: a rectangle positioned by anchors in its parent's rectangle, a
// pivot, an anchored position and a size delta. It replaces the object's Transform and keeps the
// Transform's local position in step, so world positions, hit tests and child rectangles are real.
//
// Conventions: UI space is y-up; anchors and pivot are fractions of the parent's and own rectangle
// from its bottom-left corner. `rect()` is in the element's own space with the pivot at the origin.
// Its size is parent size x (anchorMax - anchorMin) + sizeDelta. A parent that is not a
// RectTransform counts as a zero-size rectangle at its origin.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/tween_targets.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Camera;
class GameObject;

enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class RectTransform : public Transform, public IAnchoredTarget {
  public:
    glm::vec2 anchorMin() const;
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 anchorMax() const;
    void SetAnchorMax(glm::vec2 anchor);
    glm::vec2 pivot() const;
    // The pivot point keeps its place (the anchored position does not change); the rectangle moves.
    void SetPivot(glm::vec2 pivot);
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position) override;
    glm::vec2 sizeDelta() const;
    void SetSizeDelta(glm::vec2 size);
    // The corners relative to the anchor corners; setting one moves that edge only.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 offset);

    Rect rect() const;
    // Makes the size along the axis `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the edge to the parent's edge, `inset` in from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> GetWorldCorners() const;

    glm::vec2 GetAnchoredPosition() const override { return anchoredPosition(); }

  protected:
    void OnTransformChanged() override;

  private:
    // The parent's rectangle in its own space, or an empty one at its origin.
    Rect ParentRect() const;
    glm::vec2 AnchorReference() const;
    // Adopts the current local position as the placement, once, after the transform was replaced.
    void Bind() const;
    void ApplyPlacement();
    // The size changed: children follow and layouts are told.
    void OnRectChanged();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    mutable glm::vec2 anchoredPosition_{0};
    mutable glm::vec2 lastLocal_{0};  // the local position this rectangle last agreed with
    mutable Ref<Transform> lastParent_;
    mutable bool bound_ = false;
    bool syncing_ = false;
};

// Conversions between screen points and UI rectangles. `camera` is the event camera of the
// rectangle's canvas; null for screen-space canvases without a camera, whose world space is screen
// pixels.
struct RectTransformUtility {
    // The point of the rectangle's plane under the screen point, in the rectangle's own space; false
    // when the plane is edge-on to the view or behind the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                             const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint);
    // The screen point at the centre of the rectangle, through its canvas's event camera.
    static glm::vec2 CenterOnScreen(const RectTransform& rect);
};

// The object's RectTransform, added in place of its Transform when it has none.
RectTransform* RequireRectTransform(GameObject& object);

}  // namespace engine
