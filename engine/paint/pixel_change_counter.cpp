/*
 * Keeps a reference picture and an optional mask beside a canvas and caches the number of
 * differing pixels. Changing the canvas, reference or mask drops the cached count; painting is
 * noticed through the surface's version.
 */
#include "engine/paint/pixel_change_counter.h"

#include "engine/core/gameobject.h"
#include "engine/core/log.h"

namespace engine {

void PixelChangeCounter::set_canvas(PaintCanvas* canvas) {
    canvas_ = canvas;
    // A copy, so later painting on the canvas does not alter the reference. The mask is kept.
    reference_ = canvas ? canvas->surface() : PaintSurface();
    counted_ = false;
}

void PixelChangeCounter::SetReference(PaintSurface reference) {
    reference_ = std::move(reference);
    counted_ = false;
    // Only logs a mismatch; the picture stays stored, and CountChangedPixels returns 0 while the
    // sizes differ.
    Matches(reference_, "reference");
}

void PixelChangeCounter::SetMask(PaintSurface mask) {
    mask_ = std::move(mask);
    counted_ = false;
    if (!mask_.empty()) Matches(mask_, "mask");
}

bool PixelChangeCounter::Matches(const PaintSurface& picture, const char* what) const {
    const PaintCanvas* target = canvas_.get();
    if (!target || picture.SameSize(target->surface())) return true;
    Debug::LogError("PixelChangeCounter '" + name() + "': the " + what + " is " +
                    std::to_string(picture.width()) + "x" + std::to_string(picture.height()) +
                    " but the canvas is " + std::to_string(target->surface().width()) + "x" +
                    std::to_string(target->surface().height()) + "; nothing is counted");
    return false;
}

int PixelChangeCounter::count() const {
    const PaintCanvas* target = canvas_.get();
    if (!target) return 0;
    const PaintSurface& surface = target->surface();
    // The version tells only of changes to the canvas's pixels, so counted_ is needed to signal a
    // new reference or mask.
    if (!counted_ || countedVersion_ != surface.version()) {
        count_ = CountChangedPixels(surface, reference_, mask_);
        countedVersion_ = surface.version();
        counted_ = true;
    }
    return count_;
}

}  // namespace engine
