/*
 * Checks the single CoroutineManager instance and the timing of its wait, delay and lerp routines,
 * frame by frame. The routines are static functions that produce a Routine, and a runner component
 * or the manager itself starts them. Each test records Time::frameCount when something happens and
 * compares it with an exact frame. Tables of cases use a new runtime for every entry, so frame
 * counts and time scale start afresh.
 */
#include "core/utils/coroutine_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/utils/coroutine_runner.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::Routine;
using engine::Time;

// Frame counts are not negative, so -1 cannot be mistaken for a recorded frame.
constexpr std::int64_t kNever = -1;

// Takes the inner routine by value, so it lives in this coroutine's own state while being awaited.
// The target of endedAt must outlive the run.
Routine AwaitThenRecord(Routine inner, std::int64_t* endedAt) {
    co_await std::move(inner);
    *endedAt = Time::frameCount();
}

// The routines take their first step with the delta of the frame they start in, so every test
// starts them after a first frame, as the game does.
class CoroutineManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    CoroutineRunner* runner = engine::GameObject::Create("runner")->AddComponent<CoroutineRunner>();
};

TEST_F(CoroutineManagerTest, InstanceIsMadeOnceOnAnObjectOfItsName) {
    CoroutineManager* first = CoroutineManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "CoroutineManager");
    EXPECT_EQ(CoroutineManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<CoroutineManager>().size(), 1u);
}

TEST_F(CoroutineManagerTest, ASecondManagerDestroysItsOwnObject) {
    CoroutineManager* first = CoroutineManager::Instance();
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> intruder = engine::GameObject::Create("intruder");
    intruder->AddComponent<CoroutineManager>();
    // Destruction is carried out at the end of the frame, hence the tick before the check.
    Tick();
    EXPECT_FALSE(intruder);
    EXPECT_EQ(CoroutineManager::Instance(), first);
}

TEST_F(CoroutineManagerTest, AManagerOnItsWayOutIsReplacedAtOnce) {
    CoroutineManager* doomed = CoroutineManager::Instance();
    // The object still exists until the end of the frame, so Instance must recognise that it is on
    // its way out and not hand it back. Work started on it would die with it.
    engine::Object::Destroy(doomed->gameObject());  // as when its scene is replaced
    CoroutineManager* fresh = CoroutineManager::Instance();
    ASSERT_NE(fresh, doomed);
    std::int64_t endedAt = kNever;
    // Started on frame 0, before any tick, so a wait of 3 frames ends on frame 3.
    fresh->StartCoroutine(AwaitThenRecord(CoroutineManager::WaitForFramesCoroutine(3), &endedAt));
    Tick(3);
    EXPECT_EQ(endedAt, 3);  // outlived the old manager's end of frame
    EXPECT_EQ(CoroutineManager::Instance(), fresh);
}

TEST_F(CoroutineManagerTest, WaitForSecondsEndsOnItsFrame) {
    // At 60 frames per second, 0.1 s is 6 frames, so the wait ends on 1 + 6 = 7. As a float, 0.1f
    // is slightly above 0.1, and a strict comparison with the elapsed time could cost an eighth
    // frame.
    struct Case {
        const char* name;
        float duration;
        std::function<bool()> interrupt;
        double timeScale;
        std::int64_t expected;
    };
    // Started on frame 1: a wait of n frames ends on frame 1 + n.
    const Case cases[] = {
        {"zero still waits a frame", 0, {}, 1, 2},
        {"one second at 1/60", 1, {}, 1, 61},
        {"half a second", 0.5f, {}, 1, 31},
        {"0.1f, not exact in binary", 0.1f, {}, 1, 7},
        {"interrupted at once", 1, [] { return true; }, 1, 1},
        {"interrupted on frame 10", 1, [] { return Time::frameCount() >= 10; }, 1, 10},
        {"time scale 0 holds it", 1, {}, 0, kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime fresh;
        auto* host = engine::GameObject::Create("host")->AddComponent<CoroutineRunner>();
        // Brings the runtime to frame 1, the starting frame on which all expected values are
        // based.
        fresh.Tick(kFrame);
        Time::SetTimeScale(static_cast<float>(c.timeScale));
        std::int64_t endedAt = kNever;
        host->StartCoroutine(
            AwaitThenRecord(CoroutineManager::WaitForSecondsCoroutine(c.duration, c.interrupt), &endedAt));
        // Stops as soon as the end is recorded. The 200 frames are far more than the longest
        // finite wait needs, so a value still at kNever means the routine is held.
        for (int i = 0; i < 200 && endedAt == kNever; ++i) fresh.Tick(kFrame);
        EXPECT_EQ(endedAt, c.expected);
    }
}

TEST_F(CoroutineManagerTest, RunDelayedCallsItsActionAlsoWhenInterrupted) {
    std::vector<std::int64_t> calls;
    auto record = [&calls] { calls.push_back(Time::frameCount()); };
    Tick();
    runner->StartCoroutine(CoroutineManager::RunDelayedCoroutine(0.5f, record));
    runner->StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(5, record, [] { return Time::frameCount() == 4; }));
    // Both start on frame 1. The 0.5 s delay ends 30 frames later, on 31, and the 5 s delay is cut
    // short on frame 4 but still calls its action, so 4 is recorded first.
    Tick(40);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{4, 31}));
}

