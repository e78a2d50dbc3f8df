#include "engine/assets/content_root.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {
// Set once by the program before anything loads; a process-wide setting, like the environment.
struct ProgramDefault {
    std::mutex mutex;
    std::filesystem::path dir;
};
ProgramDefault& TheProgramDefault() {
    static ProgramDefault value;
    return value;
}
}  // namespace

std::filesystem::path ContentRoot::Resolve() {
    {
        ProgramDefault& d = TheProgramDefault();
        std::lock_guard lock(d.mutex);
        if (!d.dir.empty()) return d.dir;
    }
    if (const char* env = std::getenv("THERAPIST_CONTENT"); env && *env) return env;
    return "content";
}

void ContentRoot::SetProgramDefault(std::filesystem::path dir) {
    ProgramDefault& d = TheProgramDefault();
    std::lock_guard lock(d.mutex);
    d.dir = std::move(dir);
}

std::optional<std::filesystem::path> ContentRoot::Join(const std::filesystem::path& root,
                                                       std::string_view relative, std::string& error) {
    if (relative.empty()) {
        error = "empty content path";
        return std::nullopt;
    }
    const std::filesystem::path path(relative);
    if (path.has_root_name() || path.has_root_directory()) {
        error = "content path '" + std::string(relative) +
                "' is absolute; paths are relative to the content root";
        return std::nullopt;
    }
    for (const auto& part : path) {
        if (part == "..") {
            error = "content path '" + std::string(relative) + "' leaves the content root";
            return std::nullopt;
        }
    }
    return root / path;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Reading a directory through a stream throws; it is named as what it is instead.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a directory, not a file";
        return std::nullopt;
    }
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        error = file.string() + ": cannot open file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = file.string() + ": cannot read file";
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    auto text = ReadTextFile(file, error);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        error = file.string() + ": malformed JSON: " + e.what();
        return std::nullopt;
    }
}

}  // namespace engine
