#pragma once
// Counts how many pixels of a canvas differ from a reference picture, under an optional mask: the
// measure by which the games judge a drawing or an erasure. The count is recomputed only when the
// canvas has changed since it was last read.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/paint/paint_canvas.h"
#include "engine/paint/paint_surface.h"

namespace engine {

class PixelChangeCounter : public Component {
  public:
    PaintCanvas* canvas() const { return canvas_.get(); }
    // Also takes the canvas as it is now as the reference.
    void set_canvas(PaintCanvas* canvas);

    // Reference and mask must have the canvas's size; a mismatch is logged and counts nothing.
    void SetReference(PaintSurface reference);
    // Pixels whose mask alpha is below half are not counted; an empty mask counts every pixel.
    void SetMask(PaintSurface mask);

    int count() const;

  private:
    bool Matches(const PaintSurface& picture, const char* what) const;

    Ref<PaintCanvas> canvas_;
    PaintSurface reference_;
    PaintSurface mask_;
    mutable int count_ = 0;
    mutable std::uint64_t countedVersion_ = 0;
    mutable bool counted_ = false;
};

}  // namespace engine
