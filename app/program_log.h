#pragma once
// What the program tells a person on stderr: the game's log lines at the chosen verbosity, one line
// each, and the program's own reason whenever it ends with a failure.
//
// A line that is logged again word for word is shown only the first time (a warning logged at every
// traced event would bury a real one); the game's own log and the console's capture still receive
// every entry. When the run ends, one line for each repeated line says how often it was logged:
//
//     logged 113 times: warning: services/tracing/in_game_analytics_provider.cpp:132: ...
#include <memory>
#include <string_view>

#include "app/options.h"
#include "engine/core/log.h"

namespace therapist {

// Prints the current runtime's log entries at or above the verbosity's level while it lives, and the
// counts of the repeated lines when it goes (or before the reason of a failure, which stays last).
class StderrLog {
  public:
    explicit StderrLog(Verbosity verbosity);
    ~StderrLog();
    StderrLog(const StderrLog&) = delete;
    StderrLog& operator=(const StderrLog&) = delete;

    struct Shown;

  private:
    engine::LogStream::HandlerId _handler = 0;
    // Shared with the handler, which a logging thread may still be running after its removal.
    std::shared_ptr<Shown> _shown;
};

// "therapist: <why>" on stderr, after the counts of the repeated lines; returns the exit code of a
// failed run, 1.
int Fail(std::string_view why);

}  // namespace therapist
