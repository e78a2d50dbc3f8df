#pragma once
// Stand-in for the app backend's start-up and crash reporting: the dependency check that must pass
// before remote configuration can be used, the SDK's log level, and the crash reporter, which records
// what it is given (messages, caught exceptions with their trace, keys, user id).
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/sim_clock.h"

namespace sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class BackendLogLevel { Verbose, Debug, Info, Warning, Error, Assert };
std::string_view BackendLogLevelName(BackendLogLevel level);

struct AppBackendScript {
    DependencyStatus dependencies = DependencyStatus::Available;
    bool answers = true;  // false: the dependency check never reports back
    Latency latency{};

    // {"dependencies": "Available"|"UnavailableOther"|..., "answers": bool, "latencyFrames": int,
    // "latencySeconds": number}; every member is optional. Errors name the JSON path.
    static std::optional<AppBackendScript> FromJson(const nlohmann::json& json, std::string& error);
};

class AppBackend {
  public:
    static constexpr std::string_view kSdk = "app_backend";
    static AppBackend& Current();

    void SetScript(AppBackendScript script) { _script = script; }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer);
    void SetLogLevel(BackendLogLevel level);

  private:
    AppBackendScript _script;
};

class CrashReporter {
  public:
    static constexpr std::string_view kSdk = "crash_reporter";
    static CrashReporter& Current();

    bool IsCollectionEnabled() const { return _collectionEnabled; }
    void SetCollectionEnabled(bool enabled);
    void Log(std::string_view message);
    // A caught exception: its type, message and where it was raised.
    void LogException(std::string_view type, std::string_view message, std::string_view trace);
    void SetCustomKey(std::string_view key, std::string_view value);
    // Recorded by its presence only: a user id is personal data.
    void SetUserId(std::string_view id);

  private:
    bool _collectionEnabled = true;
};

}  // namespace sdk
