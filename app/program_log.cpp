/*
 * Prints the runtime's log entries at or above a severity threshold to stderr, each distinct
 * formatted line once, and counts the repeats. The handler a StderrLog registers shares these
 * counts with it, and a global weak pointer lets Fail find them. Fail and the destructor both ask
 * for the counts, and the first to do so prints them.
 */
#include "app/program_log.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"

namespace therapist {

// The lines shown so far, with how often each was logged, in the order they were first shown.
struct StderrLog::Shown {
    std::mutex mutex;
    std::unordered_map<std::string, std::uint64_t> counts;
    std::vector<const std::string*> order;  // keys of `counts`, which stay where they are
    bool counted = false;                   // the counts were printed

    void Write(const std::string& line) {
        std::lock_guard lock(mutex);
        // A known line keeps its count, so a line logged three times goes 0, 1, 2, 3 and is
        // printed only at 1.
        const auto [it, first] = counts.try_emplace(line, 0);
        ++it->second;
        if (!first) return;
        order.push_back(&it->first);
        std::fputs((line + "\n").c_str(), stderr);
    }
    void PrintCounts() {
        std::lock_guard lock(mutex);
        // After a Fail, a later Fail or the destructor adds no second list; repeats logged in
        // between go unreported.
        if (counted) return;
        counted = true;
        for (const std::string* line : order)
            if (const std::uint64_t times = counts[*line]; times > 1)
                std::fprintf(stderr, "logged %" PRIu64 " times: %s\n", times, line->c_str());
    }
};

namespace {

int Threshold(Verbosity verbosity) {
    switch (verbosity) {
        case Verbosity::Quiet:
            return engine::LogSeverity(engine::LogType::Error);
        case Verbosity::Verbose:
            return engine::LogSeverity(engine::LogType::Log);
        case Verbosity::Normal:
            break;
    }
    return engine::LogSeverity(engine::LogType::Warning);
}

// The program's log while one lives, for Fail to print the counts before its reason.
std::mutex g_currentMutex;
std::weak_ptr<StderrLog::Shown> g_current;

}  // namespace

StderrLog::StderrLog(Verbosity verbosity) : _shown(std::make_shared<Shown>()) {
    const int threshold = Threshold(verbosity);
    _handler = engine::Runtime::Current().log().AddHandler(
        [threshold, shown = _shown](const engine::LogEntry& entry) {
            // Entries below the threshold are neither shown nor counted.
            if (engine::LogSeverity(entry.type) < threshold) return;
            shown->Write(engine::FormatLogLine(entry));
        });
    std::lock_guard lock(g_currentMutex);
    g_current = _shown;
}

StderrLog::~StderrLog() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->log().RemoveHandler(_handler);
    _shown->PrintCounts();
    std::lock_guard lock(g_currentMutex);
    g_current.reset();
}

int Fail(std::string_view why) {
    std::shared_ptr<StderrLog::Shown> shown;
    {
        std::lock_guard lock(g_currentMutex);
        // Owning the counts keeps them alive while they print outside this lock; null when no
        // StderrLog lives.
        shown = g_current.lock();
    }
    if (shown) shown->PrintCounts();
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "therapist: %.*s\n", static_cast<int>(why.size()), why.data());
    return 1;
}

}  // namespace therapist
