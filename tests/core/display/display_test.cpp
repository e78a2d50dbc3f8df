// Display tuning: the render resolution follows the frame rate measured during levels and never
// rises again; the quality drops once when the game runs slowly after start-up; known screen sizes
// place the camera.
#include <gtest/gtest.h>

#include "core/display/fps_display.h"
#include "core/display/resolution_optimizer.h"
#include "core/flow/level_events.h"
#include "engine/core/gameobject.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class ResolutionOptimizerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::GameObject::Create("Display")->AddComponent<ResolutionOptimizer>();
        Tick();  // Start: the full screen size is kept
    }
    // One level of `samples` measured seconds at `fps` frames per second. A second is measured once
    // more than a second has passed, so fps + 1 frames make one sample and leave nothing over for
    // the next level.
    void PlayLevel(int fps, int samples = 3) { PlayFrames(fps, (fps + 1) * samples); }
    void PlayFrames(int fps, int frames) {
        LevelEvents::LevelSessionStarted().Raise();
        Tick(frames, 1.0 / fps);
        LevelEvents::LevelSessionCompleted().Raise(LevelResult::FinishedMiniGame(true, {}, 0, {}));
    }
};

struct RateCase {
    int fps;
    int width;  // of 1080, at the second level's start
};

class ResolutionRateTest : public ResolutionOptimizerTest, public ::testing::WithParamInterface<RateCase> {};

// A first level at full speed, then a level measured at full resolution.
TEST_P(ResolutionRateTest, TheNextLevelStartsAtTheMeasuredRatio) {
    PlayLevel(60);
    PlayLevel(GetParam().fps);
    LevelEvents::LevelSessionStarted().Raise();
    EXPECT_EQ(engine::Screen::width(), GetParam().width);
    EXPECT_EQ(engine::Screen::height(), GetParam().width * 1920 / 1080);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ResolutionRateTest,
                         ::testing::Values(RateCase{60, 1080}, RateCase{45, 810}, RateCase{30, 540},
                                           RateCase{20, 540}));  // held at the floor

TEST_F(ResolutionOptimizerTest, ALowerResolutionIsNeverRaisedAgain) {
    PlayLevel(30);
    PlayLevel(60);
    LevelEvents::LevelSessionStarted().Raise();
    EXPECT_FLOAT_EQ(ResolutionOptimizer::AverageRatio(), 0.5f);
    EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 0.5f);
    EXPECT_EQ(engine::Screen::width(), 540);
}

TEST_F(ResolutionOptimizerTest, AFirstLevelEndingBeforeAnyMeasureKeepsTheFullResolution) {
    PlayFrames(60, 30);
    Tick(120);  // the first change comes 1.5 s after the level started, with nothing measured
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
}

TEST_F(ResolutionOptimizerTest, NothingIsMeasuredBetweenLevels) {
    PlayLevel(60);
    Tick(300, 1.0 / 20);  // slow, but no level runs
    LevelEvents::LevelSessionStarted().Raise();
    EXPECT_EQ(engine::Screen::width(), 1080);
}

class FPSDisplayTest : public engine::testing::HeadlessRuntime {};

TEST_F(FPSDisplayTest, TheQualityDropsOnlyWhenSlowEightSecondsAfterStart) {
    const std::pair<double, int> cases[] = {{60, 2}, {20, 0}};
    for (auto [fps, quality] : cases) {
        engine::Runtime runtime;  // a fresh start for each case
        engine::QualitySettings::SetQualityLevel(2);
        engine::GameObject::Create("Fps")->AddComponent<FPSDisplay>();
        runtime.Tick(static_cast<int>(9 * fps), 1 / fps);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), quality) << fps;
    }
}

TEST(ScreenRatioFixerTest, KnownSizesHaveTheirClassAndOthersAreDefault) {
    EXPECT_EQ(ScreenRatioFixer::ClassOf(2436, 1125), IphoneAspectRatios::IphoneXXsXrXsMax);
    EXPECT_EQ(ScreenRatioFixer::ClassOf(2732, 2048), IphoneAspectRatios::AllIpads);
    EXPECT_EQ(ScreenRatioFixer::ClassOf(1920, 1080), IphoneAspectRatios::Default);
    EXPECT_EQ(ScreenRatioFixer::ClassOf(1000, 500), IphoneAspectRatios::Default);
}

TEST_F(FPSDisplayTest, AnUnlistedScreenUsesTheDefaultRecord) {
    engine::Screen::SetResolution(700, 1300, true);
    auto* fixer = engine::GameObject::Create("Camera")->AddComponent<ScreenRatioFixer>();
    auto* camera = fixer->gameObject()->AddComponent<engine::Camera>();
    fixer->_configures = {{IphoneAspectRatios::AllIpads, {0, 5, 0}, 40},
                          {IphoneAspectRatios::Default, {0, 1, 0}, 55}};
    fixer->Run();
    EXPECT_EQ(fixer->transform()->position(), glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
}

}  // namespace
}  // namespace game
