/*
 * Checks how a canvas gets its scale, size, sorting order and group effects. The scaling cases run
 * from one table: each sets a screen size, configures a scaler on the fixture's canvas, then
 * compares the factor and the resulting size in canvas units. The other tests change the same
 * inherited canvas directly and read back its rect, its effective order or the combined alpha.
 * GoogleTest builds a new fixture object for each test, so members start afresh.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class CanvasTest : public testing::UiFixture {};

struct ScalerCase {
    const char* name;
    glm::vec2 screen, reference;
    ScreenMatchMode mode;
    // Weight between the two axis ratios: 0 takes width alone, 1 takes height alone. The Expand
    // and Shrink rows just pass 0.
    float match;
    // Expected screen pixels per canvas unit, so a 2000 x 1000 screen at factor 2 measures 1000 x
    // 500 units.
    float factor;
};

class ScalerTable : public CanvasTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTable, ScaleWithScreenSizeMatchesWidthHeightOrBoth) {
    const ScalerCase& c = GetParam();
    Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y), true);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(c.reference);
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    // No Tick comes before this, so the settings must show in the factor without a frame passing.
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.name;
    const glm::vec2 units = canvas->rectTransform()->rect().size();
    EXPECT_NEAR(units.x, c.screen.x / c.factor, 1e-2f) << c.name;
    EXPECT_NEAR(units.y, c.screen.y / c.factor, 1e-2f) << c.name;
}

// The halfway row has ratios 2 and 0.5: the geometric blend gives sqrt(2 * 0.5) = 1, where a plain
// average would give 1.25. Tests are named by index because GoogleTest does not accept the spaces
// in the row names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerTable,
    ::testing::Values(
        ScalerCase{"match width", {2000, 1000}, {1000, 1000}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        ScalerCase{"match height", {2000, 1000}, {1000, 1000}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        ScalerCase{"halfway blends geometrically",
                   {2000, 500},
                   {1000, 1000},
                   ScreenMatchMode::MatchWidthOrHeight,
                   0.5f,
                   1},
        ScalerCase{"console reference on a landscape phone",
                   {1920, 1080},
                   {2436, 1125},
                   ScreenMatchMode::MatchWidthOrHeight,
                   0.5f,
                   static_cast<float>(std::sqrt(1920.0 / 2436.0 * 1080.0 / 1125.0))},
        ScalerCase{
            "expand takes the smaller ratio", {2000, 500}, {1000, 1000}, ScreenMatchMode::Expand, 0, 0.5f},
        ScalerCase{
            "shrink takes the larger ratio", {2000, 500}, {1000, 1000}, ScreenMatchMode::Shrink, 0, 2}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenAndFollowsItsSize) {
    RectTransform* rect = canvas->rectTransform();
    EXPECT_EQ(rect->rect().size(), kScreen);
    EXPECT_EQ(glm::vec2(rect->GetWorldCorners()[0]), glm::vec2(0, 0));
    Screen::SetResolution(640, 480, true);
    Tick();
    EXPECT_EQ(rect->rect().size(), glm::vec2(640, 480));
    // Corner 0 is the bottom left and corner 2 the top right, so together they pin both origin and
    // extent.
    EXPECT_EQ(glm::vec2(rect->GetWorldCorners()[2]), glm::vec2(640, 480));
}

TEST_F(CanvasTest, NestedCanvasSortsWithItsParentUnlessItOverrides) {
    canvas->sortingOrder = 7;
    GameObject* inner = GameObject::Create("Inner", canvasObject->transform());
    auto* nested = inner->AddComponent<Canvas>();
    nested->sortingOrder = 100;
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    // The nested canvas's own 100 has no effect until overrideSorting is set; before that the
    // root's 7 applies.
    EXPECT_EQ(nested->sortingOrderInEffect(), 7);
    nested->overrideSorting = true;
    EXPECT_EQ(nested->sortingOrderInEffect(), 100);
    canvas->set_enabled(false);
    EXPECT_TRUE(nested->isRootCanvas()) << "a disabled canvas above does not count";
}

TEST_F(CanvasTest, BadScaleSettingsAreLoggedAndKeepAUsableFactor) {
    canvas->SetScaleFactor(0);
    EXPECT_TRUE(log().Contains(LogType::Error, "scale factor 0"));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // A zero width cannot serve as a divisor for the screen ratio, so the factor has to stay at 1.
    scaler->SetReferenceResolution({0, 600});
    EXPECT_TRUE(log().Contains(LogType::Error, "reference resolution"));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), kScreen);
}

TEST_F(CanvasTest, CanvasGroupsCombineUntilOneIgnoresItsParents) {
    auto* outer = canvasObject->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    outer->interactable = false;
    RectTransform* child = MakeRect("Child");
    auto* inner = child->gameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    // The effect is a computed value, not a live view, so it is fetched again after the flag
    // changes. Alphas multiply, 0.5 * 0.5 = 0.25, and one non-interactable group blocks the whole
    // chain.
    CanvasGroupEffect effect = EffectOfCanvasGroups(*child->gameObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.interactable);
    inner->ignoreParentGroups = true;
    effect = EffectOfCanvasGroups(*child->gameObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.interactable);
    inner->SetTweenColor({0, 0, 0, 3});
    EXPECT_FLOAT_EQ(inner->alpha(), 1) << "alpha tweens are clamped";
}

}  // namespace
}  // namespace engine
