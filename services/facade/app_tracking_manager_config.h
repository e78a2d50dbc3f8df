#pragma once
// The attribution configuration: the application's token and the event tokens of the ad starts, the
// ad opportunities and the consent answer. Authored in content/data/AppTrackingManagerConfig.json;
// tokens are settings and never appear in a log.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

struct AppTrackingManagerConfig {
    std::string appToken;
    std::string interstitialEventId;
    std::string interstitialOppEventId;
    std::string rewardedEventId;
    std::string rewardedOppEventId;
    std::string ucsId;

    // Every member optional; errors name the JSON path.
    static std::optional<AppTrackingManagerConfig> FromJson(const nlohmann::json& json, std::string& error);
    // A missing or damaged file is logged and gives empty tokens.
    static AppTrackingManagerConfig Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();
};

}  // namespace game
