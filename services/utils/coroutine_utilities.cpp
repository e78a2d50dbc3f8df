/*
 * Runs a callback after a wait by building a coroutine and handing it to a host behaviour. Each
 * starter makes its routine with the matching *Routine form and passes it through StartOn, the one
 * place that checks the host. The callback is moved along this path into the routine, which calls
 * it at most once.
 */
#include "services/utils/coroutine_utilities.h"

#include <string>

#include "engine/core/log.h"

namespace game::services {

namespace {
// The routine is already built when the host is checked, so a null host drops it along with its
// callback; the caller gets a default Coroutine and a logged error.
engine::Coroutine StartOn(engine::Behaviour* host, const char* operation, engine::Routine routine) {
    if (!host) {
        engine::Debug::LogError(std::string("CoroutineUtilities.") + operation +
                                ": no host to run the routine on");
        return {};
    }
    return host->StartCoroutine(std::move(routine));
}
}  // namespace

engine::Coroutine CoroutineUtilities::DoAfterSecondsRealtime(engine::Behaviour* host, float time,
                                                             std::function<void()> onComplete) {
    return StartOn(host, "DoAfterSecondsRealtime",
                   DoAfterSecondsRealtimeRoutine(time, std::move(onComplete)));
}

engine::Coroutine CoroutineUtilities::DoAfterSeconds(engine::Behaviour* host, float time,
                                                     std::function<void()> onComplete) {
    return StartOn(host, "DoAfterSeconds", DoAfterSecondsRoutine(time, std::move(onComplete)));
}

engine::Coroutine CoroutineUtilities::DoAfterCondition(engine::Behaviour* host,
                                                       std::function<bool()> condition,
                                                       std::function<void()> onComplete) {
    return StartOn(host, "DoAfterCondition",
                   DoAfterConditionRoutine(std::move(condition), std::move(onComplete)));
}

// Parameters are taken by value so they live in the coroutine's frame; a reference could dangle
// once the starter has returned.
engine::Routine CoroutineUtilities::DoAfterSecondsRealtimeRoutine(float time,
                                                                  std::function<void()> onComplete) {
    co_await engine::Wait::SecondsRealtime(time);
    // Calling an empty std::function would throw, so without a callback the routine just ends.
    if (onComplete) onComplete();
}

engine::Routine CoroutineUtilities::DoAfterSecondsRoutine(float time, std::function<void()> onComplete) {
    co_await engine::Wait::Seconds(time);
    if (onComplete) onComplete();
}

engine::Routine CoroutineUtilities::DoAfterConditionRoutine(std::function<bool()> condition,
                                                            std::function<void()> onComplete) {
    co_await engine::Wait::Until(std::move(condition));
    if (onComplete) onComplete();
}

}  // namespace game::services
