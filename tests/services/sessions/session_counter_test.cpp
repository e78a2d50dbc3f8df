/*
 * Checks how sessions and days are counted from a clock that the tests set by hand. Start counts
 * the first session, and a pause followed by a resume may count another, depending on the time
 * between them. The counts and the last session date live in the player preferences, which the
 * tests fill beforehand or read back directly.
 */
#include "services/sessions/session_counter.h"

#include <gtest/gtest.h>

#include "engine/core/utc_clock.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::UtcClock;
using namespace std::chrono;

// A UTC time on the hour; noon by default keeps a case away from the day's boundary unless it asks
// for another hour.
UtcClock::TimePoint At(int y, unsigned m, unsigned d, int h = 12) {
    return UtcClock::TimePoint{sys_days{year{y} / month{m} / day{d}} + hours{h}};
}

class SessionCounterTest : public engine::testing::HeadlessRuntime {
  protected:
    // Subscribes before any test body runs, so the change made by Start is counted too.
    SessionCounterTest() {
        SessionCounter::OnSessionCountChanged().Subscribe([this] { ++changes; });
    }
    // Moves only the clock between pause and resume; no frames are ticked, so the result depends
    // on the clock's difference alone.
    void Background(double seconds) {
        SessionCounter::OnApplicationPause(true);
        UtcClock::Advance(duration_cast<UtcClock::Duration>(duration<double>(seconds)));
        SessionCounter::OnApplicationPause(false);
    }
    int changes = 0;
};

// With no stored date there is no earlier day to compare with, so the day count stays 0 while the
// session count becomes 1.
TEST_F(SessionCounterTest, AFreshInstallCountsTheStartUpSessionAndStoresItsTime) {
    UtcClock::SetNow(At(2026, 3, 14, 9));
    SessionCounter::Start();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppSessionCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsecutiveDayCount"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastSessionDate"), "03/14/2026 09:00:00");
    EXPECT_EQ(changes, 1);
}

TEST_F(SessionCounterTest, AResumeIsANewSessionAfterSixtySecondsAndOnlyOnceStarted) {
    // The totals build up across the rows: 59 s adds nothing to the session from Start, exactly 60
    // s already counts, and an hour counts once.
    const std::pair<double, int> cases[] = {{59, 1}, {60, 2}, {3600, 3}};
    Background(120);  // before Start: only the pause time is noted
    EXPECT_EQ(SessionCounter::SessionCount(), 0);
    SessionCounter::Start();
    for (const auto& [seconds, sessions] : cases) {
        Background(seconds);
        EXPECT_EQ(SessionCounter::SessionCount(), sessions) << seconds;
    }
    // One change from Start and one each from the 60 s and 3600 s resumes; the short one raises
    // nothing.
    EXPECT_EQ(changes, 3);
}

struct DayCase {
    const char* name;
    const char* stored;  // "LastSessionDate" before the session
    UtcClock::TimePoint now;
    int days;  // "ConsecutiveDayCount" after
    const char* storedAfter;
    bool warned;
};

class DayCountTest : public SessionCounterTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCountTest, TheDayCountRisesOncePerLaterCalendarDay) {
    const DayCase& c = GetParam();
    engine::PlayerPrefs::SetString("LastSessionDate", c.stored);
    UtcClock::SetNow(c.now);
    SessionCounter::Start();
    SessionCounter::DayCountCalculation();  // a second session the same day counts nothing more
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), c.days);
    EXPECT_EQ(SessionCounter::LastSessionDate(), c.storedAfter);
    EXPECT_EQ(log().Contains(engine::LogType::Warning, "was not recognized as a valid DateTime"), c.warned);
}

// Calendar dates decide, not elapsed hours: one second across midnight counts a day, while 15
// hours within the same date count none. A gap of a week adds one and does not reset the count. On
// the same day the stored time is left as it was. Text in another format, or a date such as
// February 30, gives a warning and no day, but the current time replaces it, so the next session
// can compare again.
INSTANTIATE_TEST_SUITE_P(
    Days, DayCountTest,
    ::testing::Values(
        DayCase{"SameDay", "01/31/2026 08:00:00", At(2026, 1, 31, 23), 0, "01/31/2026 08:00:00", false},
        DayCase{"NextMonth", "01/31/2026 23:59:59", At(2026, 2, 1, 0), 1, "02/01/2026 00:00:00", false},
        DayCase{"NextYear", "12/31/2025 22:00:00", At(2026, 1, 1, 1), 1, "01/01/2026 01:00:00", false},
        DayCase{"AWeekLaterCountsOnce", "03/01/2026 10:00:00", At(2026, 3, 8), 1, "03/08/2026 12:00:00",
                false},
        DayCase{"OtherFormat", "2026-03-01T10:00:00", At(2026, 3, 8), 0, "03/08/2026 12:00:00", true},
        DayCase{"InvalidDate", "02/30/2026 10:00:00", At(2026, 3, 8), 0, "03/08/2026 12:00:00", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
