/*
 * Maps between world space, the canvas's local plane and the pixels of its surface, and checks
 * authored sizes before they replace the current ones.
 */
#include "engine/paint/paint_canvas.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"

namespace engine {

void PaintCanvas::set_pixels(glm::vec2 widthHeight) {
    // Fractions are cut off, so 0.5 becomes 0 and is refused.
    const int width = static_cast<int>(widthHeight.x), height = static_cast<int>(widthHeight.y);
    if (width <= 0 || height <= 0) {
        Debug::LogError("PaintCanvas: a surface needs a positive width and height");
        return;
    }
    surface_ = PaintSurface(width, height, Rgba8{255, 255, 255, 255});
}

void PaintCanvas::set_size(glm::vec2 size) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(size.x > 0) || !(size.y > 0)) {
        Debug::LogError("PaintCanvas '" + name() + "': size must be positive; keeping the previous size");
        return;
    }
    size_ = size;
}

std::optional<glm::vec2> PaintCanvas::WorldToPixel(glm::vec3 world, float maxDepth) const {
    const glm::vec3 local = transform()->InverseTransformPoint(world);
    if (!(std::abs(local.z) <= maxDepth)) return std::nullopt;
    // With size (2, 1) and 200x100 pixels, local (0.5, 0) gives uv (0.75, 0.5) and pixel (150,
    // 50).
    const glm::vec2 uv = glm::vec2(local.x, local.y) / size_ + 0.5f;
    return uv * glm::vec2(surface_.width(), surface_.height());
}

float PaintCanvas::LocalToPixels(float length) const {
    return length / size_.x * static_cast<float>(surface_.width());
}

}  // namespace engine
