#pragma once
// The program's command line: what each option means, its default, and the checks that turn bad
// values into a clear message before anything runs.
#include <cstdint>
#include <optional>
#include <string>

namespace therapist {

// How much of the game's log reaches stderr.
enum class Verbosity {
    Quiet,    // failures only
    Normal,   // warnings and failures
    Verbose,  // every line
};

struct Options {
    int levels = 5;
    std::uint64_t seed = 1;
    std::string dataDir;
    std::string events;
    std::string content;
    std::string remoteConfig;
    std::string sdk;
    bool console = false;
    bool countryLookup = false;
    std::string consoleScript;
    Verbosity verbosity = Verbosity::Normal;
};

// The parsed options, or nullopt when the program ends here: after --help (exitCode 0) or a bad
// option, whose message is already on stderr (exitCode non-zero).
std::optional<Options> ParseOptions(int argc, const char* const* argv, int& exitCode);

// A whole decimal number from min to max, nothing else (no sign, no spaces, no fraction).
std::optional<std::uint64_t> ParseWholeNumber(const std::string& text, std::uint64_t min, std::uint64_t max);

}  // namespace therapist
