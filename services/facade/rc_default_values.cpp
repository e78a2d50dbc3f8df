/*
 * Serves the remote-config defaults from one shared Data record, which starts with built-in
 * values, is overlaid by a JSON asset and is then handed out by the static getters. The record is
 * filled when the static state is built, through LoadData and ReadInto, so the getters do no
 * parsing. A field missing from the asset keeps its built-in value, while a single malformed field
 * discards the whole asset. SetInterstitialShowGap writes to the same record and not to the asset,
 * so later calls of InterstitialShowGap return the new number.
 */
#include "services/facade/rc_default_values.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {

constexpr const char* kResourcePath = "RCDefault/RCDefaultValues";

struct Data {
    std::vector<int> interstitialRequestGaps{6, 16, 36, 61};
    std::vector<int> rewardedRequestGaps{6, 16, 36, 61};
    int interstitialShowGap = 30;
    bool isMopubEnabled = true;
};

// Returns nullopt on success, otherwise the JSON path and the reason. Fields are written one after
// another, so after an error data may already hold some of the asset's values and the caller must
// drop it.
std::optional<std::string> ReadInto(const nlohmann::json& json, Data& data) {
    if (!json.is_object()) return "$: expected an object";
    auto ints = [&](const char* key, std::vector<int>& out) -> std::optional<std::string> {
        auto it = json.find(key);
        if (it == json.end()) return std::nullopt;
        if (!it->is_array()) return std::string("$.") + key + ": expected an array";
        // Gathered apart so that a bad element leaves out untouched: [6, 16, "x"] fails at index 2
        // with nothing assigned.
        std::vector<int> values;
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number_integer())
                return std::string("$.") + key + "[" + std::to_string(i) + "]: expected a whole number";
            values.push_back((*it)[i].get<int>());
        }
        out = std::move(values);
        return std::nullopt;
    };
    // The authored field keeps its historical spelling.
    if (auto error = ints("InterstitalRequestGaps", data.interstitialRequestGaps)) return error;
    if (auto error = ints("RewardedRequestGaps", data.rewardedRequestGaps)) return error;
    if (auto it = json.find("InterstitialShowGap"); it != json.end()) {
        if (!it->is_number_integer()) return "$.InterstitialShowGap: expected a whole number";
        data.interstitialShowGap = it->get<int>();
    }
    if (auto it = json.find("IsMopubEnabled"); it != json.end()) {
        if (!it->is_boolean()) return "$.IsMopubEnabled: expected a bool";
        data.isMopubEnabled = it->get<bool>();
    }
    return std::nullopt;
}

// Without the asset the built-in values serve; a damaged asset is reported and they serve too.
Data LoadData() {
    Data data;
    const auto asset = engine::Resources::LoadText(kResourcePath);
    if (!asset) return data;
    // With exceptions turned off, broken text gives a discarded value here instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    // Filled separately from data, so that a half-read asset never mixes with the built-in values.
    Data loaded;
    std::optional<std::string> error =
        json.is_discarded() ? std::optional<std::string>("not valid JSON") : ReadInto(json, loaded);
    if (error) {
        engine::Debug::LogError(std::string("Resources/") + kResourcePath + ": " + *error +
                                "; using the built-in remote-config defaults");
        return data;
    }
    return loaded;
}

struct RCDefaultValuesStatics {
    Data data = LoadData();
};
Data& D() {
    return engine::StaticState<RCDefaultValuesStatics>().data;
}

}  // namespace

const std::vector<int>& RCDefaultValues::InterstitialRequestGaps() {
    return D().interstitialRequestGaps;
}
const std::vector<int>& RCDefaultValues::RewardedRequestGaps() {
    return D().rewardedRequestGaps;
}
int RCDefaultValues::InterstitialShowGap() {
    return D().interstitialShowGap;
}
void RCDefaultValues::SetInterstitialShowGap(int seconds) {
    D().interstitialShowGap = seconds;
}
bool RCDefaultValues::IsMopubEnabled() {
    return D().isMopubEnabled;
}

}  // namespace game
