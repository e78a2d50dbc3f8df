#include "sdk/remote_config.h"

#include "engine/assets/content_root.h"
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
    if (auto it = json.find("failFirst"); it != json.end()) {
        if (!it->is_number_integer()) return fail("$.failFirst: expected a whole number");
        script.failFirst = it->get<int>();
    }
    if (auto it = json.find("answers"); it != json.end()) {
        if (!it->is_boolean()) return fail("$.answers: expected a bool");
        script.answers = it->get<bool>();
    }
    auto values = [&](const char* member, RemoteValues& out) {
        auto it = json.find(member);
        if (it == json.end()) return true;
        const std::string path = std::string("$.") + member;
        if (!it->is_object()) {
            error = path + ": expected an object";
            return false;
        }
        for (const auto& [key, value] : it->items()) {
            auto text = ValueText(value);
            if (!text) {
                error = path + "." + key + ": expected a string, number or bool";
                return false;
            }
            out[key] = *text;
        }
        return true;
    };
    if (!values("values", script.serverValues)) return std::nullopt;
    if (json.contains("cached")) {
        script.cachedValues.emplace();
        if (!values("cached", *script.cachedValues)) return std::nullopt;
    }
    return script;
}

std::optional<RemoteConfigScript> RemoteConfigScript::FromFile(const std::filesystem::path& path,
                                                               std::string& error) {
    auto json = engine::ReadJsonFile(path, error);
    if (!json) return std::nullopt;
    auto script = FromJson(*json, error);
    if (!script) error = path.string() + ": " + error;
    return script;
}

RemoteConfig& RemoteConfig::Current() {
    return engine::StaticState<RemoteConfig>();
}

void RemoteConfig::SetScript(RemoteConfigScript script) {
    _script = std::move(script);
    if (_script.cachedValues) _activated = *_script.cachedValues;
}

bool RemoteConfig::NextFetchSucceeds() {
    return ++_fetches > _script.failFirst && _script.fetchSucceeds;
}

void RemoteConfig::Fetch(std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "fetch", "");
    if (!_script.answers) return;
    const bool succeeds = NextFetchSucceeds();
    SimClock::Current().Deliver(_script.latency, [this, succeeds, answer = std::move(answer)] {
        if (succeeds) _fetched = _script.serverValues;
        answer(succeeds);
    });
}

bool RemoteConfig::Activate() {
    if (_fetched.empty()) return false;
    _activated = std::move(_fetched);
    _fetched.clear();
    return true;
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "fetch", "");
    if (!_script.answers) return;
    const bool succeeds = NextFetchSucceeds();
    SimClock::Current().Deliver(_script.latency, [this, succeeds, answer = std::move(answer)] {
        if (succeeds) _activated = _script.serverValues;
        answer(succeeds);
    });
}

}  // namespace sdk
