/*
 * Fills the attribution configuration from JSON through the shared helpers of config_file.h:
 * LoadConfigFile reads the file and calls FromJson, which hands its field list to ReadTextMembers.
 */
#include "services/facade/app_tracking_manager_config.h"

#include <utility>

#include "engine/core/log.h"
#include "sdk/content_path.h"
#include "services/facade/config_file.h"

namespace game {

std::optional<AppTrackingManagerConfig> AppTrackingManagerConfig::FromJson(const nlohmann::json& json,
                                                                           std::string& error) {
    // Filled member by member, so a refusal can come after some fields are set; the partly filled
    // object is then dropped. A ucsId of 5 gives "$.ucsId: expected a string", which names the
    // member but not its value.
    AppTrackingManagerConfig config;
    if (!ReadTextMembers(json,
                         {{"appToken", &config.appToken},
                          {"interstitialEventId", &config.interstitialEventId},
                          {"interstitialOppEventId", &config.interstitialOppEventId},
                          {"rewardedEventId", &config.rewardedEventId},
                          {"rewardedOppEventId", &config.rewardedOppEventId},
                          {"ucsId", &config.ucsId}},
                         error))
        return std::nullopt;
    return config;
}

AppTrackingManagerConfig AppTrackingManagerConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<AppTrackingManagerConfig>(path, "attribution events have no tokens");
}

std::filesystem::path AppTrackingManagerConfig::DefaultPath() {
    return sdk::ContentPath("data/AppTrackingManagerConfig.json");
}

}  // namespace game
