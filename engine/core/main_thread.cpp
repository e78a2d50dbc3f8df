/*
 * Gives a runtime a queue through which other threads hand work to the thread that built it.
 * AttachMainThreadQueue registers the queue and returns the callback that drains it;
 * MainThread::Post finds the queue through the registry. Draining takes work out under the queue's
 * lock and runs it after releasing the lock, so that work may post more. Dropping the callback
 * destroys the Attachment, which detaches and unregisters the queue.
 */
#include "engine/core/main_thread.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {

namespace detail {

namespace {
// Marks delayed work whose due time is not known yet. RunDueDelayed replaces it before comparing,
// since a NaN would never count as due.
constexpr double kNotPlaced = std::numeric_limits<double>::quiet_NaN();

double DueAt(double now, double seconds) {
    return now + seconds - WaitTolerance(seconds);
}

// Which queue belongs to which runtime. Other threads cannot use the runtime's own state (it is not
// synchronised), so the queues are found here, under a lock of their own.
struct Registry {
    std::mutex mutex;
    std::vector<std::pair<const Runtime*, std::shared_ptr<MainThreadQueue>>> queues;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Lives in the runtime's drain callback, so the queue is detached when the runtime drops it.
struct Attachment {
    const Runtime* runtime;
    std::shared_ptr<MainThreadQueue> queue;
    ~Attachment() {
        // Code that still holds the shared queue may go on calling PostDelayed, which from here on
        // leaves the runtime's clock alone.
        queue->Detach();
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        std::erase_if(r.queues,
                      [this](const auto& entry) { return entry.first == runtime && entry.second == queue; });
    }
};
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::PostDelayed(double seconds, std::function<void()> work) {
    // Turns a NaN delay into 0 as well as a negative one.
    if (!(seconds > 0)) seconds = 0;
    std::lock_guard lock(mutex_);
    // Only the owning thread may read the clock; work from other threads is placed by the next
    // drain.
    const bool onMainThread = attached_ && std::this_thread::get_id() == owner_;
    delayed_.push_back(
        {seconds, onMainThread ? DueAt(clock_.realtimeSinceStartup, seconds) : kNotPlaced, std::move(work)});
}

void MainThreadQueue::Detach() {
    std::lock_guard lock(mutex_);
    attached_ = false;
}

void MainThreadQueue::RunDueDelayed() {
    std::vector<Delayed> due;
    {
        std::lock_guard lock(mutex_);
        const double now = clock_.realtimeSinceStartup;
        for (Delayed& d : delayed_)
            if (std::isnan(d.due)) d.due = DueAt(now, d.seconds);
        auto ready = [now](const Delayed& d) { return d.due <= now; };
        // Moves due work to the tail, where it can be cut off in one piece, and keeps the posting
        // order of both parts.
        auto split = std::stable_partition(delayed_.begin(), delayed_.end(),
                                           [&](const Delayed& d) { return !ready(d); });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(delayed_.end()));
        delayed_.erase(split, delayed_.end());
    }
    // Work posted at time 10 with delays of 2 and then 1, both found due at 13, runs the shorter
    // delay first; equal times keep posting order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    for (Delayed& d : due) Guarded("delayed main-thread work", d.work);
}

void MainThreadQueue::Drain() {
    RunDueDelayed();  // first, so that what they post (task continuations) runs in this frame
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves pending_ empty for what the items post, so an item that posts itself
        // again cannot keep this drain from ending.
        work.swap(pending_);
    }
    for (auto& item : work) Guarded("main-thread work", item);
}

std::shared_ptr<MainThreadQueue> CurrentMainThreadQueue() {
    const Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (const auto& [owner, queue] : r.queues)
        if (owner == runtime) return queue;
    return nullptr;
}

std::function<void()> AttachMainThreadQueue(Runtime& runtime) {
    // Shared because a std::function can be copied: the queue is detached only when the last copy
    // of the callback goes.
    auto attachment = std::make_shared<Attachment>();
    attachment->runtime = &runtime;
    attachment->queue = std::make_shared<MainThreadQueue>(runtime.time(), std::this_thread::get_id());
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        r.queues.emplace_back(&runtime, attachment->queue);
    }
    return [attachment] { attachment->queue->Drain(); };
}

}  // namespace detail

void MainThread::Post(std::function<void()> work) {
    if (auto queue = detail::CurrentMainThreadQueue()) {
        queue->Post(std::move(work));
    } else {
        Debug::LogError("MainThread::Post: no runtime is running; the work is dropped");
    }
}

}  // namespace engine
