/*
 * Drives tweens through the handle that owns them and checks what cancelling, pausing, retiming
 * and retargeting do to the moving value and to the number of completions. The fixture's move is
 * already running when a test body starts, and the tests advance it with Tick, 60 ticks to a
 * second. The cases also cover a handle whose tween has finished, was cancelled, was never set, or
 * has lost its target.
 */
#include "core/tween/tween_wrapper.h"

#include <gtest/gtest.h>

#include "core/tween/ltween_extension.h"
#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Tween;

// An owner's handle over a 1 s move of x from 0 to 10, counting the move's completions.
class TweenWrapperTest : public engine::testing::HeadlessRuntime {
  protected:
    TweenWrapperTest() : target(GameObject::Create("owner")) {
        handle = LTweenExtension::GetWrapped(
            Tween::MoveX(target, 10.f, 1.f).SetOnComplete([this] { ++completions; }), target);
    }
    float x() const { return target->transform()->position().x; }

    GameObject* target;
    TweenWrapper handle;
    int completions = 0;
};

TEST_F(TweenWrapperTest, CancelTwiceDoesNothingTheSecondTime) {
    // Half of the move: x = 10 * 30 / 60 = 5. The value must still be there after the cancel and
    // 60 more ticks.
    Tick(30);
    handle.Cancel(false);
    EXPECT_FALSE(handle.HasActiveTween());
    EXPECT_FALSE(handle.IsRunning());
    handle.Cancel(false);
    handle.Cancel(true);  // nothing held any more: no completion either
    Tick(60);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(x(), 5.f, 1e-4f);
    EXPECT_FALSE(Tween::IsTweening(target));
}

TEST_F(TweenWrapperTest, CancelWithCompletionRunsItOnce) {
    Tick(10);
    handle.Cancel(true);
    EXPECT_EQ(completions, 1);
    // The move would have ended by itself at tick 60, so a tween left alive by the cancel would
    // raise the count to 2 here.
    Tick(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWrapperTest, PauseThenResumeRestoresIsRunningAndTheMotion) {
    Tick(30);
    handle.Pause();
    EXPECT_FALSE(handle.IsRunning());
    // Half a second passes while paused and must not count: x stays at 5, and the 30 ticks after
    // the resume are exactly what the move still needs.
    Tick(30);
    EXPECT_NEAR(x(), 5.f, 1e-4f);
    handle.Resume();
    EXPECT_TRUE(handle.IsRunning());
    Tick(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenWrapperTest, PauseOrResumeOnACancelledHandleLeavesIsRunningFalse) {
    handle.Cancel(false);
    handle.Pause();
    EXPECT_FALSE(handle.IsRunning());
    handle.Resume();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TweenWrapperTest, SetTimerRetimesTheHeldTween) {
    Tick(30);
    handle.SetTimer(2.f);  // half a second has passed: a quarter of the new time
    // The time already spent is kept: 0.5 s + 1 s of the new 2 s is three quarters, so x = 7.5.
    // The last 30 ticks finish the move.
    Tick(60);
    EXPECT_NEAR(x(), 7.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    Tick(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWrapperTest, UpdateFromAndToRetargetsAndNeedsAHeldTween) {
    Tick(30);
    // Retargeting keeps the elapsed half second, so 30 more ticks end the move at the new target
    // instead of starting a full second again.
    handle.UpdateFromAndTo(glm::vec3(20, 0, 0), glm::vec3(40, 0, 0));
    Tick(30);
    EXPECT_EQ(x(), 40);

    float value = -1;
    TweenWrapper timer = LTweenExtension::GetWrapped(
        Tween::Value(target, 0.f, 1.f, 1.f).SetOnUpdate([&](float v) { value = v; }), target);
    Tick(30);
    timer.UpdateFromAndTo(100.f, 200.f);
    Tick();
    // 31 of 60 ticks have passed since the start, so the new range is read at 31 / 60: about
    // 151.67.
    EXPECT_NEAR(value, 100 + 100 * 31.f / 60, 1e-3f);

    timer.Cancel(false);
    timer.UpdateFromAndTo(1.f, 2.f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TweenWrapper.UpdateFromAndTo: no tween is held"));
}

TEST_F(TweenWrapperTest, AHandleOverACompletedTweenCancelsHarmlessly) {
    auto* other = GameObject::Create("other");
    bool otherDone = false;
    Tick(60);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(handle.HasActiveTween());  // still held after completing by itself
    // Starts after the fixture's move has finished. The old handle must cancel nothing but its own
    // tween, even if the engine reuses what the finished one occupied.
    Tween::MoveX(other, 1.f, 0.5f).SetOnComplete([&] { otherDone = true; });
    handle.Cancel(true);
    EXPECT_EQ(completions, 1);
    Tick(30);
    EXPECT_TRUE(otherDone);
}

TEST_F(TweenWrapperTest, ACompletionMayStoreTheNextTweenInTheHandleItIsCancelledThrough) {
    // The last repetition's completion starts the next round in the same handle (as timers do).
    engine::TweenDescriptor first = Tween::Value(target, 0.f, 1.f, 1.f);
    TweenWrapper repeat = LTweenExtension::GetWrapped(first, target);
    first.SetOnComplete(
        [&] { repeat = LTweenExtension::GetWrapped(Tween::Value(target, 0.f, 1.f, 1.f), target); });
    // The completion assigns to repeat while Cancel is still running on it. If Cancel emptied the
    // handle after calling the completion, it would drop the tween just stored.
    repeat.Cancel(true);
    EXPECT_TRUE(repeat.HasActiveTween());
    EXPECT_TRUE(repeat.IsRunning());
}

TEST_F(TweenWrapperTest, AnEmptyHandleDoesNothing) {
    TweenWrapper empty;
    EXPECT_FALSE(empty.HasActiveTween());
    EXPECT_FALSE(empty.IsRunning());
    empty.Cancel(true);
    empty.Pause();
    empty.Resume();
    empty.SetTimer(3);
    EXPECT_FALSE(empty.IsRunning());
}

TEST_F(TweenWrapperTest, CancelAfterTheTargetIsDestroyedRunsNoCompletion) {
    engine::Object::Destroy(target);
    // Lets the destruction take effect before the handle is used.
    Tick();
    handle.Cancel(true);
    Tick(60);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace game
