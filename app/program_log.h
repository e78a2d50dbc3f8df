#pragma once
// What the program tells a person on stderr: the game's log lines at the chosen verbosity, one line
// each, and the program's own reason whenever it ends with a failure.
#include <string_view>

#include "app/options.h"
#include "engine/core/log.h"

namespace therapist {

// Prints the current runtime's log entries at or above the verbosity's level while it lives.
class StderrLog {
  public:
    explicit StderrLog(Verbosity verbosity);
    ~StderrLog();
    StderrLog(const StderrLog&) = delete;
    StderrLog& operator=(const StderrLog&) = delete;

  private:
    engine::LogStream::HandlerId _handler = 0;
};

// "therapist: <why>" on stderr; returns the exit code of a failed run, 1.
int Fail(std::string_view why);

}  // namespace therapist
