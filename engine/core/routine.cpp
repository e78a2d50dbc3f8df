/*
 * Runs coroutines on behalf of behaviours, driven by three callbacks that the scheduler hangs into
 * the runtime's frame. StartCoroutine leads to Start, which takes a slot and runs the routine up
 * to its first wait; later passes ask Ready about each routine in start order and Resume those
 * whose wait is over. Release ends a routine and frees its frames, but a routine on the call stack
 * is only flagged and released once control returns. Promises keep a pointer to their slot, so
 * slots_ must not move its elements as it grows.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime.h"

namespace engine {

namespace detail {

namespace {
int Index(WaitKind kind) {
    return static_cast<int>(kind);
}

// Frees a suspended chain of frames, innermost first. The awaiting frames hold their children by
// plain handle, so each frame is destroyed exactly once.
void DestroyChain(Routine::Handle leaf) {
    while (leaf) {
        // Read before the destroy, because the promise lives inside the frame being freed.
        Routine::Handle parent = leaf.promise().parent;
        leaf.destroy();
        leaf = parent;
    }
}
}  // namespace

RoutineScheduler::RoutineScheduler() {
    Runtime& runtime = Runtime::Current();
    clock_.time = &runtime.time();
    Runtime::FrameCallbacks& slots = runtime.frameCallbacks();
    // The callbacks capture this, so the scheduler must stay at its address for as long as the
    // runtime may call them.
    slots.fixedStepRoutines = [this] { RunFixedPass(); };
    slots.frameRoutines = [this] { RunFramePass(); };
    slots.endOfFrameRoutines = [this] { RunEndOfFramePass(); };
}

RoutineScheduler::~RoutineScheduler() {
    // Hosts are gone before the runtime's statics; whatever is left is freed without resuming.
    for (RoutineState& state : slots_) {
        if (!state.live) continue;
        // Cleared first, so destructors run by the freeing see the routine as ended.
        state.live = false;
        if (state.root.done()) {
            state.root.destroy();
        } else {
            DestroyChain(state.leaf);
        }
    }
}

RoutineScheduler& RoutineScheduler::Current() {
    return Runtime::Current().Statics<RoutineScheduler>();
}

RoutineScheduler* RoutineScheduler::TryCurrent() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->TryStatics<RoutineScheduler>() : nullptr;
}

Coroutine RoutineScheduler::Start(Behaviour& host, Routine routine) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    RoutineState& state = slots_[index];
    state.clock = &clock_;
    state.host = &host;
    state.root = state.leaf = routine.Release();
    state.root.promise().state = &state;
    state.wait = WaitKind::None;
    state.live = true;
    state.stopRequested = false;
    order_.push_back(index);
    ++host.routineCount_;
    // Taken before Resume, since a routine that never waits ends inside it and raises the slot's
    // generation. The caller then gets a handle that already reads as not running.
    const Coroutine handle(index, state.generation);
    Resume(state);
    return handle;
}

bool RoutineScheduler::IsRunning(Coroutine routine) const {
    if (!routine || routine.index_ >= slots_.size()) return false;
    const RoutineState& state = slots_[routine.index_];
    // Release raises the generation, so a handle to slot 2 at generation 4 stays false after the
    // slot is used again at 5.
    return state.live && state.generation == routine.generation_;
}

void RoutineScheduler::Stop(const Behaviour& host, Coroutine routine) {
    // A behaviour can stop only routines it hosts; a handle from another host is ignored.
    if (IsRunning(routine) && slots_[routine.index_].host == &host) End(slots_[routine.index_]);
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    // Index loop: freeing a frame runs its destructors, which may start routines.
    for (std::size_t i = 0; i < order_.size() && host.routineCount_ > 0; ++i) {
        RoutineState& state = slots_[order_[i]];
        if (state.live && state.host == &host && !state.stopRequested) End(state);
    }
}

void RoutineScheduler::End(RoutineState& state) {
    if (state.running) {
        // The routine is on the call stack: it is freed when control comes back to the scheduler.
        state.stopRequested = true;
        return;
    }
    Release(state);
}

// Ends the routine and frees its frames. The slot index does not go to free_ here: Compact does
// that when it drops the index from order_, so order_ never names a slot twice.
void RoutineScheduler::Release(RoutineState& state) {
    // Mark first: destructors that run while freeing see the routine as ended.
    state.live = false;
    ++state.generation;
    if (state.generation == 0) state.generation = 1;
    if (state.wait != WaitKind::None) --clock_.waiting[Index(state.wait)];
    state.wait = WaitKind::None;
    if (state.host) --state.host->routineCount_;
    state.host = nullptr;
    ++endedSinceCompact_;
    ++endedInPass_;
    // The handles leave the state before anything is freed, so code run by the frames' destructors
    // finds no handle to a dying frame there.
    Routine::Handle root = std::exchange(state.root, {});
    Routine::Handle leaf = std::exchange(state.leaf, {});
    state.predicate = nullptr;
    state.waitError = nullptr;
    if (root.done()) {
        root.destroy();
    } else {
        DestroyChain(leaf);
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The old wait is taken off the count before the routine continues, as it may enter a new wait
    // before control returns.
    if (state.wait != WaitKind::None) --clock_.waiting[Index(state.wait)];
    state.wait = WaitKind::None;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.root.done()) {
        // The error and the host's name are fetched before Release, which destroys the promise and
        // clears the host. The host can already be null here if Forget ran during the resume.
        std::exception_ptr error = std::exchange(state.root.promise().error, {});
        const std::string where = state.host ? "Coroutine on '" + state.host->name() + "'" : "Coroutine";
        Release(state);
        if (error) Guarded(where, [&error] { std::rethrow_exception(error); });
    } else if (state.stopRequested) {
        Release(state);
    }
}

// Until is over when the predicate gives true, While when it gives false. If it throws, result
// stays true, so the routine is resumed to receive the error. Marking the routine as running makes
// a stop from inside the predicate only set a flag, instead of freeing what is being executed.
bool RoutineScheduler::TestPredicate(RoutineState& state) {
    bool result = true;
    state.running = true;
    try {
        result = state.predicate() == (state.wait == WaitKind::Until);
    } catch (...) {
        // Rethrown inside the routine by the wait, where the routine may catch it.
        state.waitError = std::current_exception();
    }
    state.running = false;
    return result;
}

// Each kind of wait can end in one kind of pass only. Most also need a later frame or pass than
// the one in mark: a Seconds wait with mark 10 and until 2.5 is not ready in frame 11 at time 2.4,
// but is in frame 12 at 2.6.
bool RoutineScheduler::Ready(RoutineState& state, Pass pass) {
    const TimeState& t = *clock_.time;
    switch (state.wait) {
        case WaitKind::NextFrame:
            return pass == Pass::Frame && t.frameCount > state.mark;
        case WaitKind::Frames:
            return pass == Pass::Frame && t.frameCount >= state.mark;
        case WaitKind::Seconds:
            return pass == Pass::Frame && t.frameCount > state.mark && t.time >= state.until;
        case WaitKind::SecondsRealtime:
            return pass == Pass::Frame && t.frameCount > state.mark && t.realtimeSinceStartup >= state.until;
        case WaitKind::FixedUpdate:
            return pass == Pass::Fixed && clock_.fixedPasses > state.mark;
        case WaitKind::EndOfFrame:
            return pass == Pass::EndOfFrame && clock_.endPasses > state.mark;
        case WaitKind::Until:
        case WaitKind::While:
            return pass == Pass::Frame && t.frameCount > state.mark && TestPredicate(state);
        case WaitKind::Routine:
            return pass == Pass::Frame && !IsRunning(state.awaited);
        case WaitKind::None:
        case WaitKind::Count:
            return false;
    }
    return false;
}

void RoutineScheduler::RunPass(Pass pass) {
    if (order_.empty()) return;
    // Must come before inPass_ is set: during the pass order_ may grow but must not shrink, or the
    // index loops would skip routines.
    Compact();
    inPass_ = true;
    endedInPass_ = 0;
    // Routines started during the pass are already past their first wait; they wait for the next.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = slots_[order_[i]];
        if (!state.live || state.running) continue;
        const bool ready = Ready(state, pass);
        if (state.stopRequested) {
            Release(state);  // its predicate ended it
        } else if (ready) {
            Resume(state);
        }
    }
    ResumeThoseAwaitingEndedRoutines();
    inPass_ = false;
}

void RoutineScheduler::ResumeThoseAwaitingEndedRoutines() {
    // A routine that ended in this pass releases the routines awaiting it within the same pass,
    // whatever their places in the start order.
    while (endedInPass_ > 0 && clock_.waiting[Index(WaitKind::Routine)] > 0) {
        endedInPass_ = 0;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            RoutineState& state = slots_[order_[i]];
            if (state.live && !state.running && state.wait == WaitKind::Routine && !IsRunning(state.awaited))
                Resume(state);
        }
    }
}

void RoutineScheduler::Compact() {
    if (endedSinceCompact_ == 0 || inPass_) return;
    endedSinceCompact_ = 0;
    std::erase_if(order_, [this](std::uint32_t index) {
        if (slots_[index].live) return false;
        free_.push_back(index);
        return true;
    });
}

void RoutineScheduler::RunFixedPass() {
    // Counted even when nothing waits, as Ready compares this number with the mark of a wait.
    ++clock_.fixedPasses;
    if (clock_.waiting[Index(WaitKind::FixedUpdate)] > 0) RunPass(Pass::Fixed);
}

void RoutineScheduler::RunFramePass() {
    // Routines go before invokes within a frame.
    RunPass(Pass::Frame);
    RunInvokes();
}

void RoutineScheduler::RunEndOfFramePass() {
    ++clock_.endPasses;
    if (clock_.waiting[Index(WaitKind::EndOfFrame)] > 0) RunPass(Pass::EndOfFrame);
}

void RoutineScheduler::Forget(Behaviour& host) {
    // The behaviour is going away for good: nothing may keep pointing at it, even a routine that
    // is on the call stack right now.
    for (std::size_t i = 0; i < order_.size() && host.routineCount_ > 0; ++i) {
        RoutineState& state = slots_[order_[i]];
        if (!state.live || state.host != &host) continue;
        if (state.running) {
            state.stopRequested = true;
            // Uncounted here, because the later Release finds no host and leaves the count alone.
            --state.host->routineCount_;
            state.host = nullptr;
        } else {
            Release(state);
        }
    }
    if (host.invokeCount_ > 0) CancelInvokes(host, {}, true);
}

}  // namespace detail

// False without a scheduler, for an empty handle and for a routine that has ended.
bool Coroutine::running() const {
    const detail::RoutineScheduler* scheduler = detail::RoutineScheduler::TryCurrent();
    return scheduler && scheduler->IsRunning(*this);
}

// An empty routine or an inactive object logs an error and gives an empty handle. Otherwise the
// routine's code up to its first wait has run when this returns.
Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!routine) {
        Debug::LogError("StartCoroutine on '" + name() + "': the routine is empty");
        return {};
    }
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("StartCoroutine on '" + name() + "': the object is inactive; not started");
        return {};
    }
    return detail::RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (auto* scheduler = detail::RoutineScheduler::TryCurrent()) scheduler->Stop(*this, routine);
}

void Behaviour::StopAllCoroutines() {
    if (routineCount_ == 0) return;
    if (auto* scheduler = detail::RoutineScheduler::TryCurrent()) scheduler->StopAll(*this);
}

Behaviour::~Behaviour() {
    // Most of the work is skipped when nothing is pending; otherwise Forget must run before the
    // memory goes, since routine states and invokes refer to this behaviour.
    if (routineCount_ == 0 && invokeCount_ == 0) return;
    if (auto* scheduler = detail::RoutineScheduler::TryCurrent()) scheduler->Forget(*this);
}

}  // namespace engine
