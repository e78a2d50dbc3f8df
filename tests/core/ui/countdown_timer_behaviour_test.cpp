/*
 * Checks the countdown's text as a plain function of seconds and type, then the running component
 * with its circle, warning animator and completion. Initialize sets the duration and shows it, and
 * counting begins with StartTimer. The tests then advance the game with Tick, 60 ticks to a
 * second, and the countdown follows scaled time.
 */
#include "core/ui/countdown_timer_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

struct FormatCase {
    float seconds;
    TimerType type;
    const char* text;
};

TEST(CountdownTimerFormatTest, EachTimerTypeWritesTheRemainingTime) {
    // The types round differently. Minutes and seconds go to the nearest second, so 59.6 becomes
    // 60 and carries into 01:00. Seconds alone are cut off, so 9.99 gives 9. The third type rounds
    // to hundredths, 12.345 to 12.35, and its text begins with a space.
    const std::vector<FormatCase> cases{
        {90, TimerType::MinuteAndSec, "01:30"},
        {5.4f, TimerType::MinuteAndSec, "00:05"},
        {59.6f, TimerType::MinuteAndSec, "01:00"},
        {0, TimerType::MinuteAndSec, "00:00"},
        {754, TimerType::MinuteAndSec, "12:34"},
        {9.99f, TimerType::SecondsOnly, "9"},
        {0.5f, TimerType::SecondsOnly, "0"},
        {5.5f, TimerType::SecondAndMilli, " 05.50"},
        {12.345f, TimerType::SecondAndMilli, " 12.35"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(CountdownTimerBehaviour::Format(c.seconds, c.type), c.text)
            << c.seconds << " s as type " << static_cast<int>(c.type);
}

class CountdownTimerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Timer");
        timer = go->AddComponent<CountdownTimerBehaviour>();
        timer->uiText = go->AddComponent<engine::Text>();
        timer->hasCircleImage = true;
        timer->circleImage =
            engine::GameObject::Create("Circle", go->transform())->AddComponent<engine::Image>();
        timer->hasWarningAnimation = true;
        timer->warningAnimator = go->AddComponent<engine::Animator>();
        // Half of the one-second countdown below, so the warning is due after 30 ticks.
        timer->warningTimeLeft = 0.5f;
    }
    CountdownTimerBehaviour* timer = nullptr;
};

TEST_F(CountdownTimerTest, ANinetySecondCountdownShowsOneMinuteThirtyAtStart) {
    timer->Initialize(90, {}, TimerType::MinuteAndSec);
    EXPECT_EQ(timer->uiText->text(), "01:30");
    EXPECT_FLOAT_EQ(timer->circleImage->fillAmount(), 1);
    // The set-up does not switch the animator off itself, so this shows that no warning is left
    // playing at the start.
    EXPECT_FALSE(timer->warningAnimator->enabled());
}

TEST_F(CountdownTimerTest, CountsScaledTimeWarnsNearTheEndAndCompletesOnce) {
    int completions = 0;
    timer->Initialize(
        1, [&] { ++completions; }, TimerType::SecondsOnly);
    timer->StartTimer();
    Tick(30);
    EXPECT_NEAR(timer->circleImage->fillAmount(), 0.5f, 0.02f);
    EXPECT_FALSE(timer->warningAnimator->enabled());
    // Steps past the threshold rather than checking on it, where rounding of the summed frame
    // times could decide either way.
    Tick(2);
    EXPECT_TRUE(timer->warningAnimator->enabled()) << "half a second left";

    engine::Time::SetTimeScale(0);
    // 100 ticks would be more than enough to finish the countdown if it ran on unscaled time.
    Tick(100);
    EXPECT_EQ(completions, 0) << "a paused game holds the countdown";
    engine::Time::SetTimeScale(1);
    // 28 ticks of the second are left after the first 32. The other 12 run past the end, where a
    // second completion or a negative remaining time would show.
    Tick(40);

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->IsComplete());
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->RemainingTime(), 0);
    EXPECT_EQ(timer->uiText->text(), "0");
}

TEST_F(CountdownTimerTest, AStoppedTimerHoldsItsTimeAndTheWorldTextIsUsedOutsideTheUI) {
    auto* world = timer->gameObject()->AddComponent<engine::TextMesh>();
    // Chosen before Initialize, which already writes the first text.
    timer->isUIElement = false;
    timer->worldText = world;
    timer->Initialize(10, {}, TimerType::MinuteAndSec);
    timer->StartTimer();
    Tick(60);
    bool stopped = false;
    timer->StopTimer([&] { stopped = true; });
    // Two more seconds pass after the stop, yet the time stays at 10 - 1 = 9.
    Tick(120);

    EXPECT_TRUE(stopped);
    EXPECT_NEAR(timer->RemainingTime(), 9, 1e-3);
    EXPECT_EQ(world->text, "00:09");
}

}  // namespace
}  // namespace game
