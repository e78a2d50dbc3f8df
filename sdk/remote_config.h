#pragma once
// Stand-in for the app backend's remote configuration: server values and the outcome of a fetch come
// from a script (built in code for tests, read from a JSON file for runs); a fetch answers after its
// latency and, when it succeeds, activates the server values.
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/sim_clock.h"

namespace sdk {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

struct RemoteConfigScript {
    bool fetchSucceeds = true;
    Latency latency{};
    RemoteValues serverValues;
    int failFirst = 0;    // the first this many fetches fail, whatever fetchSucceeds says
    bool answers = true;  // false: no fetch ever answers
    std::optional<RemoteValues> cachedValues;  // activated by an earlier run, when given

    // {"fetchSucceeds": bool, "failFirst": int, "answers": bool, "latencyFrames": int,
    // "latencySeconds": number, "values": {key: value}, "cached": {key: value}}; every member is
    // optional. Numbers and bools become their text. Errors name the JSON path.
    static std::optional<RemoteConfigScript> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<RemoteConfigScript> FromFile(const std::filesystem::path& path, std::string& error);
};

class RemoteConfig {
  public:
    static constexpr std::string_view kSdk = "remote_config";
    static RemoteConfig& Current();

    // Also activates the script's cached values, when it has some.
    void SetScript(RemoteConfigScript script);
    // Values activated by an earlier run (empty on a fresh install).
    void SetCachedValues(RemoteValues values) { _activated = std::move(values); }
    const RemoteValues& ActivatedValues() const { return _activated; }

    void FetchAndActivate(std::function<void(bool succeeded)> answer);
    // One fetch from the server, answered after the script's latency: whether it succeeded. What it
    // got (possibly nothing) waits in FetchedValues until Activate.
    void Fetch(std::function<void(bool fetched)> answer);
    const RemoteValues& FetchedValues() const { return _fetched; }
    // Makes the fetched values the activated ones; false when there was nothing to activate.
    bool Activate();

  private:
    bool NextFetchSucceeds();

    RemoteConfigScript _script;
    RemoteValues _activated;
    RemoteValues _fetched;
    int _fetches = 0;
};

}  // namespace sdk
