#pragma once
// One run of the program: sets up the data directory, the player's data, the content and the SDK
// scripts, plays the levels and reports each once it is stored. Every failure ends the run with its
// reason on stderr.
#include "app/options.h"

namespace therapist {

// The program's exit code: 0 when every level was played and stored and the events were written.
int Run(const Options& options);

}  // namespace therapist
