/*
 * Reads the ad goal settings from JSON, checking types, ranges and the order of the thresholds.
 * FromJson starts from a default-constructed configuration and overwrites what the file provides,
 * stopping at the first error with its JSON path in the error text. Load passes the file through
 * the shared config loader.
 */
#include "services/facade/tl_app_tracking_config.h"

#include <utility>

#include "engine/core/log.h"
#include "sdk/content_path.h"
#include "services/facade/config_file.h"

namespace game {

namespace {
// An absent key counts as success and leaves out at its built-in value; false means error has been
// filled in.
bool ReadPoints(const nlohmann::json& json, const char* key, int& out, std::string& error) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    // The range is checked on the 64-bit value before it is narrowed to int, so 5000000000 is
    // refused and not cut down to some smaller number. A fraction such as 1.5 fails the integer
    // test.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000000) {
        error = std::string("$.") + key + ": expected a whole number from 0 to 1000000";
        return false;
    }
    out = it->get<int>();
    return true;
}
}  // namespace

std::optional<TL_AppTrackingConfig> TL_AppTrackingConfig::FromJson(const nlohmann::json& json,
                                                                   std::string& error) {
    TL_AppTrackingConfig config;
    if (!ReadTextMembers(json,
                         {{"AdGoal1ID", &config.AdGoal1ID},
                          {"AdGoal2ID", &config.AdGoal2ID},
                          {"AdGoal3ID", &config.AdGoal3ID},
                          {"RemoteConfigToken", &config.RemoteConfigToken}},
                         error))
        return std::nullopt;
    if (!ReadPoints(json, "InterstitialPoint", config.InterstitialPoint, error) ||
        !ReadPoints(json, "RewardedPoint", config.RewardedPoint, error))
        return std::nullopt;
    if (auto it = json.find("GoalThresholdArray"); it != json.end()) {
        if (!it->is_array()) {
            error = "$.GoalThresholdArray: expected an array of whole numbers";
            return std::nullopt;
        }
        // The file's list replaces the built-in one instead of extending it. An empty array
        // therefore leaves no thresholds, and no goal is ever reached.
        config.GoalThresholdArray.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& item = (*it)[i];
            const std::string at = "$.GoalThresholdArray[" + std::to_string(i) + "]";
            if (!item.is_number_integer() || item.get<long long>() < 0 ||
                item.get<long long>() > 1000000000) {
                error = at + ": expected a whole number from 0 to 1000000000";
                return std::nullopt;
            }
            // Equal neighbours are allowed, a drop is not: [10, 10, 5] fails at index 2.
            // CheckAndSendAppTrackingAdGoalEvent depends on this order when it walks the goals.
            if (!config.GoalThresholdArray.empty() && item.get<int>() < config.GoalThresholdArray.back()) {
                error = at + ": lower than the threshold before it";
                return std::nullopt;
            }
            config.GoalThresholdArray.push_back(item.get<int>());
        }
    }
    return config;
}

TL_AppTrackingConfig TL_AppTrackingConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<TL_AppTrackingConfig>(path,
                                                "the ad goals have no tokens and keep the built-in points");
}

std::filesystem::path TL_AppTrackingConfig::DefaultPath() {
    return sdk::ContentPath("data/TL_AppTrackingConfig.json");
}

}  // namespace game
