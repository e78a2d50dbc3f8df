#include "sdk/sim_clock.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"

namespace sdk {

SimClock& SimClock::Current() {
    return engine::StaticState<SimClock>();
}

void SimClock::Deliver(Latency latency, std::function<void()> callback) {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (!_hooked) {
        // The runtime owns both the hook and this clock, so the hook never outlives it.
        runtime.AddHook(engine::Phase::Update, [this] { RunDue(); });
        _hooked = true;
    }
    const engine::TimeState& time = runtime.time();
    _queue.push_back({time.frameCount + std::max(latency.frames, 0),
                      time.unscaledTime + std::max(latency.seconds, 0.0), _nextOrder++, std::move(callback)});
}

void SimClock::RunDue() {
    const engine::TimeState& time = engine::Runtime::Current().time();
    // Taken out first: a callback may queue further deliveries, which wait for a later frame.
    std::vector<Item> due;
    std::erase_if(_queue, [&](Item& item) {
        if (item.dueFrame > time.frameCount || item.dueTime > time.unscaledTime + 1e-9) return false;
        due.push_back(std::move(item));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (Item& item : due) engine::Guarded("sdk delivery", item.callback);
}

}  // namespace sdk
