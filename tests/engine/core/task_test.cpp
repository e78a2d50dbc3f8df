/*
 * Checks that a task's continuations run on the main thread during a tick, whether the task was
 * completed by a delay, by a source or from a worker thread. Then only registers the continuation,
 * so the tests tick before they expect its effect. The last test builds its own runtimes, to see
 * what becomes of continuations that outlive the one they were registered under.
 */
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class TaskTest : public testing::HeadlessRuntime {};

TEST_F(TaskTest, DelayCompletesOnRealTimeAndContinuesOnTheMainThread) {
    Time::SetTimeScale(0);  // a delay counts real time, as a wall-clock wait would
    std::int64_t continuedAt = -1;
    const Task delay = Task::Delay(1.0);
    delay.Then([&] { continuedAt = Time::frameCount(); });
    // 59 frames of 1/60 s fall just short of one second; the 60th reaches it, and the continuation
    // runs in that same frame.
    Tick(59);
    EXPECT_FALSE(delay.IsCompleted());
    Tick();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_FALSE(delay.IsFaulted());
    EXPECT_EQ(continuedAt, 60);
}

TEST_F(TaskTest, AZeroDelayCompletesAtTheNextFrame) {
    bool continued = false;
    Task::Delay(0).Then([&] { continued = true; });
    EXPECT_FALSE(continued);
    Tick();
    EXPECT_TRUE(continued);
}

TEST_F(TaskTest, ThenOnACompletedTaskWaitsForTheNextFrame) {
    TaskSource source;
    source.SetResult();
    std::vector<std::string> ran;
    source.task().Then([&] { ran.push_back("a"); });
    source.task().Then([&](const Task& t) { ran.push_back(t.IsFaulted() ? "faulted" : "b"); });
    EXPECT_TRUE(ran.empty());
    Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TaskTest, ASourceCompletedOnAWorkerContinuesOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    TaskSource source;
    std::thread::id continuedOn;
    std::string error;
    source.task().Then([&](const Task& t) {
        continuedOn = std::this_thread::get_id();
        try {
            // Rethrowing is how the message is read from an exception_ptr. The pointer must not be
            // null, so this relies on the task being faulted.
            std::rethrow_exception(t.Exception());
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    // The worker completes its own copy of the source, yet the original's task sees the fault:
    // copies share one state.
    std::thread worker([source]() mutable {
        source.SetException(std::make_exception_ptr(std::runtime_error("fetch failed")));
        EXPECT_FALSE(source.SetResult());  // completes once
    });
    worker.join();
    EXPECT_TRUE(source.task().IsFaulted());
    Tick();
    EXPECT_EQ(continuedOn, mainThread);
    EXPECT_EQ(error, "fetch failed");
}

TEST_F(TaskTest, AFailingContinuationIsLoggedAndTheOthersRun) {
    bool second = false;
    const Task delay = Task::Delay(0);
    // Registered first on purpose: its exception must neither leave the tick nor keep the second
    // continuation from running.
    delay.Then([] { throw std::runtime_error("continuation failed"); });
    delay.Then([&] { second = true; });
    Tick();
    EXPECT_TRUE(second);
    EXPECT_TRUE(log().Contains(LogType::Exception, "continuation failed"));
}

TEST_F(TaskTest, ADelayStartedOffTheMainThreadCountsFromTheNextFrame) {
    Tick();
    std::int64_t continuedAt = -1;
    std::thread worker([&] { Task::Delay(0.5).Then([&] { continuedAt = Time::frameCount(); }); });
    worker.join();
    // These ticks run frames 2 to 41, so the expected frame 32 is well within reach.
    Tick(40);
    EXPECT_EQ(continuedAt, 2 + 30);  // placed at frame 2's start, due 30 frames later
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TaskAfterItsRuntime, PendingWorkIsFreedAndALateCompletionIsDropped) {
    bool ran = false;
    // Optional, so that the source can be created under the first runtime and still outlive it.
    std::optional<TaskSource> late;
    {
        Runtime runtime;
        TaskSource done;
        done.SetResult();
        done.task().Then([&] { ran = true; });  // queued, never drained: freed with the runtime
        late.emplace();
        late->task().Then([&] { ran = true; });
    }
    Runtime next;
    LogCapture log;
    // True because the source had not been completed before; only its continuation is dropped,
    // even though another runtime is now there to run it.
    EXPECT_TRUE(late->SetResult());
    next.Tick(1.0 / 60);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(LogType::Error, "runtime is gone"));
}

}  // namespace
}  // namespace engine