TEST_F(CoroutineManagerTest, RunDelayedInFramesWaitsThatManyFrames) {
    // A count of 0 or below waits for nothing: the action runs in the frame the routine starts.
    const std::pair<int, std::int64_t> cases[] = {{3, 4}, {1, 2}, {0, 1}, {-2, 1}};  // started on frame 1
    for (auto [frames, expected] : cases) {
        SCOPED_TRACE(frames);
        engine::Runtime fresh;
        auto* host = engine::GameObject::Create("host")->AddComponent<CoroutineRunner>();
        fresh.Tick(kFrame);
        std::int64_t calledAt = kNever;
        host->StartCoroutine(CoroutineManager::RunDelayedInFramesCoroutine(
            [&calledAt] { calledAt = Time::frameCount(); }, frames));
        fresh.Tick(5, kFrame);
        EXPECT_EQ(calledAt, expected);
    }
}

// Collects what a lerp reports. The functions it hands out capture this, so the record must stay
// in place for as long as the routine runs.
struct LerpRecord {
    std::vector<float> values;
    std::vector<std::int64_t> frames;
    int completions = 0;
    bool valuesBeforeCompletion = true;
    std::function<void(float)> Lerp() {
        return [this](float p) {
            // Turns false for good if a value arrives after completion.
            valuesBeforeCompletion &= completions == 0;
            values.push_back(p);
            frames.push_back(Time::frameCount());
        };
    }
    std::function<void()> Completed() {
        return [this] { ++completions; };
    }
};

TEST_F(CoroutineManagerTest, LerpGoesFromZeroUpToExactlyOneThenCompletes) {
    LerpRecord r;
    Tick();
    runner->StartCoroutine(CoroutineManager::LerpCoroutine(r.Lerp(), r.Completed(), {}, 0.5f));
    Tick(40);
    ASSERT_EQ(r.values.size(), 31u);  // 0 on frame 1, 1/30 ... 29/30, then 1 on frame 31
    EXPECT_EQ(r.values.front(), 0.0f);
    EXPECT_EQ(r.values.back(), 1.0f);
    EXPECT_EQ(r.frames.back(), 31);
    for (std::size_t i = 1; i < r.values.size(); ++i) EXPECT_GT(r.values[i], r.values[i - 1]) << "step " << i;
    EXPECT_EQ(r.completions, 1);
    EXPECT_TRUE(r.valuesBeforeCompletion);
}

TEST_F(CoroutineManagerTest, LerpOnFixedStepsAdvancesPerStep) {
    LerpRecord r;
    // 0.1 s at 0.02 per step is 5 steps, and with the initial 0 that makes 6 values. The last
    // argument of LerpCoroutine selects the fixed steps.
    Tick(1, 0.02);  // from now on one fixed step of 0.02 per frame
    runner->StartCoroutine(CoroutineManager::LerpCoroutine(r.Lerp(), r.Completed(), {}, 0.1f, true));
    Tick(10, 0.02);
    ASSERT_EQ(r.values.size(), 6u);  // 0, 0.2, 0.4, 0.6, 0.8, 1
    EXPECT_EQ(r.values[0], 0.0f);
    EXPECT_EQ(r.values.back(), 1.0f);
    EXPECT_NEAR(r.values[2] - r.values[1], 0.2f, 1e-6);
    EXPECT_EQ(r.completions, 1);
}

TEST_F(CoroutineManagerTest, LerpEdgeCases) {
    // A duration of zero or less skips the 0 and reports just the final 1. An interruption
    // completes without jumping to 1: on frame 3 it is checked before the next value, which leaves
    // 0 and 1/30. A missing lerp action logs an error and does not even complete.
    struct Case {
        const char* name;
        bool withLerp;
        float duration;
        std::function<bool()> interrupt;
        std::vector<float> values;
        int completions;
        bool logsError;
    };
    const Case cases[] = {
        {"no lerp action", false, 0.5f, {}, {}, 0, true},
        {"zero duration", true, 0, {}, {1.0f}, 1, false},
        {"negative duration", true, -1, {}, {1.0f}, 1, false},
        {"interrupted before the first step", true, 0.5f, [] { return true; }, {}, 1, false},
        {"interrupted on frame 3",
         true,
         0.5f,
         [] { return Time::frameCount() == 3; },
         {0.0f, 1.0f / 30},
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime fresh;
        // A capture for each case, so the error expected from the first one cannot leak into the
        // others.
        engine::LogCapture log;
        auto* host = engine::GameObject::Create("host")->AddComponent<CoroutineRunner>();
        fresh.Tick(kFrame);
        LerpRecord r;
        host->StartCoroutine(CoroutineManager::LerpCoroutine(c.withLerp ? r.Lerp() : nullptr, r.Completed(),
                                                             c.interrupt, c.duration));
        fresh.Tick(40, kFrame);
        // Stops the test on a size mismatch, because the loop below indexes both vectors.
        ASSERT_EQ(r.values.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(r.values[i], c.values[i], 1e-6);
        EXPECT_EQ(r.completions, c.completions);
        EXPECT_EQ(log.Contains(engine::LogType::Error, "LerpCoroutine --> lerpAction cannot be null!"),
                  c.logsError);
    }
}

}  // namespace
}  // namespace game
