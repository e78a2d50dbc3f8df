/*
 * Checks that a bar clamps its fill rate at once while its image follows over 0.3 s, and that
 * showing and hiding it switch the parent object and the opening animator. The fixture wires the
 * bar by hand and starts with an empty image.
 */
#include "core/ui/bar_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class BarControllerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Bar");
        bar = go->AddComponent<BarController>();
        bar->barParent = engine::GameObject::Create("BarParent", go->transform(), false);
        bar->fillImage =
            engine::GameObject::Create("Fill", bar->barParent->transform())->AddComponent<engine::Image>();
        bar->fillImage->SetFillAmount(0);
        bar->animator = go->AddComponent<engine::Animator>();
    }
    BarController* bar = nullptr;
};

// One call on the bar and the rate expected after it. The steps share one bar, so each starts from
// the rate the previous step left.
struct FillStep {
    bool increase;  // IncreaseBar, else SetBarFilling
    float value;
    float rate;
};

TEST_F(BarControllerTest, TheFillRateStaysWithinZeroAndOneAndTheImageFollowsIn03Seconds) {
    // Traced: 0 + 0.4 = 0.4, then 0.8, then 1.3 held at 1. Setting -2 is held at 0, and 0.25 is
    // taken as it is.
    const std::vector<FillStep> steps{
        {true, 0.4f, 0.4f}, {true, 0.4f, 0.8f}, {true, 0.5f, 1}, {false, -2, 0}, {false, 0.25f, 0.25f},
    };
    for (const FillStep& step : steps) {
        // Read before the call, since the halfway check needs the old fill: for the second step
        // (0.4 + 0.8) / 2 = 0.6.
        const float from = bar->fillImage->fillAmount();
        step.increase ? bar->IncreaseBar(step.value) : bar->SetBarFilling(step.value);
        EXPECT_FLOAT_EQ(bar->FillRate(), step.rate);
        Tick(9);
        EXPECT_NEAR(bar->fillImage->fillAmount(), (from + step.rate) / 2, 0.02f) << "halfway after 0.15 s";
        Tick(9);
        EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), step.rate);
    }
}

TEST_F(BarControllerTest, ShowingPlaysTheOpeningAndSwitchesTheAnimatorOffAfterIt) {
    bar->Show();
    EXPECT_TRUE(bar->barParent->activeSelf());
    // 89 and 91 ticks lie on either side of 1.5 s, which is 90 ticks, so the check does not depend
    // on the exact frame of the switch.
    Tick(89);
    EXPECT_TRUE(bar->animator->enabled());
    Tick(2);
    EXPECT_FALSE(bar->animator->enabled());

    bar->Hide();
    EXPECT_FALSE(bar->barParent->activeSelf());
}

}  // namespace
}  // namespace game
