/*
 * Reads a whole file into memory and parses it as JSON; a failure gives an empty result and an
 * error text, to which LogAssetError adds the path.
 */
#include "core/data/json_asset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/content_root.h"
#include "engine/core/log.h"

namespace game {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, std::string& error) {
    // With an error code the check does not throw; a missing path gives false and fails at the
    // open below.
    std::error_code ignored;
    // Reading a directory through a stream throws; it is named as what it is instead.
    if (std::filesystem::is_directory(path, ignored)) {
        error = "is a directory, not a file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return engine::ParseJson(std::move(text).str(), error, engine::JsonPathStyle::Dotted);
}

void LogAssetError(const std::filesystem::path& path, const std::string& error) {
    engine::Debug::LogError(path.string() + ": " + error);
}

}  // namespace game
