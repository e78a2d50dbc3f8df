/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * and works backwards when the Transform is moved directly. Setters store the new value, then use
 * ApplyPlacement to write the local position and OnRectChanged to pass the change to children and
 * layouts, as far as each is affected. Changes from the Transform side arrive in
 * OnTransformChanged, which recomputes the anchored position instead. RectTransformUtility
 * projects screen points onto the resulting plane for hit tests.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/ray.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {

// Marks a write of our own to the Transform, so that OnTransformChanged does not take it for a move
// made by someone else.
class SyncScope {
  public:
    // The destructor clears the flag rather than restoring its earlier value, so scopes on one
    // flag must not nest.
    explicit SyncScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~SyncScope() { flag_ = false; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

  private:
    bool& flag_;
};

glm::vec2 XY(glm::vec3 v) {
    return {v.x, v.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

// The point in the parent's space that the anchored position is measured from; the pivot picks it
// between the two anchors. For a parent spanning x -100 to 100, anchors 0 and 1 and pivot 0.25, it
// is -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Runs lazily, also from const getters, hence the mutable fields. Setters call it before changing
// an anchor or the pivot, because the adopted position must be worked out with the old values.
void RectTransform::Bind() const {
    if (bound_) return;
    bound_ = true;
    lastParent_ = parent();
    lastLocal_ = XY(localPosition());
    anchoredPosition_ = lastLocal_ - AnchorReference();
}

void RectTransform::ApplyPlacement() {
    Bind();
    const glm::vec2 target = AnchorReference() + anchoredPosition_;
    // Recorded before the write, so a later notification with this same position is not taken for
    // an outside move.
    lastLocal_ = target;
    lastParent_ = parent();
    const glm::vec3 local = localPosition();
    if (XY(local) == target) return;
    SyncScope sync(syncing_);
    SetLocalPosition({target, local.z});
}

void RectTransform::OnRectChanged() {
    for (Transform* child : children()) {
        auto* c = dynamic_cast<RectTransform*>(child);
        if (!c) continue;
        // A fixed-size child is placed again too: its anchor point depends on this rectangle even
        // though its size does not.
        c->ApplyPlacement();
        // Only stretched children change size with their parent.
        if (c->anchorMin_ != c->anchorMax_) c->OnRectChanged();
    }
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnTransformChanged() {
    if (syncing_) return;
    if (!bound_) {
        Bind();
        return;
    }
    Transform* now = parent();
    // Fetched before lastParent_ is overwritten, because the old parent's layout must still be
    // told that it lost a child.
    Transform* before = lastParent_.get();
    const bool reparented = before != now;
    const glm::vec2 local = XY(localPosition());
    if (!reparented && local == lastLocal_) return;
    // Someone moved or re-parented us through the Transform: the placement follows the transform.
    lastParent_ = now;
    lastLocal_ = local;
    anchoredPosition_ = local - AnchorReference();
    if (!reparented) return;
    if (auto* old = dynamic_cast<RectTransform*>(before)) LayoutRebuilder::MarkLayoutForRebuild(old);
    // Stretched anchors give a different size under the new parent, so descendants have to follow.
    OnRectChanged();
}

glm::vec2 RectTransform::anchorMin() const {
    return anchorMin_;
}
glm::vec2 RectTransform::anchorMax() const {
    return anchorMax_;
}
glm::vec2 RectTransform::pivot() const {
    return pivot_;
}
glm::vec2 RectTransform::sizeDelta() const {
    return sizeDelta_;
}
glm::vec2 RectTransform::anchoredPosition() const {
    Bind();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    Bind();
    if (anchor == anchorMin_) return;
    anchorMin_ = anchor;
    ApplyPlacement();
    OnRectChanged();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    Bind();
    if (anchor == anchorMax_) return;
    anchorMax_ = anchor;
    ApplyPlacement();
    OnRectChanged();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    Bind();
    if (pivot == pivot_) return;
    pivot_ = pivot;
    // With stretched anchors the reference point shifts with the pivot, so the local position
    // changes although the anchored position does not.
    ApplyPlacement();
    OnRectChanged();
}

// Moving alters neither the size nor the children's local positions, so OnRectChanged is not
// needed.
void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Bind();
    anchoredPosition_ = position;
    ApplyPlacement();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    Bind();
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    // The pivot's place does not depend on the size, so the local position needs no update.
    OnRectChanged();
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_);
}

// Splits the shift between size and position so the opposite edges stay put. With size delta 100,
// pivot 0.5 and position 0, moving the offset from -50 to -70 gives size delta 120 and position
// -10, and offsetMax stays 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 delta = offset - offsetMin();
    const glm::vec2 position = anchoredPosition_ + delta * (glm::vec2(1) - pivot_);
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 delta = offset - offsetMax();
    const glm::vec2 position = anchoredPosition_ + delta * pivot_;
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(position);
}

Rect RectTransform::rect() const {
    // A parent 400 wide, anchors 0 and 1 and a size delta of -20 give a width of 380; pivot 0.5
    // then puts the left edge at -190.
    const glm::vec2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    glm::vec2 delta = sizeDelta_;
    // Takes off what the anchors already contribute: a size of 300 between anchors 0 and 1 of a
    // 400 wide parent needs a delta of -100.
    delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    Bind();
    glm::vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
    min[i] = max[i] = fromEnd ? 1.0f : 0.0f;
    delta[i] = size;
    // Measures from the edge to the pivot. For the right edge, inset 10, size 50 and pivot 0.5
    // give -10 - 25 = -35.
    position[i] = fromEnd ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    // The fields are written directly, not through the setters, so children and layouts are
    // updated once with the final values.
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    anchoredPosition_ = position;
    ApplyPlacement();
    OnRectChanged();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint, const Camera* camera,
                                                              glm::vec2& localPoint) {
    // Without a camera, world space is screen space: the view runs straight along +z.
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint, 0})
                           : Ray({screenPoint.x, screenPoint.y, 0}, {0, 0, 1});
    const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    // Without a camera the plane may lie on either side of z = 0, so a negative distance is a
    // valid hit.
    if (camera && distance < 0) return false;
    const glm::vec3 local = rect.InverseTransformPoint(ray.GetPoint(distance));
    // localPoint is written only on success; callers must not read it after false.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = XY(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint) {
    return camera ? XY(camera->WorldToScreenPoint(worldPoint)) : XY(worldPoint);
}

glm::vec2 RectTransformUtility::CenterOnScreen(const RectTransform& rect) {
    const Canvas* canvas = Canvas::Of(*rect.gameObject());
    const glm::vec3 center = rect.TransformPoint({rect.rect().center(), 0});
    return WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, center);
}

// Calling it again is harmless, since an existing RectTransform is returned as it is.
RectTransform* RequireRectTransform(GameObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(object.transform())) return rect;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
