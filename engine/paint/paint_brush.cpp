/*
 * Turns the brush object's movement into strokes: each late update projects its position onto the
 * canvas and stamps a line from the last projected point, which is forgotten whenever the stroke
 * must break.
 */
#include "engine/paint/paint_brush.h"

#include "engine/core/gameobject.h"

namespace engine {

void PaintBrush::set_canvas(PaintCanvas* canvas) {
    canvas_ = canvas;
    // The old point is in the former canvas's pixels and means nothing on another.
    last_.reset();
}

void PaintBrush::set_painting(bool painting) {
    painting_ = painting;
    if (!painting) last_.reset();
}

void PaintBrush::OnDisable() {
    last_.reset();
}

void PaintBrush::LateUpdate() {
    PaintCanvas* target = canvas_.get();
    if (!painting_ || !target) {
        last_.reset();
        return;
    }
    const std::optional<glm::vec2> at = target->WorldToPixel(transform()->position(), maxDepth);
    if (!at) {
        last_.reset();
        return;
    }
    const Rgba8 ink = mode == BrushMode::Erase ? Rgba8{} : Rgba8::From(color);
    // Without a previous point the line has no length and leaves a single disc.
    target->surface().StampLine(last_.value_or(*at), *at, target->LocalToPixels(radius), ink);
    last_ = at;
}

}  // namespace engine
