#pragma once
// The ad goals' configuration: the attribution event tokens of the three goals and of the
// remote-configuration event, the points a ready interstitial or rewarded request earns and the
// points at which each goal is reached. Authored in content/data/TL_AppTrackingConfig.json; tokens
// are settings and never appear in a log.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct TL_AppTrackingConfig {
    std::string AdGoal1ID;
    std::string AdGoal2ID;
    std::string AdGoal3ID;
    std::string RemoteConfigToken;
    int InterstitialPoint = 10;
    int RewardedPoint = 25;
    // Of goals 1, 2 and 3, in that order; a threshold past the third has no goal token.
    std::vector<int> GoalThresholdArray{250, 400, 600};

    // Every member optional. Points below 0 and thresholds that fall are refused (points only grow,
    // and the goals are reached in their order). Errors name the JSON path.
    static std::optional<TL_AppTrackingConfig> FromJson(const nlohmann::json& json, std::string& error);
    // A missing or refused file is logged and gives empty tokens with the built-in points and thresholds.
    static TL_AppTrackingConfig Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();
};

}  // namespace game
