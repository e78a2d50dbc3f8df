/*
 * Picks the data directory by trying sources in a fixed order, and creates it on request.
 * Environment reads go through a passed-in lookup, so a caller can substitute its own values.
 * Failure to find or create a directory is logged and returned as nullopt.
 */
#include "engine/core/data_dir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr const char* kAppFolder = "therapist";
}

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> ResolveDataDirectory(const std::filesystem::path& explicitDir,
                                                          const EnvironmentLookup& env) {
    // The first two sources name the directory itself and are used as given; XDG_DATA_HOME and
    // HOME name a parent, below which the application folder is added.
    if (!explicitDir.empty()) return explicitDir;
    if (auto dir = env("THERAPIST_DATA_DIR")) return std::filesystem::path(*dir);
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / kAppFolder;
    if (auto home = env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / kAppFolder;
    Debug::LogError("Data directory: neither THERAPIST_DATA_DIR, XDG_DATA_HOME nor HOME is set");
    return std::nullopt;
}

std::optional<std::filesystem::path> PrepareDataDirectory(const std::filesystem::path& explicitDir,
                                                          const EnvironmentLookup& env) {
    auto dir = ResolveDataDirectory(explicitDir, env);
    if (!dir) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(*dir, error);
    // create_directories also returns false for a directory that already exists, so success is
    // judged by the error code and by looking at the path.
    if (error || !std::filesystem::is_directory(*dir, error)) {
        Debug::LogError("Data directory: cannot create \"" + dir->string() + "\"" +
                        (error ? ": " + error.message() : std::string(": not a directory")));
        return std::nullopt;
    }
    return dir;
}

}  // namespace engine
