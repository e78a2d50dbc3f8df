#pragma once
// Reading one of the layer's authored configuration files: a missing, unreadable or refused file is
// logged with its path and the consequence, and the configuration's defaults stand in.
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/content_root.h"
#include "engine/core/log.h"

namespace game {

// `Config::FromJson(json, error)` reads the file's content; `consequence` says what the defaults mean.
template <class Config>
Config LoadConfigFile(const std::filesystem::path& path, std::string_view consequence) {
    std::string error;
    if (auto json = engine::ReadJsonFile(path, error, engine::JsonPathStyle::Dotted)) {
        if (auto config = Config::FromJson(*json, error)) return *config;
        error = path.string() + ": " + error;
    }
    engine::Debug::LogError(error + "; " + std::string(consequence));
    return {};
}

// Reads the text members of a configuration object that are there into their fields; false (with the
// error naming the path) when `json` is not an object or a member is not a text.
inline bool ReadTextMembers(const nlohmann::json& json,
                            std::initializer_list<std::pair<const char*, std::string*>> fields,
                            std::string& error) {
    if (!json.is_object()) {
        error = "$: expected an object";
        return false;
    }
    for (const auto& [key, out] : fields) {
        auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_string()) {
            error = std::string("$.") + key + ": expected a string";
            return false;
        }
        *out = it->get<std::string>();
    }
    return true;
}

}  // namespace game
