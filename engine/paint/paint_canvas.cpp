#include "engine/paint/paint_canvas.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"

namespace engine {

void PaintCanvas::set_size(glm::vec2 size) {
    if (!(size.x > 0) || !(size.y > 0)) {
        Debug::LogError("PaintCanvas '" + name() + "': size must be positive; keeping the previous size");
        return;
    }
    size_ = size;
}

std::optional<glm::vec2> PaintCanvas::WorldToPixel(glm::vec3 world, float maxDepth) const {
    const glm::vec3 local = transform()->InverseTransformPoint(world);
    if (!(std::abs(local.z) <= maxDepth)) return std::nullopt;
    const glm::vec2 uv = glm::vec2(local.x, local.y) / size_ + 0.5f;
    return uv * glm::vec2(surface_.width(), surface_.height());
}

float PaintCanvas::LocalToPixels(float length) const {
    return length / size_.x * static_cast<float>(surface_.width());
}

}  // namespace engine
