#pragma once
// The ad configuration: the mediation SDK key and the ordered ad units of each kind. Authored in
// content/data/AdManagerConfig.json; the key and the ids are settings and never appear in a log.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct AdManagerConfig {
    struct AdInfo {
        std::string name;
        std::string id;
    };

    std::string SDKKey;
    std::vector<AdInfo> InterstitialAdUnits;
    std::vector<AdInfo> RewardedAdUnits;
    std::vector<AdInfo> RichMediaAdUnits;
    std::vector<AdInfo> BannerAdUnits;

    // Errors name the JSON path.
    static std::optional<AdManagerConfig> FromJson(const nlohmann::json& json, std::string& error);
    // A missing or damaged file is logged and gives a configuration without units.
    static AdManagerConfig Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();
};

}  // namespace game
