/*
 * Checks that the UTC clock follows the ticked time of the headless runtime and can be moved ahead
 * by hand, and that the month-first date text is written exactly and read strictly.
 */
#include "engine/core/utc_clock.h"

#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using namespace std::chrono;

class UtcClockTest : public testing::HeadlessRuntime {};

TEST_F(UtcClockTest, RunsWithTheManualClockFromItsStartAndAdvancesForTimeAway) {
    const UtcClock::TimePoint start = UtcClock::Now();
    Tick(60);
    EXPECT_EQ(duration_cast<milliseconds>(UtcClock::Now() - start).count(), 1000);
    UtcClock::Advance(hours{2});
    // Two hours are 7200 s, on top of the one second already ticked.
    EXPECT_EQ(duration_cast<seconds>(UtcClock::Now() - start).count(), 7201);
}

TEST_F(UtcClockTest, TheUsDateTimeFormIsWrittenAndReadExactly) {
    const UtcClock::TimePoint t{sys_days{year{2026} / February / 3} + hours{4} + minutes{5} + seconds{6}};
    EXPECT_EQ(UtcClock::FormatUsDateTime(t), "02/03/2026 04:05:06");
    EXPECT_EQ(UtcClock::ParseUsDateTime("02/03/2026 04:05:06"), t);
    // The faults in turn: missing zero padding, a day that does not exist, hour 24, a T as
    // separator, a trailing space, and text that is no date.
    for (const char* bad : {"2/3/2026 04:05:06", "02/30/2026 04:05:06", "02/03/2026 24:00:00",
                            "02/03/2026T04:05:06", "02/03/2026 04:05:06 ", "None", ""})
        EXPECT_EQ(UtcClock::ParseUsDateTime(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace engine
