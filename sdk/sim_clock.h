#pragma once
// Virtual-time delivery for the SDK stand-ins: a callback that a real SDK would make later is queued
// with a latency and delivered on the main thread during the update phase of the frame in which the
// latency has passed. Deliveries due in the same frame run in the order they were queued.
#include <cstdint>
#include <functional>

namespace sdk {

// A latency: at least `frames` frames and at least `seconds` of unscaled time.
struct Latency {
    int frames = 1;
    double seconds = 0;
};

class SimClock {
  public:
    static SimClock& Current();
    void Deliver(Latency latency, std::function<void()> callback);

  private:
    struct Item {
        std::int64_t dueFrame;
        double dueTime;
        std::uint64_t order;
        std::function<void()> callback;
    };
    void RunDue();

    std::vector<Item> _queue;
    std::uint64_t _nextOrder = 0;
    bool _hooked = false;
};

}  // namespace sdk
