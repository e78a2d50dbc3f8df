/*
 * Builds the ad settings from parsed JSON and stops at the first value of the wrong type. FromJson
 * reads the SDK key itself and hands each unit list to ReadUnits, which fills one vector in the
 * authored order. A failure travels up as a text in `error`, and the half-filled configuration is
 * dropped.
 */
#include "services/facade/ad_manager_config.h"

#include "engine/core/log.h"
#include "sdk/content_path.h"
#include "services/facade/config_file.h"

namespace game {

namespace {
bool ReadUnits(const nlohmann::json& json, const char* key, std::vector<AdManagerConfig::AdInfo>& out,
               std::string& error) {
    auto it = json.find(key);
    // An absent list is allowed and leaves `out` empty, but a key that is present with null is an
    // error, since null is not an array.
    if (it == json.end()) return true;
    const std::string path = std::string("$.") + key;
    if (!it->is_array()) {
        error = path + ": expected an array";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& unit = (*it)[i];
        const std::string at = path + "[" + std::to_string(i) + "]";
        // The order matters: `contains` must come before the lookup, because reading a missing key
        // of a const JSON object is undefined.
        if (!unit.is_object() || !unit.contains("id") || !unit["id"].is_string()) {
            error = at + ".id: expected a string";
            return false;
        }
        out.push_back({unit.value("name", std::string()), unit["id"].get<std::string>()});
    }
    return true;
}
}  // namespace

std::optional<AdManagerConfig> AdManagerConfig::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "$: expected an object";
        return std::nullopt;
    }
    AdManagerConfig config;
    if (auto it = json.find("SDKKey"); it != json.end()) {
        if (!it->is_string()) {
            error = "$.SDKKey: expected a string";
            return std::nullopt;
        }
        config.SDKKey = it->get<std::string>();
    }
    // The first list that fails ends the chain, so `error` describes that one.
    if (!ReadUnits(json, "InterstitialAdUnits", config.InterstitialAdUnits, error) ||
        !ReadUnits(json, "RewardedAdUnits", config.RewardedAdUnits, error) ||
        !ReadUnits(json, "RichMediaAdUnits", config.RichMediaAdUnits, error) ||
        !ReadUnits(json, "BannerAdUnits", config.BannerAdUnits, error))
        return std::nullopt;
    return config;
}

AdManagerConfig AdManagerConfig::Load(const std::filesystem::path& path) {
    return LoadConfigFile<AdManagerConfig>(path, "no ad units are configured");
}

std::filesystem::path AdManagerConfig::DefaultPath() {
    return sdk::ContentPath("data/AdManagerConfig.json");
}

}  // namespace game
