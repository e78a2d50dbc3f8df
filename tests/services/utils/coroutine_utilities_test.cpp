/*
 * Checks the helpers that call back after a delay or once a condition holds, run as coroutines on
 * a host component. Frames are ticked by hand and the frame number is noted in the callback, so
 * the tests can state exactly when it ran.
 */
#include "services/utils/coroutine_utilities.h"

#include <gtest/gtest.h>

#include "core/utils/coroutine_runner.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace game::services {
namespace {

using engine::Time;

class CoroutineUtilitiesTest : public engine::testing::HeadlessRuntime {
  protected:
    // The base class is constructed before this member, so the runtime already exists when the
    // host object is created.
    CoroutineRunner* runner = engine::GameObject::Create("runner")->AddComponent<CoroutineRunner>();
    std::int64_t Frame() const { return Time::frameCount(); }
};

TEST_F(CoroutineUtilitiesTest, AtTimeScaleZeroOnlyTheRealtimeDelayCallsBack) {
    Time::SetTimeScale(0);
    // Real frame numbers are not negative, so -1 means the callback never ran.
    std::int64_t scaledAt = -1, realtimeAt = -1;
    CoroutineUtilities::DoAfterSeconds(runner, 1, [&] { scaledAt = Frame(); });
    CoroutineUtilities::DoAfterSecondsRealtime(runner, 1, [&] { realtimeAt = Frame(); });
    Tick(120);
    EXPECT_EQ(scaledAt, -1);
    // One real second is 60 frames at the test's frame length; the scaled delay makes no progress
    // at scale 0.
    EXPECT_EQ(realtimeAt, 60);
}

TEST_F(CoroutineUtilitiesTest, DoAfterConditionTestsOncePerFrame) {
    int tests = 0;
    std::int64_t calledAt = -1;
    CoroutineUtilities::DoAfterCondition(
        runner, [&] { return ++tests == 5; }, [&] { calledAt = Frame(); });
    Tick(10);
    EXPECT_EQ(tests, 5);  // once when started, then on frames 1 to 4
    EXPECT_EQ(calledAt, 4);
}

TEST_F(CoroutineUtilitiesTest, TheRoutineFormsStartNothingUntilStarted) {
    bool called = false;
    engine::Routine routine = CoroutineUtilities::DoAfterSecondsRoutine(0, [&] { called = true; });
    Tick(3);
    EXPECT_FALSE(called);
    // The routine is handed over by move, and its zero delay has run out by the next tick.
    runner->StartCoroutine(std::move(routine));
    Tick();
    EXPECT_TRUE(called);
}

TEST_F(CoroutineUtilitiesTest, WithoutAHostAnErrorIsLoggedAndNothingRuns) {
    bool called = false;
    const engine::Coroutine started = CoroutineUtilities::DoAfterSeconds(nullptr, 0, [&] { called = true; });
    Tick(3);
    EXPECT_FALSE(started);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "DoAfterSeconds: no host"));
}

// Both helpers reach the point of calling back with an empty callback, which must be skipped
// without logging an exception.
TEST_F(CoroutineUtilitiesTest, AMissingCallbackIsFine) {
    CoroutineUtilities::DoAfterSeconds(runner, 0, {});
    CoroutineUtilities::DoAfterCondition(runner, [] { return true; }, {});
    Tick(2);
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace game::services
