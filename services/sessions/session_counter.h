#pragma once
// Counts the player's sessions and the calendar days (UTC) on which one began, in the key-value store.
// A session begins when the game starts and again when it comes back after at least 60 s in the
// background; each new session updates the day count and raises OnSessionCountChanged.
#include <string>

#include "engine/core/event.h"

namespace game {

class SessionCounter {
  public:
    static constexpr double kNewSessionSeconds = 60.0;

    static int SessionCount();             // "AppSessionCount", 0
    static std::string LastSessionDate();  // "LastSessionDate", "None"
    static int ConsecutiveDayCount();      // "ConsecutiveDayCount", 0

    static engine::Event<>& OnSessionCountChanged();

    // Once, from the service root's start routine: counts the start-up session.
    static void Start();
    static bool Started();
    static void OnApplicationPause(bool paused);
    // +1 day when today (UTC) is later than the stored session date; a stored date in another format is
    // replaced by now with a warning.
    static void DayCountCalculation();

  private:
    static void SetSessionCount(int count);
};

}  // namespace game
