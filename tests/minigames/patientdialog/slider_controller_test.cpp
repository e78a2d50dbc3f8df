// The rating slider's haptics: the first value computed on a slider is silent, and afterwards only a
// change of the rating plays a transient haptic, as sharp as the handle is far along.
#include "minigames/patientdialog/slider_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/haptics/haptics.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class SliderHapticsTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        VibrationManager::Initialize();
        slider = engine::GameObject::Create("Slider")->AddComponent<SliderController>();
    }
    static std::vector<engine::HapticRecord> Transients() {
        std::vector<engine::HapticRecord> out;
        std::copy_if(engine::Haptics::records().begin(), engine::Haptics::records().end(),
                     std::back_inserter(out),
                     [](const engine::HapticRecord& r) { return r.call == engine::HapticCall::Transient; });
        return out;
    }
    // A sideways drag of the handle, then time for the haptics' own latch to pass.
    void Drag(float pixels) {
        engine::PointerEventData data;
        data.delta = {pixels, 0};
        slider->OnDragged(data);
        Tick(15);
    }

    SliderController* slider = nullptr;
};

TEST_F(SliderHapticsTest, OnlyAChangedRatingPlaysAHapticAndTheFirstValueNone) {
    slider->Open();  // the handle in the middle: rating 5 of 10
    Tick(15);
    EXPECT_EQ(slider->SliderValue(), 5);
    EXPECT_TRUE(Transients().empty()) << "the first value is silent";
    struct Step {
        float pixels;
        int rating;
        std::size_t haptics;  // transient haptics so far
    };
    const Step steps[] = {
        {1, 6, 1},      // one pixel on: the next rating
        {1, 6, 1},      // the same rating again: silent
        {58, 6, 1},     // right on the rating's end (60 pixels a step)
        {1, 7, 2},      // over it
        {-62, 5, 3},    // back two ratings at once: one haptic
        {-0.5f, 5, 3},  // a hair back within the rating
    };
    std::size_t before = 0;
    for (const Step& s : steps) {
        Drag(s.pixels);
        EXPECT_EQ(slider->SliderValue(), s.rating) << s.pixels;
        ASSERT_EQ(Transients().size(), s.haptics) << s.pixels;
        if (s.haptics > before) {
            EXPECT_FLOAT_EQ(Transients().back().sharpness, slider->Percentage()) << s.pixels;
            EXPECT_FLOAT_EQ(Transients().back().intensity, 1) << s.pixels;
        }
        before = s.haptics;
    }
}

}  // namespace
}  // namespace game
