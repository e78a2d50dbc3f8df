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

    // {"fetchSucceeds": bool, "latencyFrames": int, "latencySeconds": number, "values": {key: value}};
    // every member is optional. Numbers and bools become their text. Errors name the JSON path.
    static std::optional<RemoteConfigScript> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<RemoteConfigScript> FromFile(const std::filesystem::path& path, std::string& error);
};

class RemoteConfig {
  public:
    static constexpr std::string_view kSdk = "remote_config";
    static RemoteConfig& Current();

    void SetScript(RemoteConfigScript script) { _script = std::move(script); }
    // Values activated by an earlier run (empty on a fresh install).
    void SetCachedValues(RemoteValues values) { _activated = std::move(values); }
    const RemoteValues& ActivatedValues() const { return _activated; }

    void FetchAndActivate(std::function<void(bool succeeded)> answer);

  private:
    RemoteConfigScript _script;
    RemoteValues _activated;
};

}  // namespace sdk
