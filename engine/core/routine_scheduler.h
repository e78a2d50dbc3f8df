#pragma once
// Internal to the routine module: the current runtime's routines and invokes, and the passes the
// frame loop runs over them (through Runtime::frameCallbacks, registered on first use).
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine::detail {

class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The current runtime's scheduler, created (and hooked into the frame) on first use.
    static RoutineScheduler& Current();
    // Null when there is no runtime or nothing has used routines or invokes in it yet.
    static RoutineScheduler* TryCurrent();

    Coroutine Start(Behaviour& host, Routine routine);
    void Stop(const Behaviour& host, Coroutine routine);
    void StopAll(const Behaviour& host);
    bool IsRunning(Coroutine routine) const;

    void Invoke(Behaviour& host, std::string_view method, double delay, double rate);
    void CancelInvokes(Behaviour& host, std::string_view method, bool anyMethod);
    bool IsInvoking(const Behaviour& host, std::string_view method) const;
    // The behaviour is being destroyed: ends its routines and drops its invokes.
    void Forget(Behaviour& host);

    void RunFixedPass();
    void RunFramePass();
    void RunEndOfFramePass();

  private:
    enum class Pass { Fixed, Frame, EndOfFrame };
    struct PendingInvoke {
        Behaviour* host;
        std::string method;
        double start;  // scaled time it was scheduled at
        double delay;
        double rate;         // 0: once
        std::int64_t calls;  // made so far
        std::int64_t frame;  // frame it was scheduled in: it never fires in that frame
        bool live;
        // Call k is due at start + delay + k * rate: multiplied, not summed, so a long repetition
        // does not drift off its frames.
        double Due() const {
            const double offset = delay + static_cast<double>(calls) * rate;
            return start + offset - WaitTolerance(offset);
        }
    };

    void RunPass(Pass pass);
    bool Ready(RoutineState& state, Pass pass);
    bool TestPredicate(RoutineState& state);
    void Resume(RoutineState& state);
    void End(RoutineState& state);
    void Release(RoutineState& state);
    void ResumeThoseAwaitingEndedRoutines();
    void Compact();
    void RunInvokes();

    RoutineClock clock_;
    std::deque<RoutineState> slots_;    // a deque: states never move while frames point at them
    std::vector<std::uint32_t> order_;  // live and just-ended slots, in start order
    std::vector<std::uint32_t> free_;
    std::int64_t endedSinceCompact_ = 0;
    std::int64_t endedInPass_ = 0;
    bool inPass_ = false;

    std::vector<PendingInvoke> invokes_;
    bool invokesEnded_ = false;
};

}  // namespace engine::detail
