#include "sdk/remote_config.h"

#include <fstream>

#include "engine/core/runtime.h"
#include "sdk/recorder.h"

namespace sdk {

namespace {
std::optional<std::string> ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}
}  // namespace

std::optional<RemoteConfigScript> RemoteConfigScript::FromJson(const nlohmann::json& json,
                                                               std::string& error) {
    auto fail = [&error](std::string message) {
        error = std::move(message);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("$: expected an object");
    RemoteConfigScript script;
    if (auto it = json.find("fetchSucceeds"); it != json.end()) {
        if (!it->is_boolean()) return fail("$.fetchSucceeds: expected a bool");
        script.fetchSucceeds = it->get<bool>();
    }
    if (auto it = json.find("latencyFrames"); it != json.end()) {
        if (!it->is_number_integer()) return fail("$.latencyFrames: expected a whole number");
        script.latency.frames = it->get<int>();
    }
    if (auto it = json.find("latencySeconds"); it != json.end()) {
        if (!it->is_number()) return fail("$.latencySeconds: expected a number");
        script.latency.seconds = it->get<double>();
    }
    if (auto it = json.find("values"); it != json.end()) {
        if (!it->is_object()) return fail("$.values: expected an object");
        for (const auto& [key, value] : it->items()) {
            auto text = ValueText(value);
            if (!text) return fail("$.values." + key + ": expected a string, number or bool");
            script.serverValues[key] = *text;
        }
    }
    return script;
}

std::optional<RemoteConfigScript> RemoteConfigScript::FromFile(const std::filesystem::path& path,
                                                               std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path.string() + ": cannot be opened";
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded()) {
        error = path.string() + ": not valid JSON";
        return std::nullopt;
    }
    auto script = FromJson(json, error);
    if (!script) error = path.string() + ": " + error;
    return script;
}

RemoteConfig& RemoteConfig::Current() {
    return engine::StaticState<RemoteConfig>();
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "fetch", "");
    SimClock::Current().Deliver(_script.latency, [this, answer = std::move(answer)] {
        if (_script.fetchSucceeds) _activated = _script.serverValues;
        answer(_script.fetchSucceeds);
    });
}

}  // namespace sdk
