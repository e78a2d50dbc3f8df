#pragma once
// A paintable rectangle in the world: a `PaintSurface` spread over a `size` rectangle centred on the
// object, in its local XY plane (the surface's bottom-left pixel at local (-size.x/2, -size.y/2)).
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/paint/paint_surface.h"

namespace engine {

class PaintCanvas : public Component {
  public:
    PaintSurface& surface() { return surface_; }
    const PaintSurface& surface() const { return surface_; }
    void SetSurface(PaintSurface surface) { surface_ = std::move(surface); }

    glm::vec2 size() const { return size_; }
    // Both sides must be positive; anything else is logged and ignored.
    void set_size(glm::vec2 size);
    // A fresh opaque white surface of this many pixels (width, height), as content gives it.
    void set_pixels(glm::vec2 widthHeight);

    // Where a world point projects onto the surface, in pixel coordinates (possibly outside the
    // surface); none when the point lies more than `maxDepth` local units off the canvas plane.
    std::optional<glm::vec2> WorldToPixel(glm::vec3 world, float maxDepth) const;
    // A length in the canvas's local units, in pixels (measured along the surface's width).
    float LocalToPixels(float length) const;

  private:
    PaintSurface surface_;
    glm::vec2 size_{1, 1};
};

}  // namespace engine
