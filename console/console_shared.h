#pragma once
// Internal to the console: the per-runtime state shared by the capture, the dispatcher and the views,
// reachable from any thread once the main thread has made it.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "console/in_game_console.h"

namespace game::detail {

struct ConsoleShared {
    // Notices for the main thread, first in first out.
    std::mutex _mainThreadActionsMutex;
    std::deque<std::function<void()>> _mainThreadActions;
    bool countNoticeQueued = false;  // under _mainThreadActionsMutex
    bool shiftNoticeQueued = false;

    engine::ThreadSafeEvent<> exceptionOccured;
    engine::ThreadSafeEvent<> logCountChanged;
    engine::ThreadSafeEvent<> logsShifted;

    // The dispatcher's two routine queues, under one lock.
    std::mutex routinesMutex;
    std::deque<InGameConsole::RoutineFactory> _mainThreadRoutines;
    std::deque<std::pair<std::function<bool()>, InGameConsole::RoutineFactory>> _mainThreadLoopedRoutines;

    // The settings' events (main thread).
    engine::Event<LogTypeSet> logTypeHandlingIsChanged;
    engine::Event<int> maxTrackedLogCountIsChanged;
    engine::Event<bool> stopAfterAnyExceptionFlagIsChanged;

    void QueueAction(std::function<void()> action) {
        std::lock_guard lock(_mainThreadActionsMutex);
        _mainThreadActions.push_back(std::move(action));
    }
    // Queues the notice of one kind unless one is already waiting; the caller may hold the buffer lock.
    void QueueNotice(bool shifted) {
        std::lock_guard lock(_mainThreadActionsMutex);
        bool& queued = shifted ? shiftNoticeQueued : countNoticeQueued;
        if (queued) return;
        queued = true;
        _mainThreadActions.push_back([this, shifted] {
            {
                std::lock_guard inner(_mainThreadActionsMutex);
                (shifted ? shiftNoticeQueued : countNoticeQueued) = false;
            }
            (shifted ? logsShifted : logCountChanged).Raise();
        });
    }
    bool HasActions() {
        std::lock_guard lock(_mainThreadActionsMutex);
        return !_mainThreadActions.empty();
    }
    std::function<void()> TakeAction() {
        std::lock_guard lock(_mainThreadActionsMutex);
        if (_mainThreadActions.empty()) return {};
        auto action = std::move(_mainThreadActions.front());
        _mainThreadActions.pop_front();
        return action;
    }
};

// The current runtime's shared state (main thread; made on first use).
ConsoleShared& Shared();
// The shared state of the runtime that made it, from any thread; null when there is none.
std::shared_ptr<ConsoleShared> SharedFromAnyThread();

}  // namespace game::detail
