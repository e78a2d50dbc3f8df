#pragma once
// A CPU RGBA image that brushes stamp into, and the pixel counts the games judge painting by. Pixel
// (0, 0) is the bottom-left one; pixel coordinates are continuous, pixel (x, y) covering
// [x, x + 1) x [y, y + 1), so its centre is (x + 0.5, y + 0.5).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    static Rgba8 From(Color c);
    friend bool operator==(Rgba8, Rgba8) = default;
};

class PaintSurface {
  public:
    PaintSurface() = default;
    PaintSurface(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool SameSize(const PaintSurface& other) const {
        return width_ == other.width_ && height_ == other.height_;
    }

    // Outside the surface: transparent black, and writes are ignored.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 colour);
    void Fill(Rgba8 colour);

    // Sets every pixel whose centre lies within `radius` of `centre` (pixel units).
    void StampDisc(glm::vec2 centre, float radius, Rgba8 colour);
    // Stamps discs from `from` to `to` close enough together that the stroke has no gaps.
    void StampLine(glm::vec2 from, glm::vec2 to, float radius, Rgba8 colour);

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    // Changes with every change of the pixels and is never shared by two surfaces, so readers can
    // tell cheaply whether to recount.
    std::uint64_t version() const { return version_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
    std::uint64_t version_ = 0;
};

// How many pixels of `surface` differ from `reference`, counting only pixels whose mask alpha is at
// least half (every pixel when the mask is empty). Sizes must match; a mismatch counts nothing.
int CountChangedPixels(const PaintSurface& surface, const PaintSurface& reference, const PaintSurface& mask);

}  // namespace engine
