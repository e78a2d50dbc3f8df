/*
 * Drives the Tween functions frame by frame in the headless runtime and checks timing, loops,
 * cancelling, callbacks, driven properties and sequences. A test starts a tween, sets it up
 * through the returned TweenDescriptor, advances time with Tick and then looks at the target or at
 * what the callbacks recorded. A default Tick is a sixtieth of a second, so 0.5 s is 30 frames.
 * Many callbacks capture locals by reference, so their tweens have to end or be cancelled before
 * those locals go out of scope.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"
#include "tests/engine/tween/tween_fakes.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using Frames = std::vector<std::int64_t>;

class TweenTest : public testing::HeadlessRuntime {
  protected:
    // The count runs on through a whole test, so tests that loop over cases subtract the frame on
    // which the case began.
    std::int64_t frame() { return runtime().time().frameCount; }
    static void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
};

// ---- timing ----

TEST_F(TweenTest, DurationsEndOnTheFrameTheyAddUpTo) {
    // The frame is the decimal duration times 60: 0.2 s is 12 frames and 0.7 s is 42.
    struct Case {
        float seconds;
        std::int64_t frame;
    };
    // Float durations are not exact in binary (0.2f is a little above 0.2): they must still end on
    // the frame their decimal value says, not one later.
    for (const Case c : {Case{1.0f, 60}, Case{0.2f, 12}, Case{0.1f, 6}, Case{0.7f, 42}, Case{2.5f, 150}}) {
        std::int64_t completed = 0;
        const std::int64_t start = frame();
        Tween::Value(nullptr, 0.f, 1.f, c.seconds).SetOnComplete([&] { completed = frame() - start; });
        // Stops one frame short to catch an early end; the single Tick after it must then bring
        // the completion.
        Tick(static_cast<int>(c.frame) - 1);
        EXPECT_EQ(completed, 0) << c.seconds << " s ended early";
        Tick();
        EXPECT_EQ(completed, c.frame) << c.seconds << " s";
    }
}

TEST_F(TweenTest, OneSecondTweenEndsOnFrameSixtyAndTheDelayedCallItStartsFollowsOnTime) {
    std::int64_t completed = 0, called = 0;
    Tween::Value(nullptr, 0.f, 1.f, 1.f).SetOnComplete([&] {
        completed = frame();
        // Started while frame 60 is being processed, the call counts its 30 frames from there and
        // lands on 90, so chaining costs no extra frame.
        Tween::DelayedCall(0.5f, [&] { called = frame(); });
    });
    Tick(60);
    EXPECT_EQ(completed, 60);
    Tick(29);
    EXPECT_EQ(called, 0);
    Tick();
    EXPECT_EQ(called, 90);
}

// At 0.1 s frames a 0.25 s tween ends 0.05 s into frame 3. The 0.15 s delayed call after it must end
// at 0.4 s, in frame 4; dropping the leftover would end it in frame 5.
TEST_F(TweenTest, LeftoverTimeCarriesIntoTheFollowingDelayedCall) {
    struct Case {
        const char* name;
        // Takes the result variable as an argument because the cases are built before the loop
        // that declares it.
        std::function<void(std::int64_t&)> start;
    };
    const std::vector<Case> cases = {
        {"started by the completion",
         [this](std::int64_t& called) {
             Tween::Value(nullptr, 0.f, 1.f, 0.25f).SetOnComplete([this, &called] {
                 Tween::DelayedCall(0.15f, [this, &called] { called = frame(); });
             });
         }},
        {"next in a sequence",
         [this](std::int64_t& called) {
             Tween::Sequence()
                 .Append(Tween::Value(nullptr, 0.f, 1.f, 0.25f))
                 .Append(Tween::DelayedCall(0.15f, [this, &called] { called = frame(); }));
         }},
        {"unscaled, started by a scaled tween's completion at time scale 2",
         [this](std::int64_t& called) {
             Time::SetTimeScale(2);
             // 0.5 s of game time is 0.25 s of real time: the same 0.05 s real leftover.
             Tween::Value(nullptr, 0.f, 1.f, 0.5f).SetOnComplete([this, &called] {
                 // The switch to unscaled time comes after the call has been created inside the
                 // completion, so the leftover must be right for whichever clock the call ends up
                 // using.
                 Tween::DelayedCall(0.15f, [this, &called] { called = frame(); }).SetIgnoreTimeScale();
             });
         }},
    };
    for (const Case& c : cases) {
        // The last case sets the scale to 2 when it starts, so the loop puts it at 1 before a case
        // begins.
        Time::SetTimeScale(1);
        std::int64_t called = 0;
        const std::int64_t start = frame();
        c.start(called);
        Tick(4, 0.1);
        EXPECT_EQ(called - start, 4) << c.name;
        // Two spare frames let a call that comes late still fire while the variable it writes to
        // exists.
        Tick(2, 0.1);
    }
}

TEST_F(TweenTest, CompletionNeverRunsInsideTheStartAndZeroDurationCompletesAtTheNextUpdate) {
    int completions = 0;
    // Lies outside the range 2 to 5, so an unchanged -1 proves that no update has run.
    float last = -1;
    Tween::Value(nullptr, 2.f, 5.f, 0.f).SetOnUpdate([&](float v) { last = v; }).SetOnComplete([&] {
        ++completions;
    });
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(last, -1);
    Tick();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(last, 5);
    Tick(3);
    EXPECT_EQ(completions, 1);

    // A tween started by a callback first steps at the following update, even with no duration.
    Frames calls;
    // Of the three frames that follow, the first runs the outer call, the second the inner one and
    // the third nothing, which gives now - 2 and now - 1.
    Tween::DelayedCall(0, [&] {
        calls.push_back(frame());
        Tween::DelayedCall(0, [&] { calls.push_back(frame()); });
    });
    Tick(3);
    const std::int64_t now = frame();
    EXPECT_EQ(calls, (Frames{now - 2, now - 1}));
}

TEST_F(TweenTest, PauseHoldsTheTweenAndResumeGoesOn) {
    float value = -1;
    int completions = 0;
    TweenDescriptor d = Tween::Value(nullptr, 0.f, 1.f, 1.f);
    d.SetOnUpdate([&](float v) { value = v; }).SetOnComplete([&] { ++completions; });
    Tick(30);
    Tween::Pause(d);
    Tick(30);
    // Thirty frames ran before the pause, half of the 60, and the 30 paused frames add nothing.
    EXPECT_FLOAT_EQ(value, 0.5f);
    Tween::Resume(d);
    // Another 29 running frames make 59, one short of the end.
    Tick(29);
    EXPECT_EQ(completions, 0);
    Tick();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1);
}

// A pause from the tween's own callback, or while it waits in a sequence, holds it where it is:
// it completes only after a resume.
TEST_F(TweenTest, APauseFromItsOwnCallbackOrInASequenceHoldsTheTweenUntilResumed) {
    // Callbacks reach the tween through self by reference, so self is filled before they can run,
    // and the Probe has to stay in place until its tween has completed.
    struct Probe {
        TweenDescriptor self;
        int completions = 0;
        bool paused = false;
    };
    struct Case {
        const char* name;
        std::function<void(Probe&)> start;
    };
    const Case cases[] = {
        {"paused by its on-start",
         [](Probe& p) {
             p.self = Tween::Value(nullptr, 0.f, 1.f, 0.5f);
             p.self.SetOnStart([&p] { Tween::Pause(p.self); });
         }},
        {"paused by its on-update on its last frame",
         [](Probe& p) {
             p.self = Tween::Value(nullptr, 0.f, 1.f, 0.5f);
             p.self.SetOnUpdate([&p](float v) {
                 // Lets the steps before the end pass and pauses on the one that reaches 1. The
                 // flag keeps it from pausing again when the tween takes its last step after the
                 // resume.
                 if (v < 1 || p.paused) return;
                 p.paused = true;
                 Tween::Pause(p.self);
             });
         }},
        {"paused while it waits in a sequence",
         [](Probe& p) {
             p.self = Tween::Value(nullptr, 0.f, 1.f, 0.5f);
             Tween::Sequence().Append(Tween::DelayedCall(0.25f, [] {})).Append(p.self);
             Tween::Pause(p.self);
         }},
    };
    for (const Case& c : cases) {
        Probe p;
        c.start(p);
        // Set here rather than in the cases, so that the completion is counted the same way
        // whichever callback does the pausing.
        p.self.SetOnComplete([&p] { ++p.completions; });
        // 90 frames are 1.5 s, twice the 0.75 s that the longest case would need without its
        // pause, so a completion that slipped through would show.
        Tick(90);
        EXPECT_EQ(p.completions, 0) << c.name;
        Tween::Resume(p.self);
        // The tween needs at most its 30 frames after the resume; one more is allowed for the step
        // on which it gets going.
        Tick(31);
        EXPECT_EQ(p.completions, 1) << c.name;
    }
}

TEST_F(TweenTest, SetDurationRetimesARunningTween) {
    // After the change 31 frames have passed in total. Out of 2 s that is 31 / 120, and out of
    // 0.75 s it is 31 / 45. A new duration of 0.25 s is already over, so the very next step goes
    // to the end.
    struct Case {
        float newDuration;
        std::int64_t completionFrame;
        float valueAfterChange;  // at the first step after the change
    };
    // At frame 30, half a second into a 1 s tween, the new duration takes over with the time passed.
    for (const Case c : {Case{2.0f, 120, 31.f / 120}, Case{0.25f, 31, 1.f}, Case{0.75f, 45, 31.f / 45}}) {
        float value = -1;
        std::int64_t completed = 0;
        const std::int64_t start = frame();
        TweenDescriptor d = Tween::Value(nullptr, 0.f, 1.f, 1.f);
        d.SetOnUpdate([&](float v) { value = v; }).SetOnComplete([&] { completed = frame() - start; });
        Tick(30);
        d.SetDuration(c.newDuration);
        Tick();
        EXPECT_NEAR(value, c.valueAfterChange, 1e-5f) << c.newDuration;
        // Together with the 31 frames already run this passes frame 120, the latest completion
        // among the cases.
        Tick(120);
        EXPECT_EQ(completed, c.completionFrame) << c.newDuration;
    }
}

TEST_F(TweenTest, SetFromToRetargetsARunningTween) {
    float value = -1;
    TweenDescriptor d = Tween::Value(nullptr, 0.f, 1.f, 1.f).SetOnUpdate([&](float v) { value = v; });
    Tick(30);
    // Replaces the range but not the progress: 45 of 60 frames in, the value is 10 + 10 * 0.75 =
    // 17.5.
    d.SetFromTo(10.f, 20.f);
    Tick(15);
    EXPECT_NEAR(value, 17.5f, 1e-4f);
    Tick(15);
    EXPECT_EQ(value, 20);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    struct Case {
        bool delayedCall;
        bool ignoreTimeScale;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        Time::SetTimeScale(0);
        bool done = false;
        TweenDescriptor d = c.delayedCall
                                ? Tween::DelayedCall(1.f, [&] { done = true; })
                                : Tween::Value(nullptr, 0.f, 1.f, 1.f).SetOnComplete([&] { done = true; });
        d.SetIgnoreTimeScale(c.ignoreTimeScale);
        // At time scale 0 these frames add no game time, so only a tween on unscaled time can
        // finish its second here.
        Tick(60);
        EXPECT_EQ(done, c.ignoreTimeScale) << "delayed call " << c.delayedCall;
        Time::SetTimeScale(1);
        // Brings the scaled tweens to their end, which shows they were held and not lost, and also
        // finishes them before done goes out of scope.
        Tick(60);
        EXPECT_TRUE(done);
    }
}

// ---- loops ----

TEST_F(TweenTest, LoopsCompleteAsDocumented) {
    struct Case {
        const char* name;
        bool pingPong;
        int count;
        Frames completions;  // frames of on-complete within 120 frames of a 0.5 s tween
        // Frame 40 is 10 frames into the second 30-frame pass. A restart is then at 10 / 30 = 1/3,
        // a ping-pong on its way back at 1 - 1/3 = 2/3, and the single pass stays at its end value
        // of 1.
        float valueAtFrame40;
    };
    const std::vector<Case> cases = {
        {"once (count 0 counts as 1)", false, 0, {30}, 1.f},
        {"three passes", false, 3, {90}, 1.f / 3},
        {"there and back once", true, 1, {60}, 2.f / 3},
        {"endless restart: every pass", false, TweenDescriptor::kForever, {30, 60, 90, 120}, 1.f / 3},
        {"endless ping-pong: every return", true, TweenDescriptor::kForever, {60, 120}, 2.f / 3},
    };
    for (const Case& c : cases) {
        Frames completions;
        float value = -1, valueAt40 = -1;
        const std::int64_t start = frame();
        TweenDescriptor d = Tween::Value(nullptr, 0.f, 1.f, 0.5f);
        d.SetOnUpdate([&](float v) { value = v; }).SetOnComplete([&] {
            completions.push_back(frame() - start);
        });
        if (c.pingPong)
            d.SetLoopPingPong(c.count);
        else
            d.SetLoopCount(c.count);
        for (int i = 0; i < 120; ++i) {
            Tick();
            if (frame() - start == 40) valueAt40 = value;
        }
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_NEAR(valueAt40, c.valueAtFrame40, 1e-5f) << c.name;
        // The endless cases would otherwise go on calling lambdas that refer to this round's
        // locals. For the finished ones the cancel finds nothing to do.
        Tween::Cancel(nullptr, d);
    }
}

TEST_F(TweenTest, EndlessLoopCancelledWithCompletionCompletesOnceMore) {
    int completions = 0;
    TweenDescriptor d = Tween::Value(nullptr, 0.f, 1.f, 0.25f).SetLoopCount(TweenDescriptor::kForever);
    d.SetOnComplete([&] { ++completions; });
    Tick(30);
    // A pass is 15 frames, so 30 frames bring two completions, and the cancel adds the third.
    EXPECT_EQ(completions, 2);
    Tween::Cancel(nullptr, d, true);
    EXPECT_EQ(completions, 3);
    Tick(60);
    EXPECT_EQ(completions, 3);
}

// ---- cancelling and ids ----

TEST_F(TweenTest, CancelLeavesTheTargetWhereItIsAndRunsTheCompletionOnlyWhenAsked) {
    for (const bool callOnComplete : {false, true}) {
        auto* go = GameObject::Create("mover");
        int completions = 0, updates = 0;
        TweenDescriptor d = Tween::MoveX(go, 10.f, 1.f).SetOnComplete([&] { ++completions; });
        d.SetOnUpdate([&](float) { ++updates; });
        Tick(30);
        Tween::Cancel(go, d, callOnComplete);
        // Checked before another Tick, since a requested completion must run within Cancel itself
        // and not at the next update.
        EXPECT_EQ(completions, callOnComplete ? 1 : 0) << "inside the cancel call";
        EXPECT_FALSE(Tween::IsTweening(go));
        Tick(60);
        // One update for each of the 30 frames before the cancel, and none in the 60 after it.
        EXPECT_EQ(updates, 30);
        EXPECT_EQ(completions, callOnComplete ? 1 : 0);
        // Half of the way to 10, so even a cancel that runs the completion does not jump to the
        // end value.
        EXPECT_NEAR(go->transform()->position().x, 5.f, 1e-4f);
        Tween::Cancel(go, d, true);  // a second cancel finds nothing to do
        EXPECT_EQ(completions, callOnComplete ? 1 : 0);
    }
}

TEST_F(TweenTest, CancelOnAnotherTargetLeavesTheTweenRunning) {
    auto* go = GameObject::Create("mover");
    auto* other = GameObject::Create("other");
    bool done = false;
    TweenDescriptor d = Tween::MoveX(go, 10.f, 0.5f).SetOnComplete([&] { done = true; });
    // The object passed in must be the one the tween runs on. With any other, the request is
    // turned down with a warning, and the completion asked for by the last argument does not run.
    Tween::Cancel(other, d, true);
    EXPECT_TRUE(log().Contains(LogType::Warning, "does not run on other"));
    Tick(30);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, AStaleDescriptorNeverTouchesTheTweenThatReusedItsSlot) {
    Tween::Init(1, 1);  // one slot: the second tween must reuse the first one's
    int firstCompletions = 0, secondCompletions = 0, strayCompletions = 0;
    float secondValue = -1;
    TweenDescriptor first = Tween::DelayedCall(0.1f, [&] { ++firstCompletions; });
    // 0.1 s is 6 frames, after which the only slot is free again.
    Tick(6);
    EXPECT_EQ(firstCompletions, 1);
    TweenDescriptor second = Tween::Value(nullptr, 0.f, 1.f, 0.5f);
    ASSERT_TRUE(second.valid());
    // The slot is the same, so the id has to differ for an old descriptor to be told from the new
    // one.
    EXPECT_NE(first.id(), second.id());
    second.SetOnUpdate([&](float v) { secondValue = v; }).SetOnComplete([&] { ++secondCompletions; });

    Tween::Cancel(nullptr, first, true);
    Tween::Pause(first);
    // If one of these calls reached the second tween, it would be cancelled, paused, stretched to
    // 100 s or given the range 50 to 60, and it could not end at 1 after 30 frames.
    first.SetDuration(100).SetOnComplete([&] { ++strayCompletions; }).SetFromTo(50.f, 60.f);
    Tick(30);
    EXPECT_EQ(firstCompletions, 1);
    EXPECT_EQ(secondCompletions, 1);
    EXPECT_EQ(strayCompletions, 0);
    EXPECT_EQ(secondValue, 1);
}

TEST_F(TweenTest, CancelAllAndIsTweeningWorkPerTarget) {
    auto* go = GameObject::Create("a");
    auto* other = GameObject::Create("b");
    std::vector<std::string> journal;
    EXPECT_FALSE(Tween::IsTweening(go));
    Tween::MoveX(go, 1.f, 1.f).SetOnComplete([&] {
        journal.push_back("move");
        // Started by a completion of the cancel: runs on.
        Tween::ScaleX(go, 2.f, 0.5f).SetOnComplete([&] { journal.push_back("rescale"); });
    });
    // Its five-second delay has not passed when the cancel comes, yet its completion must run all
    // the same.
    TweenDescriptor delayed =
        Tween::ScaleY(go, 1.f, 1.f).SetDelay(5).SetOnComplete([&] { journal.push_back("scale"); });
    Tween::MoveY(other, 1.f, 0.5f).SetOnComplete([&] { journal.push_back("other"); });
    Tween::Pause(delayed);
    EXPECT_TRUE(Tween::IsTweening(go));  // delayed and paused tweens count
    Tick(10);
    Tween::CancelAll(go, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "scale"}));
    // What still runs on go is the tween that the first completion started during CancelAll; the
    // cancel covers those that were there when it began.
    EXPECT_TRUE(Tween::IsTweening(go));
    EXPECT_TRUE(Tween::IsTweening(other));
    // The tween on the other object has 20 frames left and the new one 30, so "other" is recorded
    // before "rescale".
    Tick(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "scale", "other", "rescale"}));
    EXPECT_FALSE(Tween::IsTweening(go));
    EXPECT_FALSE(Tween::IsTweening(other));
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenSilently) {
    // In the component case the object lives on and loses just the image that the tween writes to.
    struct Case {
        const char* name;
        bool destroyComponent;
        bool delayedCall;
    };
    for (const Case c :
         {Case{"object destroyed", false, false}, Case{"driven component destroyed", true, false},
          Case{"delayed call's object destroyed", false, true}}) {
        auto* go = GameObject::Create("target");
        auto* image = go->AddComponent<testing::FakeImage>();
        int calls = 0;
        TweenDescriptor d = c.delayedCall ? Tween::DelayedCall(go, 1.f, [&] { ++calls; })
                                          : Tween::Alpha(go, 0.f, 1.f).SetOnComplete([&] { ++calls; });
        Tick(10);
        // Counts updates along with completions, so a callback of either kind after the destroy
        // raises the number.
        d.SetOnUpdate([&](float) { ++calls; });
        if (c.destroyComponent)
            Object::Destroy(image);
        else
            Object::Destroy(go);
        Tick();  // the destroy runs at the end of this frame
        // Taken after the frame of the destroy, in which the tween may still have taken a step.
        const int before = calls;
        if (c.destroyComponent) {
            // The object still exists in this case, so its pointer may be used; in the other two
            // it is gone by now.
            Tween::Cancel(go, d, true);  // its completion must not run either
            EXPECT_FALSE(Tween::IsTweening(go)) << c.name;
        }
        Tick(60);
        EXPECT_EQ(calls, before) << c.name;
    }
}

// A transform that takes the place of the object's first one mid-tween, as a rect transform does.
struct ReplacingTransform : Transform {};

TEST_F(TweenTest, ATweenDrivesTheTransformThatReplacedTheOneItStartedOn) {
    auto* go = GameObject::Create("target");
    int completions = 0;
    Tween::Move(go, {10, 0, 0}, 1.f).SetOnComplete([&] { ++completions; });
    Tween::RotateLocal(go, {0, 0, 90}, 1.f);
    Tick(30);
    auto* replacement = go->AddComponent<ReplacingTransform>();
    // Adding a component derived from Transform must have swapped the object's transform, or the
    // checks below would prove nothing.
    ASSERT_EQ(go->transform(), replacement);
    Tick(30);
    // Both tweens are half done when the swap happens, so they can reach these values only by
    // writing to the new transform.
    ExpectNear(replacement->position(), {10, 0, 0}, "moved on the replacement");
    ExpectNear(replacement->localEulerAngles(), {0, 0, 90}, "turned on the replacement");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(go));
}

TEST_F(TweenTest, AFullPoolRefusesWithAnErrorAndEveryEndedTweenGivesItsSlotBack) {
    // Room for two tweens and one sequence. A slot that was not given back would make a start in a
    // later round fail.
    Tween::Init(2, 1);
    for (int round = 0; round < 3; ++round) {
        int done = 0;
        EXPECT_TRUE(Tween::DelayedCall(0.1f, [&] { ++done; }).valid());
        EXPECT_TRUE(Tween::Value(nullptr, 0.f, 1.f, 0.1f).SetOnComplete([&] { ++done; }).valid());
        // Drops the messages of earlier rounds, so the error must come from this round's refusal.
        log().Clear();
        TweenDescriptor refused = Tween::DelayedCall(0.1f, [&] { ++done; });
        EXPECT_FALSE(refused.valid());
        EXPECT_TRUE(log().Contains(LogType::Error, "Tween pool is full (2 tweens)"));
        refused.SetDelay(1).SetLoopCount(3).SetOnComplete([&] { ++done; });  // all no-ops
        Tween::Cancel(nullptr, refused, true);
        Tick(6);
        // The two accepted tweens count and the refused one does not, although it was given a
        // completion and then cancelled with completion requested.
        EXPECT_EQ(done, 2) << "round " << round;
    }
}

TEST_F(TweenTest, InitWhileTweensRunKeepsThePools) {
    Tween::Init(1, 1);
    bool done = false;
    Tween::DelayedCall(0.1f, [&] { done = true; });
    Tween::Init(10, 10);
    EXPECT_TRUE(log().Contains(LogType::Error, "Tween::Init: tweens are running"));
    // Refused because the pool still has its single slot; had the second Init taken effect, there
    // would be room for ten.
    EXPECT_FALSE(Tween::DelayedCall(0.1f, [] {}).valid());
    Tick(6);
    EXPECT_TRUE(done);
}

// ---- callbacks ----

TEST_F(TweenTest, StartReadsTheTargetAfterTheDelayAndCallbacksRunInOrder) {
    auto* go = GameObject::Create("mover");
    std::vector<std::string> journal;
    std::int64_t started = 0;
    Tween::MoveX(go, 10.f, 1.f)
        .SetDelay(0.5f)
        .SetOnStart([&] { started = frame(); })
        .SetOnComplete([&] { journal.push_back("first"); })
        .AddOnComplete([&] {
            // The entry is made before the throw, so the journal shows that this callback ran,
            // that the exception was caught and logged, and that the third one still followed.
            journal.push_back("second");
            throw std::runtime_error("boom");
        })
        .AddOnComplete([&] { journal.push_back("third"); });
    Tick(10);
    go->transform()->SetPosition({4, 0, 0});  // moved by something else during the delay
    Tick(50);
    EXPECT_EQ(started, 30);
    // The 0.5 s delay ends at frame 30, where the start value is read as 4. Frame 60 is half way
    // from there to 10, so x = 4 + 6 * 0.5 = 7; a start value read at creation would give 5.
    EXPECT_NEAR(go->transform()->position().x, 4 + 6 * 0.5f, 1e-4f);
    Tick(30);
    EXPECT_EQ(go->transform()->position().x, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(log().Contains(LogType::Exception, "boom"));
}

// The callback's captured state must outlive its own cancel and the tween it starts (ASan watches).
TEST_F(TweenTest, ACallbackMayCancelItsOwnTweenAndStartAnother) {
    Tween::Init(2, 1);
    const std::string label(64, 'x');  // long enough to live on the heap inside the capture
    std::string seen;
    bool followerDone = false;
    // Declared ahead of its assignment because the callback captures it by reference and cancels
    // through it.
    TweenDescriptor self;
    self = Tween::Value(nullptr, 0.f, 1.f, 1.f).SetOnUpdate([&, label](float) {
        Tween::Cancel(nullptr, self, true);
        Tween::DelayedCall(0.f, [&] { followerDone = true; });
        // Reads the captured copy after the cancel, when the tween is already over. The completion
        // has by then appended to seen inside Cancel, and this overwrites it; a completion run
        // later would leave "+done" behind and fail the check below.
        seen = label;
    });
    self.SetOnComplete([&] { seen += "+done"; });
    Tick();
    EXPECT_EQ(seen, label);
    // The follower has no duration but was started by a callback, so it first steps on this second
    // frame.
    Tick();
    EXPECT_TRUE(followerDone);
    // Two valid starts prove that both slots of the pool came back.
    EXPECT_TRUE(Tween::DelayedCall(0, [] {}).valid() && Tween::DelayedCall(0, [] {}).valid());
}

TEST_F(TweenTest, ACompletionMayChainTheNextMoveOnTheSameObject) {
    auto* go = GameObject::Create("drifter");
    int legs = 0;
    // The completion gets a copy of this function, but the copy still calls the original through
    // its reference, so drift has to outlive the tweens. Five legs of 15 frames take 75 frames;
    // the sixth call raises legs to 6 and stops. Odd legs go to 1, so the fifth ends there.
    std::function<void()> drift = [&] {
        if (++legs > 5) return;
        Tween::MoveX(go, static_cast<float>(legs % 2 ? 1 : -1), 0.25f).SetOnComplete(drift);
    };
    drift();
    Tick(75);
    EXPECT_EQ(legs, 6);
    EXPECT_EQ(go->transform()->position().x, 1);
}

TEST_F(TweenTest, ACallbackCannotReplaceItselfWhileItRuns) {
    int original = 0, replacement = 0;
    TweenDescriptor d = Tween::Value(nullptr, 0.f, 1.f, 0.5f);
    d.SetOnUpdate([&](float) {
        ++original;
        // Refused while the callback runs, since replacing it would destroy the function that is
        // executing. The original therefore stays in place and counts all three frames.
        d.SetOnUpdate([&](float) { ++replacement; });
    });
    Tick(3);
    EXPECT_EQ(original, 3);
    EXPECT_EQ(replacement, 0);
    EXPECT_TRUE(log().Contains(LogType::Error, "cannot be replaced while it runs"));
}

TEST_F(TweenTest, BadDurationsAreReportedAndTakenAsZero) {
    for (const float bad :
         {-1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // Without this, the message for one bad value would also satisfy the check for the next.
        log().Clear();
        bool done = false;
        Tween::Value(nullptr, 0.f, 1.f, bad).SetOnComplete([&] { done = true; });
        EXPECT_TRUE(log().Contains(LogType::Error, "is not a valid number of seconds; using 0")) << bad;
        // Taken as 0, the duration ends at the next update, for infinity and NaN as well.
        Tick();
        EXPECT_TRUE(done) << bad;
    }
}

TEST_F(TweenTest, AnAuthoredCurveServesAsEase) {
    float value = -1;
    Tween::Value(nullptr, 0.f, 10.f, 1.f)
        .SetEase(AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}})
        .SetOnUpdate([&](float v) { value = v; });
    Tick(1, 0.25);
    // A quarter of the way the curve gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, times 10 is 1.5625.
    EXPECT_NEAR(value, 1.5625f, 1e-4f);
    log().Clear();
    Tween::Value(nullptr, 0.f, 1.f, 1.f).SetEase(AnimationCurve{});
    EXPECT_TRUE(log().Contains(LogType::Error, "the curve has no keys"));
}

// ---- what tweens drive ----

TEST_F(TweenTest, TransformKindsReachTheirEndAndPassTheMiddle) {
    struct Case {
        const char* name;
        std::function<TweenDescriptor(GameObject*)> start;
        std::function<glm::vec3(Transform*)> read;
        glm::vec3 middle;
        glm::vec3 end;
    };
    // The offset of the parent keeps the two spaces apart: MoveX to 31 starts from world x 11 and
    // passes (11 + 31) / 2 = 21, while MoveLocalX to 3 starts from local x 1 and passes 2. A tween
    // working in the wrong space would miss its middle.
    auto world = [](Transform* t) { return t->position(); };
    auto local = [](Transform* t) { return t->localPosition(); };
    auto scale = [](Transform* t) { return t->localScale(); };
    // The child starts at local (1, 2, 3) under a parent at (10, 0, 0): world (11, 2, 3).
    const std::vector<Case> cases = {
        {"Move",
         [](GameObject* g) {
             return Tween::Move(g, {21, 4, 1}, 1);
         },
         world,
         {16, 3, 2},
         {21, 4, 1}},
        {"MoveLocal",
         [](GameObject* g) {
             return Tween::MoveLocal(g, {3, 4, 5}, 1);
         },
         local,
         {2, 3, 4},
         {3, 4, 5}},
        {"MoveX", [](GameObject* g) { return Tween::MoveX(g, 31, 1); }, world, {21, 2, 3}, {31, 2, 3}},
        {"MoveY", [](GameObject* g) { return Tween::MoveY(g, 4, 1); }, world, {11, 3, 3}, {11, 4, 3}},
        {"MoveZ", [](GameObject* g) { return Tween::MoveZ(g, 5, 1); }, world, {11, 2, 4}, {11, 2, 5}},
        {"MoveLocalX", [](GameObject* g) { return Tween::MoveLocalX(g, 3, 1); }, local, {2, 2, 3}, {3, 2, 3}},
        {"MoveLocalY", [](GameObject* g) { return Tween::MoveLocalY(g, 4, 1); }, local, {1, 3, 3}, {1, 4, 3}},
        {"MoveLocalZ", [](GameObject* g) { return Tween::MoveLocalZ(g, 5, 1); }, local, {1, 2, 4}, {1, 2, 5}},
        {"Scale",
         [](GameObject* g) {
             // The scale starts at 1 on all axes, so z passes 0.5 on its way to 0.
             return Tween::Scale(g, {3, 5, 0}, 1);
         },
         scale,
         {2, 3, 0.5f},
         {3, 5, 0}},
        {"ScaleX", [](GameObject* g) { return Tween::ScaleX(g, 3, 1); }, scale, {2, 1, 1}, {3, 1, 1}},
        {"ScaleY", [](GameObject* g) { return Tween::ScaleY(g, 3, 1); }, scale, {1, 2, 1}, {1, 3, 1}},
        {"ScaleZ", [](GameObject* g) { return Tween::ScaleZ(g, 3, 1); }, scale, {1, 1, 2}, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        // A new parent and child for each case, as the case before has moved or scaled its own.
        auto* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({10, 0, 0});
        auto* child = GameObject::Create("child", parent->transform());
        child->transform()->SetLocalPosition({1, 2, 3});
        ASSERT_TRUE(c.start(child).valid()) << c.name;
        Tick(30);
        ExpectNear(c.read(child->transform()), c.middle, std::string(c.name) + " middle");
        Tick(30);
        ExpectNear(c.read(child->transform()), c.end, std::string(c.name) + " end");
        Object::Destroy(parent);
        Tick();
    }
}

TEST_F(TweenTest, RotateLocalTurnsAsManyTimesAsTheAnglesSay) {
    auto* go = GameObject::Create("wheel");
    std::vector<float> angles;
    // Two full turns end on the rotation they started from, so blending between the start and end
    // rotations would not move at all. The angles themselves have to be blended.
    Tween::RotateLocal(go, {0, 0, 720}, 1.f).SetOnUpdate([&](glm::vec3 e) { angles.push_back(e.z); });
    for (int step = 1; step <= 8; ++step) {
        Tick(1, 0.125);
        // Each step is an eighth of 720, or 90 degrees. After the first, up is (-sin 90, cos 90,
        // 0) = (-1, 0, 0).
        const float turned = glm::radians(90.f * static_cast<float>(step));
        ExpectNear(go->transform()->up(), {-std::sin(turned), std::cos(turned), 0},
                   "step " + std::to_string(step));
    }
    EXPECT_EQ(angles, (std::vector<float>{90, 180, 270, 360, 450, 540, 630, 720}));
}

TEST_F(TweenTest, RotateLocalEndsOnTheRotationOfItsAngles) {
    struct Case {
        glm::vec3 start;
        glm::vec3 to;
    };
    // Turns about z alone (from a tilted start too) and turns about several axes.
    for (const Case c : {Case{{0, 0, 0}, {0, 0, -250}}, Case{{20, 40, 10}, {20, 40, 370}},
                         Case{{0, 0, 0}, {30, 60, 90}}, Case{{10, 350, 0}, {-40, 100, 200}}}) {
        auto* go = GameObject::Create("turner");
        go->transform()->SetLocalEulerAngles(c.start);
        TweenDescriptor d = Tween::RotateLocal(go, c.to, 1.f);
        // One rotation can be written with several sets of angles, and the middle of the way
        // depends on which set is used, so the range is fixed here.
        d.SetFromTo(c.start, c.to);  // angles as written, not as read back from the rotation
        Tick(30);
        // The middle is the rotation of the averaged angles: z from 10 to 370 passes 190, not a
        // point on the shortest way between two equal rotations.
        const glm::quat middle = Transform::EulerToQuat(glm::mix(c.start, c.to, 0.5f));
        EXPECT_NEAR(std::abs(glm::dot(go->transform()->localRotation(), middle)), 1.f, 1e-5f) << c.to.z;
        Tick(30);
        const glm::quat end = Transform::EulerToQuat(c.to);
        EXPECT_NEAR(std::abs(glm::dot(go->transform()->localRotation(), end)), 1.f, 1e-5f) << c.to.z;
    }
}

// Needs no runtime, as it compares two plain functions. They must agree on combined axes, negative
// angles and angles above a full turn, or a rotation tween would end on another rotation than the
// transform gives for the same angles.
TEST(TweenEulerTest, RotationTweensComposeAnglesAsTheTransformDoes) {
    const std::vector<glm::vec3> angles = {{0, 0, 0},    {90, 0, 0},     {0, 90, 0},      {0, 0, 90},
                                           {30, 45, 60}, {-20, 200, 75}, {80, -170, 720}, {359, 1, 181}};
    for (const glm::vec3 a : angles) {
        const glm::quat expected = Transform::EulerToQuat(a);
        const glm::quat actual = TweenEulerToQuat(a);
        // q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(expected, actual)), 1.f, 1e-5f) << a.x << " " << a.y << " " << a.z;
    }
}

TEST_F(TweenTest, RotateAroundTurnsByDegreesFromTheStartRotation) {
    auto* go = GameObject::Create("eye");
    go->transform()->SetLocalEulerAngles({0, 90, 0});  // facing +x
    // The axis is deliberately of length 2, and the angle must not grow with it. From 90 degrees,
    // 450 more make 540, which faces the same way as 180, so forward ends at -z.
    Tween::RotateAround(go, {0, 2, 0}, 450.f, 1.f);    // one and a quarter turns more
    Tick(1, 0.5);
    const float half = glm::radians(90.f + 225.f);
    ExpectNear(go->transform()->forward(), {std::sin(half), 0, std::cos(half)}, "half way");
    Tick(1, 0.5);
    ExpectNear(go->transform()->forward(), {0, 0, -1}, "end");
}

TEST_F(TweenTest, InterfaceKindsDriveTheirComponent) {
    // All results are read as a vec4 so that one table covers colours, a single fill amount and 2D
    // positions; unused parts are 0.
    struct Case {
        const char* name;
        std::function<TweenDescriptor(GameObject*)> start;
        std::function<glm::vec4(GameObject*)> read;
        glm::vec4 middle;
        glm::vec4 end;
    };
    auto color = [](GameObject* g) {
        const Color c = g->GetComponent<testing::FakeImage>()->color;
        return glm::vec4(c.r, c.g, c.b, c.a);
    };
    auto fill = [](GameObject* g) { return glm::vec4(g->GetComponent<testing::FakeImage>()->fill, 0, 0, 0); };
    auto anchored = [](GameObject* g) {
        return glm::vec4(g->GetComponent<testing::FakeRect>()->position, 0, 0);
    };
    // Images start white with fill 0; rectangles at (10, 20).
    const std::vector<Case> cases = {
        {"Alpha", [](GameObject* g) { return Tween::Alpha(g, 0, 1); }, color, {1, 1, 1, 0.5f}, {1, 1, 1, 0}},
        {"Tint",
         [](GameObject* g) {
             // From white, green and blue pass 0.5 on their way to 0, and alpha passes 0.75 on its
             // way to 0.5.
             return Tween::Tint(g, {1, 0, 0, 0.5f}, 1);
         },
         color,
         {1, 0.5f, 0.5f, 0.75f},
         {1, 0, 0, 0.5f}},
        {"FillAmount",
         [](GameObject* g) { return Tween::FillAmount(g, 1, 1); },
         fill,
         {0.5f, 0, 0, 0},
         {1, 0, 0, 0}},
        {"AnchoredPosition",
         [](GameObject* g) {
             return Tween::AnchoredPosition(g, {30, -20}, 1);
         },
         anchored,
         {20, 0, 0, 0},
         {30, -20, 0, 0}},
        {"AnchoredX",
         [](GameObject* g) { return Tween::AnchoredX(g, 30, 1); },
         anchored,
         {20, 20, 0, 0},
         {30, 20, 0, 0}},
        {"AnchoredY",
         [](GameObject* g) { return Tween::AnchoredY(g, -20, 1); },
         anchored,
         {10, 0, 0, 0},
         {10, -20, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* go = GameObject::Create(c.name);
        go->AddComponent<testing::FakeImage>();
        // Set before the tween starts, because that is the position it sets out from. AnchoredX
        // must then leave y at 20, and AnchoredY must leave x at 10.
        go->AddComponent<testing::FakeRect>()->position = {10, 20};
        ASSERT_TRUE(c.start(go).valid()) << c.name;
        Tick(30);
        const glm::vec4 middle = c.read(go);
        Tick(30);
        const glm::vec4 end = c.read(go);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(middle[i], c.middle[i], 1e-4f) << c.name << " middle [" << i << "]";
            // The end has to be hit exactly, while the middle may carry a rounding error.
            EXPECT_EQ(end[i], c.end[i]) << c.name << " end [" << i << "]";
        }
    }
}

TEST_F(TweenTest, StartsWithoutWhatTheyNeedAreRefusedWithAnError) {
    struct Case {
        const char* name;
        std::function<TweenDescriptor(GameObject*)> start;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"move without target",
         [](GameObject*) {
             return Tween::Move(nullptr, {1, 1, 1}, 1);
         },
         "Tween::Move: no target object"},
        {"alpha without image", [](GameObject* g) { return Tween::Alpha(g, 0, 1); },
         "Tween::Alpha: plain has no colour target component"},
        {"fill without image", [](GameObject* g) { return Tween::FillAmount(g, 1, 1); },
         "Tween::FillAmount: plain has no fill target component"},
        {"anchored without rectangle", [](GameObject* g) { return Tween::AnchoredX(g, 1, 1); },
         "Tween::AnchoredX: plain has no anchored target component"},
        {"rotate around no axis",
         [](GameObject* g) {
             return Tween::RotateAround(g, {0, 0, 0}, 90, 1);
         },
         "Tween::RotateAround: the axis has no direction"},
    };
    // Has neither an image nor a rectangle, and its name appears in the expected messages.
    auto* plain = GameObject::Create("plain");
    for (const Case& c : cases) {
        log().Clear();
        TweenDescriptor d = c.start(plain);
        EXPECT_FALSE(d.valid()) << c.name;
        EXPECT_TRUE(log().Contains(LogType::Error, c.error)) << c.name;
        d.SetOnComplete([] {}).SetEase(Ease::OutBack);  // harmless
    }
    // A refused start must not leave a half-made tween on the object.
    EXPECT_FALSE(Tween::IsTweening(plain));
}

// ---- sequences ----

TEST_F(TweenTest, ASequenceRunsItsElementsOneAfterTheOther) {
    auto* go = GameObject::Create("mover");
    std::int64_t firstDone = 0, secondStarted = 0, secondDone = 0;
    // The move takes frames 1 to 30 and the delay the 15 after it. The second move therefore takes
    // its first step on frame 46 and ends on frame 45 + 15 = 60.
    Tween::Sequence()
        .Append(Tween::MoveX(go, 10.f, 0.5f).SetOnComplete([&] { firstDone = frame(); }))
        .AppendDelay(0.25f)
        .Append(Tween::MoveX(go, 0.f, 0.25f).SetOnStart([&] { secondStarted = frame(); }).SetOnComplete([&] {
            secondDone = frame();
        }));
    Tick(40);
    EXPECT_EQ(firstDone, 30);
    EXPECT_EQ(go->transform()->position().x, 10);  // the second move waits, and reads x when it starts
    Tick(20);
    EXPECT_EQ(secondStarted, 46);
    EXPECT_EQ(secondDone, 60);
    EXPECT_EQ(go->transform()->position().x, 0);
}

TEST_F(TweenTest, CancellingAWaitingElementClosesTheGap) {
    auto* go = GameObject::Create("mover");
    std::int64_t lastDone = 0;
    TweenDescriptor pause = Tween::DelayedCall(5.f, [] {});
    Tween::Sequence()
        .Append(Tween::MoveX(go, 10.f, 0.5f))
        .Append(pause)
        .Append(Tween::MoveX(go, 0.f, 0.25f).SetOnComplete([&] { lastDone = frame(); }));
    // Counts as tweening before the first update, while the elements are still waiting in the
    // sequence.
    EXPECT_TRUE(Tween::IsTweening(go));
    Tween::Cancel(nullptr, pause);
    Tick(45);
    // With the five-second element gone, the moves follow each other directly: 30 + 15 = 45
    // frames.
    EXPECT_EQ(lastDone, 45);
}

TEST_F(TweenTest, SequenceSlotsComeBackAndMisuseIsReported) {
    // One slot for sequences, so the second sequence below can start only once the first has given
    // its slot back.
    Tween::Init(10, 1);
    TweenSequence first = Tween::Sequence();
    EXPECT_FALSE(Tween::Sequence().valid());
    EXPECT_TRUE(log().Contains(LogType::Error, "Tween sequence pool is full (1 sequences)"));
    Tick();  // left empty: dropped
    TweenDescriptor running = Tween::DelayedCall(1.f, [] {});
    // Lets the call take a step on its own, after which it can no longer be put into a sequence.
    Tick();
    TweenSequence second = Tween::Sequence();
    ASSERT_TRUE(second.valid());
    // The old handle has lost its slot to the second sequence, so appending through it is reported
    // and must not lengthen that one.
    first.AppendDelay(1);
    EXPECT_TRUE(log().Contains(LogType::Error, "the sequence has ended or was never started"));
    second.Append(running);
    EXPECT_TRUE(log().Contains(LogType::Error, "is already running or in a sequence"));
    second.AppendDelay(0.1f);
    Tick(6);  // the sequence ends with its last element
    // Succeeds only if the finished sequence has freed the single slot, and only if the rejected
    // tween was not added, as its second would have kept the sequence going.
    EXPECT_TRUE(Tween::Sequence().valid());
}

}  // namespace
}  // namespace engine
