#pragma once
// The main-thread queue: work handed to the game's main thread from any thread. Posted work runs on
// the main thread at the start of the next frame (before input), in posting order, each item inside
// the catch boundary; work posted while the queue drains runs in the following frame. Delayed work
// (the task facility's delays) runs at the first frame start at which its real-time delay is over,
// before the plain work of that frame.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Runtime;
struct TimeState;

class MainThread {
  public:
    // Callable from any thread while the current runtime lives. Without a runtime the work is
    // dropped and an error is logged.
    static void Post(std::function<void()> work);
};

namespace detail {

class MainThreadQueue {
  public:
    MainThreadQueue(const TimeState& clock, std::thread::id owner) : clock_(clock), owner_(owner) {}
    void Post(std::function<void()> work);
    // From the main thread the delay counts from now; from another thread, from the next frame start.
    void PostDelayed(double seconds, std::function<void()> work);
    void Drain();
    // The runtime is going away: its clock may no longer be read.
    void Detach();

  private:
    struct Delayed {
        double seconds;
        double due;  // real time, tolerance included; NaN until the main thread has placed it
        std::function<void()> work;
    };
    void RunDueDelayed();

    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<Delayed> delayed_;
    const TimeState& clock_;  // read on the main thread only, while attached
    bool attached_ = true;
    const std::thread::id owner_;
};

// The current runtime's queue, from any thread; null when there is none.
std::shared_ptr<MainThreadQueue> CurrentMainThreadQueue();

// Called once by the runtime as it is built, on its main thread: makes its queue reachable from
// other threads and returns the frame callback that drains it. The queue is detached when the
// callback is dropped with the runtime.
std::function<void()> AttachMainThreadQueue(Runtime& runtime);

}  // namespace detail

}  // namespace engine
