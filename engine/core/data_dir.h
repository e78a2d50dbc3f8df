#pragma once
// Where the player's data (prefs) and a run's outputs live: an explicit directory (the program's
// --data-dir), else $THERAPIST_DATA_DIR, else $XDG_DATA_HOME/therapist, else ~/.local/share/therapist.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads one environment variable; unset and empty both read as nullopt.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

// The directory to use, without touching the file system; nullopt (with an error logged) when no
// rule yields one.
std::optional<std::filesystem::path> ResolveDataDirectory(const std::filesystem::path& explicitDir = {},
                                                          const EnvironmentLookup& env = ProcessEnvironment);

// Resolves the directory and creates it when missing; nullopt (with an error logged) on failure.
std::optional<std::filesystem::path> PrepareDataDirectory(const std::filesystem::path& explicitDir = {},
                                                          const EnvironmentLookup& env = ProcessEnvironment);

}  // namespace engine
