#pragma once
// Routines: C++20 coroutines that wait across frames, owned by a Behaviour (`StartCoroutine`) and
// resumed by the frame loop in start order. A routine body returns `Routine` and waits with
// `co_await Wait::...`, `co_await OtherRoutine(...)` (runs it in place) or `co_await handle` (waits for
// a routine started elsewhere to end).
//
// Timing, for a routine suspended during frame f:
//   Wait::NextFrame()          routine pass of frame f+1 (after Update)
//   Wait::Seconds(t)           first routine pass, after frame f, whose scaled time reaches the start
//                              time + t (so at least one frame; time scale 0 holds it)
//   Wait::SecondsRealtime(t)   the same on unscaled real time
//   Wait::Frames(n)            routine pass of frame f+n; n <= 0 does not wait
//   Wait::FixedUpdate()        the next fixed step, after FixedUpdate and physics
//   Wait::EndOfFrame()         end of the current frame (of the next one when waiting from there)
//   Wait::Until(p)/While(p)    p is tested at once, then once per routine pass from frame f+1
//   co_await handle            as soon as that routine has ended (same pass when it ends in one)
//
// Deactivating the host's object or destroying the host ends its routines without resuming them and
// frees their frames; disabling the behaviour does not. An exception a routine lets escape is
// logged and ends that routine only. g++ 12: routines take parameters by value and are never
// capturing lambdas (their captures would not live in the coroutine frame).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"

