/*
 * Keeps a task's outcome and its waiting continuations in one state, shared by pointer between the
 * TaskSource that completes it and the Task copies that observe it. Continuations added before
 * completion wait in that state; completion, or a later Then, passes them to Schedule, which posts
 * them to the queue the source was bound to when it was made. The mutex guards the outcome and the
 * list, and is released before anything is posted.
 */
#include "engine/core/task.h"

#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine {

namespace detail {
struct TaskState {
    std::mutex mutex;
    bool completed = false;
    std::exception_ptr error;
    std::vector<std::function<void(const Task&)>> continuations;
    // Weak: queued continuations hold this state, so a strong link would keep a dead runtime's
    // queue alive forever.
    std::weak_ptr<MainThreadQueue> queue;
};
}  // namespace detail

namespace {
void Schedule(const std::weak_ptr<detail::MainThreadQueue>& weakQueue, Task task,
              std::function<void(const Task&)> continuation) {
    const auto queue = weakQueue.lock();
    if (!queue) {
        Debug::LogError("Task: its runtime is gone; the continuation is dropped");
        return;
    }
    // The closure owns a Task, so the state outlives its sources and other tasks until the
    // continuation has run.
    queue->Post([task = std::move(task), continuation = std::move(continuation)] { continuation(task); });
}
}  // namespace

Task Task::Delay(double seconds) {
    TaskSource source;
    auto queue = detail::CurrentMainThreadQueue();
    if (!queue) {
        source.SetException(
            std::make_exception_ptr(std::runtime_error("Task::Delay: no runtime is running")));
    } else {
        // The copied source keeps the state alive through the delay, even when the caller drops
        // the returned task.
        queue->PostDelayed(seconds, [source]() mutable { source.SetResult(); });
    }
    return source.task();
}

bool Task::IsCompleted() const {
    std::lock_guard lock(state_->mutex);
    return state_->completed;
}

bool Task::IsFaulted() const {
    std::lock_guard lock(state_->mutex);
    return state_->completed && state_->error;
}

std::exception_ptr Task::Exception() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

void Task::Then(std::function<void(const Task&)> continuation) const {
    if (!continuation) return;
    {
        // The check and the push share one lock: were completion to slip in between, it would
        // already have taken the list and this continuation would never run.
        std::lock_guard lock(state_->mutex);
        if (!state_->completed) {
            state_->continuations.push_back(std::move(continuation));
            return;
        }
    }
    Schedule(state_->queue, *this, std::move(continuation));
}

void Task::Then(std::function<void()> continuation) const {
    if (!continuation) return;
    Then(std::function<void(const Task&)>(
        [continuation = std::move(continuation)](const Task&) { continuation(); }));
}

TaskSource::TaskSource() : state_(std::make_shared<detail::TaskState>()) {
    state_->queue = detail::CurrentMainThreadQueue();
}

bool TaskSource::SetResult() {
    return Complete(nullptr);
}

bool TaskSource::SetException(std::exception_ptr error) {
    if (!error)
        error =
            std::make_exception_ptr(std::invalid_argument("TaskSource::SetException without an exception"));
    return Complete(std::move(error));
}

bool TaskSource::Complete(std::exception_ptr error) {
    std::vector<std::function<void(const Task&)>> continuations;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->completed) return false;
        state_->completed = true;
        state_->error = std::move(error);
        // Taken out under the lock by the first completer only, so each continuation is posted
        // once, in the order added.
        continuations.swap(state_->continuations);
    }
    for (auto& continuation : continuations) Schedule(state_->queue, task(), std::move(continuation));
    return true;
}

}  // namespace engine
