// The game's program. Until a window front end exists it runs headless: it starts from the content's
// boot scene (the telemetry layer comes up, the main scene waits behind the loading screen for the
// remote-configuration answer), lets a scripted player play a number of levels, prints one line per
// level and writes what the game sent to the outside SDKs as JSON lines.
#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = therapist::ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return therapist::Run(*options);
}
