/*
 * Checks brush, canvas and change counter working together. The brush paints when a tick finds it
 * on the canvas plane, and joins each dab to the one before for as long as the stroke lasts. The
 * counter then gives the number of changed pixels, which makes gaps, erasing and masking visible
 * as plain numbers.
 */
#include "engine/paint/paint_brush.h"

#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "engine/paint/pixel_change_counter.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// A 2x2 canvas at z = 5 holding an 8x8 surface (4 pixels per unit), a brush of half a pixel's
// radius, and a counter of changed pixels.
class PaintBrushTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        GameObject* board = GameObject::Create("Board");
        board->transform()->SetPosition({0, 0, 5});
        canvas = board->AddComponent<PaintCanvas>();
        canvas->set_size({2, 2});
        canvas->SetSurface(PaintSurface(8, 8));
        counter = board->AddComponent<PixelChangeCounter>();
        counter->set_canvas(canvas);
        brush = GameObject::Create("Brush")->AddComponent<PaintBrush>();
        brush->set_canvas(canvas);
        brush->radius = 0.125f;
    }
    // Local y 0.125 is the centre of pixel row 4.
    void MoveBrushTo(float x, float z = 5) { brush->transform()->SetPosition({x, 0.125f, z}); }
    // Goes from the centre of pixel 0 to that of pixel 7: (-0.875 + 1) * 4 = 0.5 and (0.875 + 1) *
    // 4 = 7.5. The stops lie more than two pixels apart, wider than the brush, so the row is full
    // only if the gaps between dabs are filled.
    void StrokeAcross() {
        for (float x : {-0.875f, -0.3f, 0.3f, 0.875f}) {
            MoveBrushTo(x);
            Tick();
        }
    }

    PaintCanvas* canvas = nullptr;
    PixelChangeCounter* counter = nullptr;
    PaintBrush* brush = nullptr;
};

TEST_F(PaintBrushTest, AStrokeAcrossTheCanvasPaintsAnUnbrokenRow) {
    StrokeAcross();
    EXPECT_EQ(counter->count(), 8);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas->surface().GetPixel(x, 4).a, 255) << x;
}

TEST_F(PaintBrushTest, TheEraserTakesPaintAwayAgain) {
    StrokeAcross();
    brush->mode = BrushMode::Erase;
    StrokeAcross();
    // Back to zero, so the count follows the present surface and not every pixel ever touched.
    EXPECT_EQ(counter->count(), 0);
}

TEST_F(PaintBrushTest, SwitchingTheBrushOffBreaksTheStroke) {
    MoveBrushTo(-0.875f);
    Tick();
    brush->set_enabled(false);
    // Moved while off: a stroke that survived the pause would join pixel 0 to pixel 7 and give 8
    // instead of 2.
    MoveBrushTo(0.875f);
    Tick();
    brush->set_enabled(true);
    Tick();
    EXPECT_EQ(counter->count(), 2);  // two dabs, nothing between them
}

TEST_F(PaintBrushTest, ABrushOffTheCanvasPlaneOrNotPaintingLeavesItAlone) {
    MoveBrushTo(0, 6);  // a unit in front of the canvas
    Tick();
    brush->set_painting(false);
    // Back on the plane, so only the painting switch keeps the canvas blank now.
    MoveBrushTo(0);
    Tick();
    EXPECT_EQ(counter->count(), 0);
}

TEST_F(PaintBrushTest, TheCounterJudgesOnlyWhatItsMaskCovers) {
    PaintSurface leftHalf(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) leftHalf.SetPixel(x, y, {0, 0, 0, 255});
    counter->SetMask(leftHalf);
    StrokeAcross();
    // The stroke paints all 8 pixels of row 4, but the mask is opaque only in columns 0 to 3.
    EXPECT_EQ(counter->count(), 4);
}

TEST_F(PaintBrushTest, AReferenceOfAnotherSizeIsReportedAndCountsNothing) {
    counter->SetReference(PaintSurface(4, 4));
    // Reported as soon as the reference is set, before any tick.
    EXPECT_TRUE(log().Contains(LogType::Error, "the reference is 4x4 but the canvas is 8x8"));
    StrokeAcross();
    EXPECT_EQ(counter->count(), 0);
}

}  // namespace
}  // namespace engine
