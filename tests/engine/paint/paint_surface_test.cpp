/*
 * Checks how PaintSurface stamps discs and lines and how CountChangedPixels compares two surfaces.
 * Each table row paints on a fresh 8x8 surface through its own callback, and one shared test body
 * counts the pixels that now differ from a copy taken before painting. A row may add a mask that
 * limits the count, or a background to start from. Two separate tests cover mismatched sizes and
 * coordinates outside the surface.
 */
#include "engine/paint/paint_surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

constexpr Rgba8 kInk{255, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// A mask over the left half (x < 4) of an 8x8 surface.
PaintSurface LeftHalfMask() {
    PaintSurface mask(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) mask.SetPixel(x, y, kWhite);
    return mask;
}

struct CountCase {
    std::string name;
    std::function<void(PaintSurface&)> paint;
    int expected;
    // A default mask leaves the count unrestricted. Rows that set only the background still pass
    // {} here, because the fields are filled in order.
    PaintSurface mask = {};
    Rgba8 background = {};
};

class PaintCounting : public ::testing::TestWithParam<CountCase> {};

// Every case paints on an 8x8 surface and counts against the untouched surface.
TEST_P(PaintCounting, CountsPixelsThatDifferFromTheReference) {
    const CountCase& c = GetParam();
    PaintSurface surface(8, 8, c.background);
    // Copied before paint runs; a later copy would hold the same strokes and the count would be 0.
    const PaintSurface reference = surface;
    c.paint(surface);
    EXPECT_EQ(CountChangedPixels(surface, reference, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintCounting,
    ::testing::Values(
        // Only the four pixels around (4, 4) have their centres within 1.5.
        CountCase{"SmallDisc",
                  [](PaintSurface& s) {
                      s.StampDisc({4, 4}, 1.5f, kInk);
                  },
                  4},
        CountCase{"WiderDisc",
                  [](PaintSurface& s) {
                      // Pixel centres lie at half coordinates, so (2.5, 3.5) is sqrt(2.25 + 0.25)
                      // = 1.58 from (4, 4). Radius 1.6 takes in eight such pixels besides the
                      // inner four, giving 12.
                      s.StampDisc({4, 4}, 1.6f, kInk);
                  },
                  12},
        CountCase{"DiscClippedAtTheCorner",
                  [](PaintSurface& s) {
                      s.StampDisc({0, 0}, 1.6f, kInk);
                  },
                  3},
        CountCase{"MaskedToTheLeftHalf",
                  [](PaintSurface& s) {
                      // The 12 pixels lie evenly on both sides of x = 4, so the mask leaves 6 to
                      // count.
                      s.StampDisc({4, 4}, 1.6f, kInk);
                  },
                  6, LeftHalfMask()},
        CountCase{"ErasingPaintRestoresTheBlankSurface",
                  [](PaintSurface& s) {
                      s.StampDisc({4, 4}, 3, kInk);
                      // A stamp replaces the colour under it. If it blended, a transparent stamp
                      // would leave the ink of all 32 pixels in place.
                      s.StampDisc({4, 4}, 3, Rgba8{});
                  },
                  0},
        CountCase{"ErasingAPhotoCountsWhatIsGone",
                  [](PaintSurface& s) {
                      s.StampDisc({4, 4}, 1.5f, Rgba8{});
                  },
                  4,
                  {},
                  kWhite},
        CountCase{"PaintingTheReferenceColourChangesNothing",
                  [](PaintSurface& s) {
                      s.StampDisc({4, 4}, 3, kWhite);
                  },
                  0,
                  {},
                  kWhite},
        CountCase{"LineLeavesNoGaps",
                  [](PaintSurface& s) {
                      // Row 4 has its centres at y = 4.5 and the rows beside it are 1 away, so
                      // radius 0.5 fills just the 8 pixels of that row.
                      s.StampLine({0.5f, 4.5f}, {7.5f, 4.5f}, 0.5f, kInk);
                  },
                  8},
        // A stroke from far off the surface is clipped to it instead of stamping a billion discs.
        CountCase{"FarOffLineIsClipped",
                  [](PaintSurface& s) {
                      s.StampLine({-1e9f, 4.5f}, {1e9f, 4.5f}, 0.5f, kInk);
                  },
                  8},
        CountCase{"NonFiniteStampsAreIgnored",
                  [](PaintSurface& s) {
                      s.StampDisc({NAN, 4}, 2, kInk);
                      s.StampLine({0, 0}, {INFINITY, 4}, 2, kInk);
                  },
                  0}),
    [](const auto& info) { return info.param.name; });

TEST(PaintSurface, MismatchedSizesCountNothing) {
    PaintSurface surface(8, 8, kWhite);
    EXPECT_EQ(CountChangedPixels(surface, PaintSurface(4, 4), {}), 0);
    // The reference has the right size here, so the 0 comes from the 2x2 mask.
    EXPECT_EQ(CountChangedPixels(surface, PaintSurface(8, 8), PaintSurface(2, 2)), 0);
}

TEST(PaintSurface, OutOfRangePixelsReadTransparentAndIgnoreWrites) {
    PaintSurface surface(2, 2, kWhite);
    // An ignored write must leave the version alone as well as the pixels.
    const auto before = surface.version();
    surface.SetPixel(2, 0, kInk);
    surface.SetPixel(-1, 0, kInk);
    EXPECT_EQ(surface.version(), before);
    EXPECT_EQ(surface.GetPixel(5, 5), Rgba8{});
    EXPECT_EQ(surface.GetPixel(1, 1), kWhite);
}

}  // namespace
}  // namespace engine
