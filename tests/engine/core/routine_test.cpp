/*
 * Runs coroutines on behaviours and checks on which frame, and where within it, each kind of wait
 * resumes, and how routines end. A routine starts on a host with StartCoroutine, runs at once to
 * its first wait, and is then resumed by Tick until it finishes, throws, is stopped or loses its
 * host. The small routines at the top write to a journal or through pointers owned by the test, so
 * those must outlive the routine. Tests that use a local Runtime tick that one, as it is the
 * current runtime while it lives.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Host : public Behaviour {};

// Logs the per-frame callbacks, to place routine resumes within a frame.
class Probe : public Behaviour {
  public:
    explicit Probe(Journal* journal) : journal_(journal) {}
    void FixedUpdate() override { journal_->push_back("FixedUpdate"); }
    void Update() override { journal_->push_back("Update"); }
    void LateUpdate() override { journal_->push_back("LateUpdate"); }

  private:
    Journal* journal_;
};

// Sets a flag when the frame holding it is freed, to show that ended routines do not leak.
struct FrameSentinel {
    bool* freed;
    ~FrameSentinel() { *freed = true; }
};

// Differs from 0, which is the frame count before the first Tick and so marks a wait that did not
// suspend at all.
constexpr std::int64_t kNever = -1;

// The wait is taken by value, which keeps it in the coroutine's own frame for as long as the
// routine is suspended.
template <class Awaitable>
Routine RecordResume(Awaitable wait, std::int64_t* resumedAt) {
    co_await wait;
    *resumedAt = Time::frameCount();
}

// Has no wait; the co_return is what makes it a coroutine.
Routine Log(Journal* journal, std::string text) {
    journal->push_back(text);
    co_return;
}

// Waits before each entry, so the first one appears a frame after the start. The text is a copy,
// since the caller's string may be gone by then.
Routine LogEachFrame(Journal* journal, std::string text, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await Wait::NextFrame();
        journal->push_back(text);
    }
}

// The sentinel lives in the coroutine frame, so it reports both a normal end and the freeing of a
// suspended routine. The resumed flag tells the two apart.
Routine WaitWithSentinel(bool* freed, bool* resumed) {
    FrameSentinel sentinel{freed};
    co_await Wait::Seconds(1);
    *resumed = true;
}

class RoutineTest : public testing::HeadlessRuntime {
  protected:
    Host* NewHost(const std::string& name = "host", Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Host>();
    }
    Journal journal;
};

struct WaitCase {
    const char* name;
    Routine (*make)(std::int64_t* resumedAt);
    double timeScale;
    std::int64_t expectedFrame;  // frame of the resume; 0: without suspending
};

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    // Scaled waits count game time: one second takes 60 frames at scale 1, 30 at scale 2 and never
    // ends at scale 0, while the realtime wait ignores the scale.
    const WaitCase cases[] = {
        {"Seconds(1) at 1/60", [](std::int64_t* at) { return RecordResume(Wait::Seconds(1), at); }, 1, 60},
        {"Seconds(0.1f) at 1/60", [](std::int64_t* at) { return RecordResume(Wait::Seconds(0.1f), at); }, 1,
         6},
        {"Seconds(0) waits a frame", [](std::int64_t* at) { return RecordResume(Wait::Seconds(0), at); }, 1,
         1},
        {"negative Seconds waits a frame",
         [](std::int64_t* at) { return RecordResume(Wait::Seconds(-2), at); }, 1, 1},
        {"Seconds(1) at time scale 2", [](std::int64_t* at) { return RecordResume(Wait::Seconds(1), at); }, 2,
         30},
        {"Seconds(1) at time scale 0", [](std::int64_t* at) { return RecordResume(Wait::Seconds(1), at); }, 0,
         kNever},
        {"SecondsRealtime(1) at time scale 0",
         [](std::int64_t* at) { return RecordResume(Wait::SecondsRealtime(1), at); }, 0, 60},
        {"NextFrame", [](std::int64_t* at) { return RecordResume(Wait::NextFrame(), at); }, 1, 1},
        {"Frames(3)", [](std::int64_t* at) { return RecordResume(Wait::Frames(3), at); }, 1, 3},
        {"Frames(0) does not wait", [](std::int64_t* at) { return RecordResume(Wait::Frames(0), at); }, 1, 0},
        {"Until(true) does not wait",
         [](std::int64_t* at) { return RecordResume(Wait::Until([] { return true; }), at); }, 1, 0},
        {"Until on the frame count",
         [](std::int64_t* at) {
             return RecordResume(Wait::Until([] { return Time::frameCount() >= 5; }), at);
         },
         1, 5},
        {"While on the frame count",
         [](std::int64_t* at) {
             return RecordResume(Wait::While([] { return Time::frameCount() < 7; }), at);
         },
         1, 7},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case starts the frame count at 0 again, so the expected frames
        // need no offset.
        Runtime fresh;
        Time::SetTimeScale(static_cast<float>(c.timeScale));
        std::int64_t resumedAt = kNever;
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        host->StartCoroutine(c.make(&resumedAt));
        // Stops at the first resume. The limit of 200 lies well above the largest expected frame,
        // 60, and is reached only if the routine never resumes.
        for (int frame = 1; frame <= 200 && resumedAt == kNever; ++frame) fresh.Tick(kFrame);
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

TEST_F(RoutineTest, WaitsTakeTheirPlacesInTheFrame) {
    GameObject::Create("probe")->AddComponent<Probe>(&journal);
    Tick(1, 0.02);  // the probe starts; from now on one fixed step per frame
    journal.clear();
    // The journal is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, whereas captures live in the lambda object, which is gone once this statement ends.
    NewHost()->StartCoroutine([](Journal* j) -> Routine {
        co_await Wait::FixedUpdate();
        j->push_back("after fixed step");
        co_await Wait::NextFrame();
        j->push_back("after next frame");
        co_await Wait::EndOfFrame();
        j->push_back("at end of frame");
    }(&journal));
    Tick(2, 0.02);
    // The fixed-step wait resumes right after FixedUpdate, the next-frame wait between Update and
    // LateUpdate, and the end-of-frame wait after LateUpdate. The second wait begins during frame
    // 2, so it resumes in frame 3.
    EXPECT_EQ(journal,
              (Journal{"FixedUpdate", "after fixed step", "Update", "LateUpdate",  // frame 2
                       "FixedUpdate", "Update", "after next frame", "LateUpdate", "at end of frame"}));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAcrossHosts) {
    Host* a = NewHost("a");
    Host* b = NewHost("b");
    // The hosts are started in the order b, a, b, so resuming host by host would give a different
    // journal.
    b->StartCoroutine(LogEachFrame(&journal, "b1", 2));
    a->StartCoroutine(LogEachFrame(&journal, "a", 2));
    b->StartCoroutine(LogEachFrame(&journal, "b2", 2));
    Tick(2);
    EXPECT_EQ(journal, (Journal{"b1", "a", "b2", "b1", "a", "b2"}));
}

TEST_F(RoutineTest, StartRunsTheBodyAtOnceUpToItsFirstWait) {
    NewHost()->StartCoroutine(LogEachFrame(&journal, "later", 1));
    NewHost()->StartCoroutine(Log(&journal, "at once"));
    // No Tick has run, so the routine that waits first has logged nothing although it was started
    // first.
    EXPECT_EQ(journal, Journal{"at once"});
}

enum class EndBy { DestroyObject, DestroyComponent, DeactivateObject, DeactivateParent, DisableBehaviour };

TEST_F(RoutineTest, EndingTheHostEndsItsRoutinesWithoutResumingThem) {
    struct Case {
        const char* name;
        EndBy how;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"object destroyed", EndBy::DestroyObject, false},
        {"component destroyed", EndBy::DestroyComponent, false},
        {"object deactivated", EndBy::DeactivateObject, false},
        {"parent deactivated", EndBy::DeactivateParent, false},
        {"behaviour disabled (routines go on)", EndBy::DisableBehaviour, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime fresh;
        GameObject* parent = GameObject::Create("parent");
        Host* host = GameObject::Create("child", parent->transform())->AddComponent<Host>();
        bool freed = false, resumed = false;
        const Coroutine routine = host->StartCoroutine(WaitWithSentinel(&freed, &resumed));
        // Stops halfway through the one-second wait. The 60 frames after the switch reach frame
        // 90, well past the resume due on frame 60.
        fresh.Tick(30, kFrame);
        switch (c.how) {
            case EndBy::DestroyObject:
                Object::Destroy(host->gameObject());
                break;
            case EndBy::DestroyComponent:
                Object::Destroy(host);
                break;
            case EndBy::DeactivateObject:
                host->gameObject()->SetActive(false);
                break;
            case EndBy::DeactivateParent:
                parent->SetActive(false);
                break;
            case EndBy::DisableBehaviour:
                host->set_enabled(false);
                break;
        }
        fresh.Tick(60, kFrame);
        EXPECT_EQ(resumed, c.keepsRunning);
        EXPECT_TRUE(freed);  // ended, or finished after resuming
        // The handle can still be asked after the host is gone, and for a finished routine too.
        EXPECT_FALSE(routine.running());
    }
}

TEST_F(RoutineTest, ReactivatingInTheSameFrameDoesNotRevivePreviousRoutines) {
    // Starts a routine each time it is enabled: a screen closed and reopened at once must not end
    // up running both.
    struct Restarting : Behaviour {
        Journal* journal = nullptr;
        void OnEnable() override { StartCoroutine(LogEachFrame(journal, name(), 3)); }
    };
    auto* go = GameObject::Create("screen", nullptr, false);
    go->AddComponent<Restarting>()->journal = &journal;
    go->SetActive(true);
    Tick();
    go->SetActive(false);
    go->SetActive(true);
    Tick();
    // One entry per Tick: the first from the routine that deactivation ended, the second from its
    // successor. A revived first routine would add a third.
    EXPECT_EQ(journal, (Journal{"screen", "screen"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNotRun) {
    Host* host = GameObject::Create("sleeping", nullptr, false)->AddComponent<Host>();
    const Coroutine routine = host->StartCoroutine(Log(&journal, "ran"));
    // The handle returned for a refused start is empty and tests false.
    EXPECT_FALSE(routine);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log().Contains(LogType::Error, "'sleeping'"));
}

// The message is held by value because it is read a frame later, when the caller's argument no
// longer exists.
Routine ThrowAfterAFrame(std::string message) {
    co_await Wait::NextFrame();
    throw std::runtime_error(message);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    Host* host = NewHost("thrower");
    const Coroutine failing = host->StartCoroutine(ThrowAfterAFrame("boom"));
    host->StartCoroutine(LogEachFrame(&journal, "still here", 3));
    Tick(3);
    EXPECT_FALSE(failing.running());
    EXPECT_EQ(journal, (Journal{"still here", "still here", "still here"}));
    EXPECT_EQ(log().Count(LogType::Exception), 1u);
    // The log entry names the host's object, which tells whose routine failed.
    EXPECT_TRUE(log().Contains(LogType::Exception, "'thrower': boom"));
}

TEST_F(RoutineTest, ANestedExceptionReachesTheAwaitingRoutine) {
    NewHost()->StartCoroutine([](Journal* j) -> Routine {
        try {
            co_await ThrowAfterAFrame("inner");
        } catch (const std::exception& e) {
            j->push_back(std::string("caught ") + e.what());
        }
        // The wait stands after the handler because co_await is not allowed inside a catch block.
        // The exception arrives on frame 1 and the routine goes on on frame 2.
        co_await Wait::NextFrame();
        j->push_back("went on");
    }(&journal));
    Tick(3);
    EXPECT_EQ(journal, (Journal{"caught inner", "went on"}));
    // An exception that the awaiting routine catches is not logged.
    EXPECT_EQ(log().Count(LogType::Exception), 0u);
}

TEST_F(RoutineTest, APredicateThatThrowsFailsTheWaitInsideTheRoutine) {
    NewHost("p")->StartCoroutine([](Journal* j) -> Routine {
        // The predicate never returns true, so the wait can end only through the exception on
        // frame 2, which leaves the co_await and skips the line after it.
        co_await Wait::Until([] {
            if (Time::frameCount() == 2) throw std::runtime_error("bad predicate");
            return false;
        });
        j->push_back("resumed");
    }(&journal));
    Tick(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log().Contains(LogType::Exception, "bad predicate"));
}

Routine Inner(Journal* journal, bool* freed) {
    FrameSentinel sentinel{freed};
    journal->push_back("inner start");
    co_await Wait::Frames(2);
    journal->push_back("inner end");
}

TEST_F(RoutineTest, AwaitingANestedRoutineRunsItInPlace) {
    bool freed = false;
    NewHost()->StartCoroutine([](Journal* j, bool* f) -> Routine {
        j->push_back("outer start");
        co_await Inner(j, f);
        j->push_back("outer end, frame " + std::to_string(Time::frameCount()));
    }(&journal, &freed));
    Tick(2);
    // The inner routine starts as part of the outer one's first step, and the outer one continues
    // on the very frame the inner one ends, without losing a frame.
    EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner end", "outer end, frame 2"}));
    EXPECT_TRUE(freed);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineFreesTheNestedOne) {
    bool freed = false;
    Host* host = NewHost();
    const Coroutine outer = host->StartCoroutine([](Journal* j, bool* f) -> Routine {
        co_await Inner(j, f);
        j->push_back("outer end");
    }(&journal, &freed));
    // One frame into the inner routine's two-frame wait, so both routines are suspended when the
    // outer one is stopped.
    Tick();
    host->StopCoroutine(outer);
    // Checked before any further Tick: stopping frees the nested routine at once.
    EXPECT_TRUE(freed);
    Tick(3);
    EXPECT_EQ(journal, Journal{"inner start"});
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEndsInTheSamePass) {
    Host* waiter = NewHost("waiter");
    Host* worker = NewHost("worker");
    // The waiter comes first in start order, so it only sees the end in the same pass because
    // ended routines release their waiters at once.
    waiter->StartCoroutine([](Journal* j, Host* w) -> Routine {
        // Started on the other host from inside the waiter, so the work comes second in start
        // order.
        const Coroutine work = w->StartCoroutine(LogEachFrame(j, "work", 2));
        co_await work;
        j->push_back("waited, frame " + std::to_string(Time::frameCount()));
    }(&journal, worker));
    Tick(3);
    EXPECT_EQ(journal, (Journal{"work", "work", "waited, frame 2"}));
}

TEST_F(RoutineTest, AwaitingAHandleWhoseHostGoesAwayResumes) {
    Host* worker = NewHost("worker");
    const Coroutine work = worker->StartCoroutine(LogEachFrame(&journal, "work", 100));
    NewHost("waiter")->StartCoroutine([](Journal* j, Coroutine w) -> Routine {
        co_await w;
        j->push_back("released");
    }(&journal, work));
    Tick();
    Object::Destroy(worker->gameObject());
    Tick(2);
    // Destroy takes effect at the end of the frame, so the worker logs once more on frame 2 before
    // it goes. The waiter is then released instead of waiting for the remaining 98 steps.
    EXPECT_EQ(journal, (Journal{"work", "work", "released"}));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutineOfThatHost) {
    Host* host = NewHost("host");
    Host* other = NewHost("other");
    const Coroutine stopped = host->StartCoroutine(LogEachFrame(&journal, "stopped", 5));
    host->StartCoroutine(LogEachFrame(&journal, "kept", 2));
    other->StopCoroutine(stopped);  // not its routine: nothing happens
    Tick();
    host->StopCoroutine(stopped);
    host->StopCoroutine(stopped);  // stale: harmless
    // An empty handle refers to no routine, and stopping it does nothing.
    host->StopCoroutine(Coroutine{});
    Tick(2);
    // The attempt by the other host left the routine running for frame 1. The kept routine ends by
    // itself after two entries.
    EXPECT_EQ(journal, (Journal{"stopped", "kept", "kept"}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Host* host = NewHost();
    host->StartCoroutine([](Journal* j, Host* h) -> Routine {
        co_await Wait::NextFrame();
        // Called while this routine's own body is running, so its frame cannot be freed yet: the
        // step runs on to the next co_await, and there the routine ends.
        h->StopAllCoroutines();
        j->push_back("finishes its step");
        co_await Wait::NextFrame();
        j->push_back("never");
    }(&journal, host));
    Tick(3);
    EXPECT_EQ(journal, Journal{"finishes its step"});
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsHostEndsAtItsNextWait) {
    bool freed = false;
    Host* host = NewHost();
    host->StartCoroutine([](Journal* j, Host* h, bool* f) -> Routine {
        FrameSentinel sentinel{f};
        co_await Wait::NextFrame();
        // Deactivating the host ends its routines, this one included, but the current step is
        // still completed first.
        h->gameObject()->SetActive(false);
        j->push_back("after deactivating");
        co_await Wait::NextFrame();
        j->push_back("never");
    }(&journal, host, &freed));
    Tick(3);
    EXPECT_EQ(journal, Journal{"after deactivating"});
    // The delayed end still destroys the locals in the coroutine frame, the sentinel among them.
    EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace engine