namespace engine {

class Behaviour;

namespace detail {
struct RoutineState;
class RoutineScheduler;
}  // namespace detail

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control back to the routine that awaits this one, or to the scheduler.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        Handle parent;             // the routine awaiting this one in place, if any
        std::exception_ptr error;  // what escaped the body; handed to the parent, or logged

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Ownership of the frame passes to the caller (the scheduler, or the awaiting routine).
    Handle Release() noexcept { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() noexcept {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

// A started routine, as StartCoroutine returns it: an id that goes stale when the routine ends.
// A default-constructed handle names no routine.
class Coroutine {
  public:
    Coroutine() = default;
    explicit operator bool() const { return generation_ != 0; }
    // Whether the routine is still alive (not finished, stopped or ended with its host).
    bool running() const;
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

  private:
    friend class detail::RoutineScheduler;
    Coroutine(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// How much earlier than its exact end a wait of `seconds` may end. Frame times summed in double
// land a hair off (60 x 1/60 is not exactly 1), and durations often come as floats (0.1f is
// 0.1000000015): a part per ten million of the duration covers both, so a 1 s wait at 1/60 s ends
// on frame 60 and a 0.1f wait on frame 6, without making any wait measurably shorter.
inline double WaitTolerance(double seconds) {
    return 1e-9 + (seconds > 0 ? seconds : 0) * 1e-7;
}

namespace detail {

enum class WaitKind : std::uint8_t {
    None,  // running, or not yet suspended
    NextFrame,
    Seconds,
    SecondsRealtime,
    Frames,
    FixedUpdate,
    EndOfFrame,
    Until,
    While,
    Routine,
    Count
};

// What waits compare against; owned by the scheduler.
struct RoutineClock {
    const TimeState* time = nullptr;
    std::int64_t fixedPasses = 0;  // fixed-step routine passes started so far
    std::int64_t endPasses = 0;    // end-of-frame routine passes started so far
    std::int64_t waiting[static_cast<int>(WaitKind::Count)] = {};  // routines per kind of wait
};

// One started routine. Lives in the scheduler's slot table; the coroutine frames point at it.
struct RoutineState {
    RoutineClock* clock = nullptr;
    Behaviour* host = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost frame, the one to resume
    WaitKind wait = WaitKind::None;
    bool live = false;           // started and not yet ended
    bool running = false;        // inside a resume or a predicate test right now
    bool stopRequested = false;  // ended while running: freed once control comes back
    std::uint32_t generation = 1;
    std::int64_t mark = 0;  // frame or pass number the wait counts from (Frames: the frame to reach)
    double until = 0;       // time to reach, tolerance included, for the timed waits
    std::function<bool()> predicate;
    Coroutine awaited;
    std::exception_ptr waitError;  // thrown by a wait's predicate; rethrown inside the routine

    void Suspend(Routine::Handle frame, WaitKind kind) noexcept {
        leaf = frame;
        wait = kind;
        ++clock->waiting[static_cast<int>(kind)];
    }
};

inline void RethrowWaitError(RoutineState& state) {
    state.predicate = nullptr;
    if (state.waitError) std::rethrow_exception(std::exchange(state.waitError, {}));
}

struct FrameWait {
    WaitKind kind;
    std::int64_t frames;
    bool await_ready() const noexcept { return kind == WaitKind::Frames && frames <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState& s = *h.promise().state;
        const std::int64_t frame = s.clock->time->frameCount;
        s.mark = kind == WaitKind::Frames        ? frame + frames
                 : kind == WaitKind::FixedUpdate ? s.clock->fixedPasses
                 : kind == WaitKind::EndOfFrame  ? s.clock->endPasses
                                                 : frame;
        s.Suspend(h, kind);
    }
    void await_resume() const noexcept {}
};

struct TimedWait {
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState& s = *h.promise().state;
        const TimeState& t = *s.clock->time;
        // NaN and negative waits count as zero: one frame.
        const double wait = seconds > 0 ? seconds : 0;
        s.mark = t.frameCount;
        s.until = (realtime ? t.realtimeSinceStartup : t.time) + wait - WaitTolerance(wait);
        s.Suspend(h, realtime ? WaitKind::SecondsRealtime : WaitKind::Seconds);
    }
    void await_resume() const noexcept {}
};

struct PredicateWait {
    std::function<bool()> predicate;
    bool until;  // Until: resume when true; While: resume when false
    Routine::Handle frame;
    bool await_ready() {
        if (!predicate)
            throw std::invalid_argument(until ? "Wait::Until without a predicate"
                                              : "Wait::While without a predicate");
        return predicate() == until;
    }
    void await_suspend(Routine::Handle h) {
        frame = h;
        RoutineState& s = *h.promise().state;
        s.predicate = std::move(predicate);
        s.mark = s.clock->time->frameCount;
        s.Suspend(h, until ? WaitKind::Until : WaitKind::While);
    }
    void await_resume() {
        if (frame) RethrowWaitError(*frame.promise().state);
    }
};

// `co_await Child()`: runs the child in place, on the same host; its exception rethrows here.
struct NestedWait {
    Routine::Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept {
        child.promise().state = parent.promise().state;
        child.promise().parent = parent;
        return child;
    }
    void await_resume() {
        if (!child) return;
        std::exception_ptr error = std::exchange(child.promise().error, {});
        std::exchange(child, {}).destroy();
        if (error) std::rethrow_exception(error);
    }
};

struct HandleWait {
    Coroutine target;
    bool await_ready() const { return !target.running(); }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineState& s = *h.promise().state;
        s.awaited = target;
        s.Suspend(h, WaitKind::Routine);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::NestedWait operator co_await(Routine&& child) noexcept {
    return {child.Release()};
}
inline detail::HandleWait operator co_await(Coroutine target) noexcept {
    return {target};
}

namespace Wait {
inline detail::FrameWait NextFrame() {
    return {detail::WaitKind::NextFrame, 0};
}
inline detail::FrameWait Frames(std::int64_t frames) {
    return {detail::WaitKind::Frames, frames};
}
inline detail::FrameWait FixedUpdate() {
    return {detail::WaitKind::FixedUpdate, 0};
}
inline detail::FrameWait EndOfFrame() {
    return {detail::WaitKind::EndOfFrame, 0};
}
inline detail::TimedWait Seconds(double seconds) {
    return {seconds, false};
}
inline detail::TimedWait SecondsRealtime(double seconds) {
    return {seconds, true};
}
inline detail::PredicateWait Until(std::function<bool()> predicate) {
    return {std::move(predicate), true, {}};
}
inline detail::PredicateWait While(std::function<bool()> predicate) {
    return {std::move(predicate), false, {}};
}
}  // namespace Wait

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    // A nested routine continues its parent, which frees this frame in NestedWait::await_resume.
    if (Handle parent = self.promise().parent) return parent;
    return std::noop_coroutine();
}

}  // namespace engine
