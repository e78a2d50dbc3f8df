// Delayed calls of a behaviour's registered methods by name (Behaviour::Invoke and friends). They
// share the routine scheduler's frame pass: invokes due in a frame run after that frame's routines.
#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

namespace detail {

// The entry keeps the time and frame of this call, which RunInvokes needs to tell when it is due.
// A negative or NaN delay becomes 0, and a rate of 0 marks a one-shot call.
void RoutineScheduler::Invoke(Behaviour& host, std::string_view method, double delay, double rate) {
    const TimeState& t = *clock_.time;
    invokes_.push_back(
        {&host, std::string(method), t.time, delay > 0 ? delay : 0, rate, 0, t.frameCount, true});
    // Counts the live entries of this host and must change together with `live`: the Behaviour
    // methods below rely on it to return early without a search.
    ++host.invokeCount_;
}

void RoutineScheduler::CancelInvokes(Behaviour& host, std::string_view method, bool anyMethod) {
    for (PendingInvoke& pending : invokes_) {
        if (!pending.live || pending.host != &host || (!anyMethod && pending.method != method)) continue;
        // The entry is only marked here, because a method called from RunInvokes may cancel while
        // that loop walks the vector by index.
        pending.live = false;
        --host.invokeCount_;
        invokesEnded_ = true;
    }
}

bool RoutineScheduler::IsInvoking(const Behaviour& host, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& pending) {
        return pending.live && pending.host == &host && pending.method == method;
    });
}

void RoutineScheduler::RunInvokes() {
    const TimeState& t = *clock_.time;
    // Index loop over the invokes present at the start: a called method may schedule or cancel more.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        PendingInvoke& pending = invokes_[i];
        // The frame test holds back even a zero delay until a frame after the one it was scheduled
        // in.
        if (!pending.live || t.frameCount <= pending.frame || t.time < pending.Due()) continue;
        // Host and name are taken out before the call: the called method may schedule an invoke,
        // and the push_back can move the vector's storage and leave `pending` dangling.
        Behaviour* host = pending.host;
        std::string method;
        ++pending.calls;
        if (pending.rate > 0) {
            method = pending.method;
        } else {
            // A one-shot ends before its call, so the method can schedule itself again and a
            // CancelInvoke inside it does not lower the count twice.
            pending.live = false;
            --host->invokeCount_;
            invokesEnded_ = true;
            method = std::move(pending.method);
        }
        // An exception is logged and ends neither the pass nor a repeating invoke.
        Guarded("Invoke of " + method + " on '" + host->name() + "'",
                [host, &method] { MethodTable::Invoke(*host, method); });
    }
    if (invokesEnded_) {
        invokesEnded_ = false;
        std::erase_if(invokes_, [](const PendingInvoke& pending) { return !pending.live; });
    }
}

}  // namespace detail

namespace {
bool CanInvoke(Behaviour& host, std::string_view methodName) {
    // Checked when scheduling, so a wrong name is reported at once; RunInvokes ignores the false
    // that MethodTable::Invoke returns for it.
    if (MethodTable::Has(host, methodName)) return true;
    Debug::LogError("Invoke on '" + host.name() + "': no invokable method named \"" +
                    std::string(methodName) + "\" is registered for its class");
    return false;
}
}  // namespace

void Behaviour::Invoke(std::string_view methodName, float time) {
    if (CanInvoke(*this, methodName)) detail::RoutineScheduler::Current().Invoke(*this, methodName, time, 0);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    // Written as a negation so that NaN is refused too. A rate of 0 would otherwise be scheduled
    // as a one-shot.
    if (!(repeatRate > 0)) {
        Debug::LogError("InvokeRepeating of \"" + std::string(methodName) + "\" on '" + name() +
                        "': the repeat rate must be greater than 0; nothing is scheduled");
        return;
    }
    if (CanInvoke(*this, methodName))
        detail::RoutineScheduler::Current().Invoke(*this, methodName, time, repeatRate);
}

void Behaviour::CancelInvoke() {
    if (invokeCount_ == 0) return;
    if (auto* scheduler = detail::RoutineScheduler::TryCurrent()) scheduler->CancelInvokes(*this, {}, true);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    if (invokeCount_ == 0) return;
    if (auto* scheduler = detail::RoutineScheduler::TryCurrent())
        scheduler->CancelInvokes(*this, methodName, false);
}

bool Behaviour::IsInvoking() const {
    return invokeCount_ > 0;
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    if (invokeCount_ == 0) return false;
    const auto* scheduler = detail::RoutineScheduler::TryCurrent();
    return scheduler && scheduler->IsInvoking(*this, methodName);
}

}  // namespace engine
