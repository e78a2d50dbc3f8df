#pragma once
// Stand-in for the app backend's start-up and crash reporting: the dependency check that must pass
// before remote configuration can be used, the SDK's log level, and the crash reporter, which records
// what it is given (messages, caught exceptions with their trace, keys, user id).
#include <functional>
#include <map>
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

// The app backend's document store: a read names a collection, a document and a field group within it,
// and is answered with that group's fields as texts, or with none when the read failed. Only groups
// put into it answer (after the given latency); a read of anything else is never answered, as this
// build's store holds nothing. Reads are
// recorded by their field group alone: collection and document names are country codes and unit ids.
class DocumentStore {
  public:
    static constexpr std::string_view kSdk = "document_store";
    using Fields = std::map<std::string, std::string, std::less<>>;
    using Answer = std::function<void(const std::optional<Fields>&)>;
    static DocumentStore& Current();

    // Makes reads of (collection, document, identifier) answer with `fields` (none: a failed read)
    // after `latency`.
    void Put(std::string_view collection, std::string_view document, std::string_view identifier,
             std::optional<Fields> fields, Latency latency = {});
    void Get(std::string_view collection, std::string_view document, std::string_view identifier,
             bool forceServer, Answer answer);

  private:
    struct Stored {
        std::optional<Fields> fields;
        Latency latency;
    };
    std::map<std::string, Stored, std::less<>> _documents;  // by collection/document/identifier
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
