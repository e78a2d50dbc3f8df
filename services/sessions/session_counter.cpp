/*
 * Counts sessions and the days they fall on, with the counts and the date in the preferences and
 * the pause time in per-runtime state. Start and a long enough pause both go through
 * SetSessionCount, which stores the count, updates the day count and then raises the event.
 */
#include "services/sessions/session_counter.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/utc_clock.h"
#include "engine/prefs/player_prefs.h"

namespace game {

namespace {
constexpr const char* kSessionCount = "AppSessionCount";
constexpr const char* kLastSessionDate = "LastSessionDate";
constexpr const char* kConsecutiveDayCount = "ConsecutiveDayCount";

struct SessionCounterStatics {
    engine::Event<> onSessionCountChanged;
    engine::UtcClock::TimePoint pauseTime{};
    bool started = false;
};
SessionCounterStatics& S() {
    return engine::StaticState<SessionCounterStatics>();
}

// The format written here must stay the one ParseUsDateTime reads, or the next session would
// discard the date.
void StoreNow() {
    engine::PlayerPrefs::SetString(kLastSessionDate,
                                   engine::UtcClock::FormatUsDateTime(engine::UtcClock::Now()));
}
}  // namespace

int SessionCounter::SessionCount() {
    return engine::PlayerPrefs::GetInt(kSessionCount, 0);
}
std::string SessionCounter::LastSessionDate() {
    return engine::PlayerPrefs::GetString(kLastSessionDate, "None");
}
int SessionCounter::ConsecutiveDayCount() {
    return engine::PlayerPrefs::GetInt(kConsecutiveDayCount, 0);
}
engine::Event<>& SessionCounter::OnSessionCountChanged() {
    return S().onSessionCountChanged;
}
bool SessionCounter::Started() {
    return S().started;
}

void SessionCounter::SetSessionCount(int count) {
    engine::PlayerPrefs::SetInt(kSessionCount, count);
    // Runs before the event, so handlers read the new session count and day count together.
    DayCountCalculation();
    S().onSessionCountChanged.Raise();
}

void SessionCounter::Start() {
    S().started = true;
    SetSessionCount(SessionCount() + 1);
}

void SessionCounter::OnApplicationPause(bool paused) {
    SessionCounterStatics& s = S();
    const engine::UtcClock::TimePoint now = engine::UtcClock::Now();
    if (paused) {
        s.pauseTime = now;
        return;
    }
    // A pause of 59.9 s continues the session and one of 60 s starts a new one. Resumes before
    // Start are ignored.
    if (s.started && now - s.pauseTime >= std::chrono::duration<double>(kNewSessionSeconds))
        SetSessionCount(SessionCount() + 1);
}

void SessionCounter::DayCountCalculation() {
    using namespace std::chrono;
    // On the very first session the date becomes now, so the comparison below finds the same day
    // and the day count stays 0.
    if (LastSessionDate() == "None") StoreNow();
    const std::string stored = LastSessionDate();
    const std::optional<engine::UtcClock::TimePoint> last = engine::UtcClock::ParseUsDateTime(stored);
    if (!last) {
        engine::Debug::LogWarning("SessionCounter -> String '" + stored +
                                  "' was not recognized as a valid DateTime (MM/dd/yyyy HH:mm:ss)");
        StoreNow();
        return;
    }
    // Whole UTC days are compared, not elapsed hours: 23:50 to 00:10 adds a day, 00:10 to 23:50 on
    // one date does not. A gap of several days also adds just 1. The date is rewritten only when
    // the day moves on, so it keeps the day's first session.
    if (floor<days>(engine::UtcClock::Now()) > floor<days>(*last)) {
        engine::PlayerPrefs::SetInt(kConsecutiveDayCount, ConsecutiveDayCount() + 1);
        StoreNow();
    }
}

}  // namespace game
