/*
 * Derives calendar time from a stored start plus the runtime's realtimeSinceStartup, so the date
 * moves on without any update call. SetNow and Advance only shift the start. The text functions
 * convert to and from a fixed 19-character form with whole seconds.
 */
#include "engine/core/utc_clock.h"

#include <cctype>
#include <cstdio>

#include "engine/core/runtime.h"

namespace engine {

namespace {
using namespace std::chrono;

struct UtcClockState {
    // The calendar time at realtimeSinceStartup 0.
    UtcClock::TimePoint start = sys_days{year{2026} / January / 1};
};
UtcClockState& S() {
    return StaticState<UtcClockState>();
}
UtcClock::Duration SinceStart() {
    // The cast drops fractions of a millisecond.
    return duration_cast<UtcClock::Duration>(
        duration<double>(Runtime::Current().time().realtimeSinceStartup));
}

// Reads exactly `digits` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, int digits) {
    // The range must lie inside the text; ParseUsDateTime checks the length before calling.
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

UtcClock::TimePoint UtcClock::Now() {
    return S().start + SinceStart();
}

void UtcClock::SetNow(TimePoint now) {
    // Takes off the time already elapsed: set to 12:00:00 ten seconds after start-up, the start
    // becomes 11:59:50 and Now returns 12:00:00.
    S().start = now - SinceStart();
}

void UtcClock::Advance(Duration duration) {
    S().start += duration;
}

std::string UtcClock::FormatUsDateTime(TimePoint time) {
    // floor rounds towards the past, so a time before 1970 falls on its own day and the time of
    // day is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<UtcClock::TimePoint> UtcClock::ParseUsDateTime(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), y = Digits(text, 6, 4);
    const auto h = Digits(text, 11, 2), m = Digits(text, 14, 2), s = Digits(text, 17, 2);
    // The hour stops at 23 and the second at 59, so 24:00:00 and a leap second are refused.
    if (!month || !day || !y || !h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    const year_month_day date{year{*y}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // Digits alone let through month 13 or 02/30; the calendar check rejects them.
    if (!date.ok()) return std::nullopt;
    return TimePoint{sys_days{date} + hours{*h} + minutes{*m} + seconds{*s}};
}

}  // namespace engine
