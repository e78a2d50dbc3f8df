#include "services/facade/app_tracking_manager_config.h"

#include <utility>

#include "engine/assets/content_root.h"
#include "engine/core/log.h"
#include "sdk/content_path.h"

namespace game {

std::optional<AppTrackingManagerConfig> AppTrackingManagerConfig::FromJson(const nlohmann::json& json,
                                                                           std::string& error) {
    if (!json.is_object()) {
        error = "$: expected an object";
        return std::nullopt;
    }
    AppTrackingManagerConfig config;
    const std::pair<const char*, std::string*> fields[] = {
        {"appToken", &config.appToken},
        {"interstitialEventId", &config.interstitialEventId},
        {"interstitialOppEventId", &config.interstitialOppEventId},
        {"rewardedEventId", &config.rewardedEventId},
        {"rewardedOppEventId", &config.rewardedOppEventId},
        {"ucsId", &config.ucsId},
    };
    for (const auto& [key, out] : fields) {
        auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_string()) {
            error = std::string("$.") + key + ": expected a string";
            return std::nullopt;
        }
        *out = it->get<std::string>();
    }
    return config;
}

AppTrackingManagerConfig AppTrackingManagerConfig::Load(const std::filesystem::path& path) {
    std::string error;
    if (auto json = engine::ReadJsonFile(path, error)) {
        if (auto config = FromJson(*json, error)) return *config;
        error = path.string() + ": " + error;
    }
    engine::Debug::LogError(error + "; attribution events have no tokens");
    return {};
}

std::filesystem::path AppTrackingManagerConfig::DefaultPath() {
    return sdk::ContentPath("data/AppTrackingManagerConfig.json");
}

}  // namespace game
