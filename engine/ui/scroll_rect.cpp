/*
 * Moves the content rectangle by changing its anchored position, from drags, gliding, spring-back
 * or a requested normalised position. Drag handlers place the content relative to where the drag
 * began, while LateUpdate measures velocity during the drag and uses it after the release.
 * ContentBounds and Offset supply the limits for both paths, working in the viewport's space.
 * Those distances are added straight to the anchored position, so the content's parent and the
 * viewport need matching axes and scale.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Resistance past an edge: the content follows less and less of the finger, never more than one
// viewport beyond.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    // Approaches viewSize without reaching it: 40 past the edge of a 100 viewport gives (1 - 1 /
    // 1.22) * 100, about 18.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

void ScrollRect::Awake() {
    RequireRectTransform(*gameObject());
}

void ScrollRect::OnDisable() {
    // Later OnDrag calls are then ignored until a new drag begins, and nothing glides on after
    // re-enabling.
    dragging_ = false;
    velocity_ = glm::vec2(0);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* view = viewport_.get()) return view;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewRect() const {
    const RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    // Starts inverted so that the first corner sets both ends; taking all four corners also covers
    // rotated content.
    Bounds bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec3 local = view->InverseTransformPoint(corner);
        bounds.min = glm::min(bounds.min, glm::vec2(local));
        bounds.max = glm::max(bounds.max, glm::vec2(local));
    }
    const glm::vec2 viewSize = view->rect().size();
    const glm::vec2 pivot = content->pivot();
    for (int i = 0; i < 2; ++i) {
        const float excess = viewSize[i] - bounds.size()[i];
        if (excess <= 0) continue;
        // The pivot decides which side gets the spare room. Content 60 high in a 100 viewport with
        // pivot 1 grows by 40 at the bottom only, so its top lines up with the viewport's top.
        bounds.min[i] -= excess * pivot[i];
        bounds.max[i] += excess * (1 - pivot[i]);
    }
    return bounds;
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds bounds = ContentBounds();
    bounds.min += delta;
    bounds.max += delta;
    const Rect view = ViewRect();
    const bool enabled[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!enabled[i]) continue;
        // Bounds are at least as large as the view, so a gap opens on one side at a time. With a
        // view of 0 to 100 and bounds of 20 to 320, the offset is -20.
        if (bounds.min[i] > view.min()[i]) {
            offset[i] = view.min()[i] - bounds.min[i];
        } else if (bounds.max[i] < view.max()[i]) {
            offset[i] = view.max()[i] - bounds.max[i];
        }
    }
    return offset;
}

// True when the pointer projects onto the viewport's plane, even outside its rectangle, so a drag
// can continue beyond the edge.
bool ScrollRect::PointerInView(const PointerEventData& eventData, glm::vec2& local) const {
    const RectTransform* view = viewport();
    const Canvas* canvas = Canvas::Of(*gameObject());
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                       *view, eventData.position, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::MoveContent(glm::vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    const glm::vec2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    glm::vec2 local;
    if (!isActiveAndEnabled() || !content_ || !PointerInView(eventData, local)) return;
    pointerStart_ = local;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    glm::vec2 local;
    if (!dragging_ || !isActiveAndEnabled() || !content_ || !PointerInView(eventData, local)) return;
    // Computed from the start of the drag, not step by step, so the edge resistance does not build
    // up and undoes itself when the finger returns.
    glm::vec2 position = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = Offset(position - content_->anchoredPosition());
    // Puts the content exactly at the edge; elastic movement then gives back a reduced part of the
    // overshoot.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = ViewRect().size();
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], viewSize[i]);
    }
    MoveContent(position);
}

// The velocity is kept, because LateUpdate needs it for the glide.
void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    const auto dt = static_cast<float>(Time::unscaledDeltaTime());
    const glm::vec2 offset = Offset(glm::vec2(0));
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        const glm::vec2 current = content->anchoredPosition();
        glm::vec2 position = current;
        for (int i = 0; i < 2; ++i) {
            // The spring takes precedence over inertia on an axis that is out of bounds; the other
            // axis can still glide.
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                position[i] =
                    engine::SmoothDamp(current[i], current[i] + offset[i], velocity_[i], elasticity, dt);
                if (std::abs(velocity_[i]) < 1) velocity_[i] = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // tenth of a second leaves about 82% of the speed.
                velocity_[i] *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so slow movement is cut off here.
                if (std::abs(velocity_[i]) < 1) velocity_[i] = 0;
                position[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - current);
        MoveContent(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const glm::vec2 moved = (content->anchoredPosition() - previousPosition_) / dt;
        // Blends over several frames to smooth out jitter: a 0.02 second frame counts for 20%, and
        // one of 0.1 seconds or more replaces the old value.
        velocity_ = glm::mix(velocity_, moved, std::min(1.0f, dt * 10));
    }
    // Updated on idle frames as well, so the first frame of a drag does not measure an old
    // distance.
    previousPosition_ = content->anchoredPosition();
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    const glm::vec2 now = normalizedPosition();
    if (now == reported_) return;
    // Stored before raising, so a handler that reads or moves the content does not cause the same
    // value to be reported again.
    reported_ = now;
    onValueChanged.Raise(now);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const Bounds bounds = ContentBounds();
    const Rect view = ViewRect();
    glm::vec2 out{0};
    for (int i = 0; i < 2; ++i) {
        const float hidden = bounds.size()[i] - view.size()[i];
        // Nothing is hidden, so dividing would be meaningless; the result is 0 or 1 depending on
        // whether the content starts below the view's minimum.
        if (std::abs(hidden) < 1e-3f) {
            out[i] = view.min()[i] > bounds.min[i] + 1e-3f ? 1.0f : 0.0f;
        } else {
            out[i] = (view.min()[i] - bounds.min[i]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Bounds bounds = ContentBounds();
    const Rect view = ViewRect();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // Content that fits has no scroll range, so the request is ignored.
    if (hidden <= 0) return;
    glm::vec2 position = content->anchoredPosition();
    // Value 0.25 with 200 hidden and a view starting at 0 puts the content's minimum at -50. The
    // value is not clamped, so numbers outside 0 to 1 go past the ends.
    position[axis] += (view.min()[axis] - value * hidden) - bounds.min[axis];
    content->SetAnchoredPosition(position);
    // Stops a running glide from carrying the content away from the requested position.
    velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalized(0, position);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalized(1, position);
}

}  // namespace engine
