#pragma once
// The calendar clock (UTC): the runtime's start date plus the real time since start-up, so a run on
// the manual clock has reproducible dates. The real-time front end sets the start from the system
// clock; tests set it, and `Advance` stands for time spent in the background, when no frame runs.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UtcClock {
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::sys_time<Duration>;

    // 2026-01-01 00:00:00 unless set.
    static TimePoint Now();
    static void SetNow(TimePoint now);
    static void Advance(Duration duration);

    // "MM/dd/yyyy HH:mm:ss" (invariant), and its exact reader: none for any other text or an invalid date.
    static std::string FormatUsDateTime(TimePoint time);
    static std::optional<TimePoint> ParseUsDateTime(std::string_view text);
};

}  // namespace engine
