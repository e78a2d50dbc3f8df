#include "engine/paint/paint_surface.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Versions are drawn from one counter, so two surfaces never share one and a reader that swaps
// surfaces still sees a change.
std::atomic<std::uint64_t> g_nextVersion{1};
std::uint64_t NextVersion() {
    return g_nextVersion.fetch_add(1, std::memory_order_relaxed);
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Clips the segment a-b to the box [lo, hi] (Liang-Barsky); false when it misses the box. A stroke
// from far off the surface then costs only the stamps that can touch it.
bool ClipSegment(glm::vec2& a, glm::vec2& b, glm::vec2 lo, glm::vec2 hi) {
    // In double: a stroke from very far away would otherwise lose its position on the surface.
    const glm::dvec2 start(a), d = glm::dvec2(b) - start;
    double t0 = 0, t1 = 1;
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {start.x - lo.x, hi.x - start.x, start.y - lo.y, hi.y - start.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    a = glm::vec2(start + d * t0);
    b = glm::vec2(start + d * t1);
    return true;
}
}  // namespace

Rgba8 Rgba8::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

PaintSurface::PaintSurface(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    version_ = NextVersion();
}

Rgba8 PaintSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void PaintSurface::SetPixel(int x, int y, Rgba8 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Rgba8& p =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (p == colour) return;
    p = colour;
    version_ = NextVersion();
}

void PaintSurface::Fill(Rgba8 colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    version_ = NextVersion();
}

void PaintSurface::StampDisc(glm::vec2 centre, float radius, Rgba8 colour) {
    if (!(radius > 0) || !Finite(centre) || !std::isfinite(radius)) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + radius)));
    const float r2 = radius * radius;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 d =
                glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
            if (glm::dot(d, d) <= r2) SetPixel(x, y, colour);
        }
    }
}

void PaintSurface::StampLine(glm::vec2 from, glm::vec2 to, float radius, Rgba8 colour) {
    if (!(radius > 0) || !Finite(from) || !Finite(to) || !std::isfinite(radius)) return;
    const glm::vec2 margin(radius);
    if (!ClipSegment(from, to, -margin, glm::vec2(width_, height_) + margin)) return;
    // Discs a quarter of their diameter apart overlap enough to leave no holes along the stroke.
    const float spacing = std::max(radius * 0.5f, 0.5f);
    const float length = glm::length(to - from);
    const int steps = static_cast<int>(std::ceil(length / spacing));
    for (int i = 0; i <= steps; ++i) {
        const float t = steps == 0 ? 1.0f : static_cast<float>(i) / static_cast<float>(steps);
        StampDisc(from + (to - from) * t, radius, colour);
    }
}

int CountChangedPixels(const PaintSurface& surface, const PaintSurface& reference, const PaintSurface& mask) {
    if (!surface.SameSize(reference) || (!mask.empty() && !surface.SameSize(mask))) return 0;
    const auto& now = surface.pixels();
    const auto& was = reference.pixels();
    int count = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!mask.empty() && mask.pixels()[i].a < 128) continue;
        if (!(now[i] == was[i])) ++count;
    }
    return count;
}

}  // namespace engine
