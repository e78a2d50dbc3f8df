/*
 * Plays a remote configuration server from a script. Values go from the script to _fetched and on
 * to _activated through Activate, while FetchAndActivate skips the middle step. Both ways of
 * fetching record the call, share one counter and answer through the simulated clock, so values
 * change when the answer is delivered, not when it is asked for.
 */
#include "sdk/remote_config.h"

#include "engine/assets/content_root.h"
#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

namespace {
// Numbers keep their JSON text, so 2.5 gives "2.5". Null, arrays and objects give nothing, which
// the caller turns into an error.
std::optional<std::string> ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}
}  // namespace

std::optional<RemoteConfigScript> RemoteConfigScript::FromJson(const nlohmann::json& json,
                                                               std::string& error) {
    ScriptReader read(json, "$", error);
    RemoteConfigScript script;
    read.Bool("fetchSucceeds", script.fetchSucceeds);
    read.Delay(script.latency);
    read.Int("failFirst", script.failFirst, 0, ScriptReader::kMaxInt);
    read.Bool("answers", script.answers);
    // The server's values are the server's own: any key, each value read as text.
    auto values = [&read](const char* member, RemoteValues& out) {
        const nlohmann::json* object = read.Object(member);
        if (!object) return;
        for (const auto& [key, value] : object->items()) {
            auto text = ValueText(value);
            if (!text) return read.Fail(read.At(member) + "." + key, "expected a string, number or bool");
            out[key] = *text;
        }
    };
    values("values", script.serverValues);
    // The map is created even for an empty "cached" object, so {} makes SetScript clear the
    // activated values, while leaving the member out keeps them.
    if (read.ok() && json.contains("cached")) values("cached", script.cachedValues.emplace());
    if (!read.Finish()) return std::nullopt;
    return script;
}

std::optional<RemoteConfigScript> RemoteConfigScript::FromFile(const std::filesystem::path& path,
                                                               std::string& error) {
    auto json = engine::ReadJsonFile(path, error, engine::JsonPathStyle::Dotted);
    if (!json) return std::nullopt;
    auto script = FromJson(*json, error);
    // FromJson names only the JSON path, so the file is put in front.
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
    // The count goes up before the comparison: with failFirst 2, fetches 1 and 2 fail, and the
    // third (3 > 2) follows fetchSucceeds. SetScript does not restart the count.
    return ++_fetches > _script.failFirst && _script.fetchSucceeds;
}

void RemoteConfig::Fetch(std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "fetch", "");
    if (!_script.answers) return;
    // Decided when asked, so overlapping fetches use up failFirst in the order they were made,
    // whatever order their answers come in.
    const bool succeeds = NextFetchSucceeds();
    SimClock::Current().Deliver(_script.latency, [this, succeeds, answer = std::move(answer)] {
        // The values are read at delivery, so a script set during the wait supplies them.
        if (succeeds) _fetched = _script.serverValues;
        answer(succeeds);
    });
}

bool RemoteConfig::Activate() {
    if (_fetched.empty()) return false;
    _activated = std::move(_fetched);
    // A moved-from map has no promised content. Clearing it makes a second Activate return false
    // until another fetch brings values.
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
