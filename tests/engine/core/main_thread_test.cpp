/*
 * Posts work to the main thread from other threads, from the main thread and from posted work
 * itself, and checks when and where it runs. Posted work waits in order until a Tick drains it.
 */
#include "engine/core/main_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

class MainThreadTest : public testing::HeadlessRuntime {};

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsNextFrameOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::int64_t ranAtFrame = -1;
    // Moves to frame 1, so work that waits for the next frame must report frame 2.
    Tick();
    std::thread worker([&] {
        MainThread::Post([&] {
            ranOn = std::this_thread::get_id();
            ranAtFrame = Time::frameCount();
        });
    });
    // After the join the post has certainly been made, so the -1 below shows that it is waiting,
    // not that the worker was slow.
    worker.join();
    EXPECT_EQ(ranAtFrame, -1);
    Tick();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(ranAtFrame, 2);
}

TEST_F(MainThreadTest, ManyThreadsPostingLoseNothing) {
    constexpr int kThreads = 4, kPerThread = 500;
    std::vector<int> seen;  // touched only on the main thread
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&seen, t] {
            for (int i = 0; i < kPerThread; ++i) MainThread::Post([&seen, t] { seen.push_back(t); });
        });
    for (auto& w : workers) w.join();
    // A single frame must take in all 2000 posts.
    Tick();
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST_F(MainThreadTest, RunsInPostingOrderAndAFailureStopsOnlyItself) {
    std::vector<std::string> ran;
    MainThread::Post([&] { ran.push_back("first"); });
    MainThread::Post([] { throw std::runtime_error("posted work failed"); });
    MainThread::Post([&] {
        ran.push_back("third");
        // Work posted during the drain is left for the next frame, so work that keeps posting
        // itself cannot hold up a frame.
        MainThread::Post([&] { ran.push_back("posted while draining"); });
    });
    Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log().Contains(LogType::Exception, "posted work failed"));
    Tick();
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST(MainThreadWithoutRuntime, PostingLogsAndDrops) {
    bool ran = false;
    MainThread::Post([&] { ran = true; });  // no runtime: reported on stderr, never run
    Runtime runtime;
    // A runtime created later does not pick up what was posted before it existed.
    runtime.Tick(1.0 / 60);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
