#pragma once
// A small task facility. A task completes once, successfully or with an exception, and runs its
// continuations on the main thread (through the main-thread queue, never inside the call that adds
// or completes them). `Task::Delay` completes after a delay of real time; a `TaskSource` completes a
// task of its own from any thread, which is how outside work (SDK stand-ins, worker threads) reports
// back to the game.
#include <exception>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct TaskState;
}

class Task {
  public:
    // Completes at the first frame start at which `seconds` of unscaled real time have passed since
    // the call (since the next frame start when called off the main thread); at least a frame later.
    static Task Delay(double seconds);

    bool IsCompleted() const;
    bool IsFaulted() const;
    std::exception_ptr Exception() const;

    // Queues `continuation` for the main thread once the task has completed (the next frame start
    // when it already has). Continuations run in the order they were added, inside the catch boundary.
    void Then(std::function<void(const Task&)> continuation) const;
    void Then(std::function<void()> continuation) const;

  private:
    friend class TaskSource;
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

class TaskSource {
  public:
    // Binds to the current runtime's main thread; may be made on any thread while a runtime lives.
    TaskSource();

    Task task() const { return Task(state_); }
    // Complete the task; false (and no change) when it has already completed. Any thread.
    bool SetResult();
    bool SetException(std::exception_ptr error);

  private:
    bool Complete(std::exception_ptr error);
    std::shared_ptr<detail::TaskState> state_;
};

}  // namespace engine
