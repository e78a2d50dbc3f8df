/*
 * Plays the app backend's start-up, document reads and crash reporting from scripted or stored
 * data. Calls are written to the Recorder first; a dependency check or document read is then
 * answered through SimClock after its latency, or left unanswered. Pending answers hold their own
 * copy of the result, so changing the script or the store affects later requests only.
 */
#include "sdk/app_backend.h"

#include <array>

#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

namespace {
// In the order of DependencyStatus, because the enum value is the index in both directions:
// "UnavailableMissing" stands at 3, as does its enumerator. A new status needs its name at the
// same position.
constexpr std::array<const char*, 8> kDependencyNames{"Available",
                                                      "UnavailableDisabled",
                                                      "UnavailableInvalid",
                                                      "UnavailableMissing",
                                                      "UnavailablePermission",
                                                      "UnavailableUpdating",
                                                      "UnavailableUpdaterequired",
                                                      "UnavailableOther"};
// Same order as BackendLogLevel, which indexes it: Warning is 3 and gives "Warning".
constexpr std::array<const char*, 6> kLogLevelNames{"Verbose", "Debug", "Info", "Warning", "Error", "Assert"};
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    // at() throws std::out_of_range for a value cast from outside the enum instead of reading past
    // the table.
    return kDependencyNames.at(static_cast<std::size_t>(status));
}

std::string_view BackendLogLevelName(BackendLogLevel level) {
    return kLogLevelNames.at(static_cast<std::size_t>(level));
}

std::optional<AppBackendScript> AppBackendScript::FromJson(const nlohmann::json& json, std::string& error) {
    ScriptReader read(json, "$", error);
    AppBackendScript script;
    // Starts from the default status, so a script without this member keeps Available. The choice
    // works on an int, which is cast back to the enum afterwards.
    int dependencies = static_cast<int>(script.dependencies);
    read.Choice("dependencies", {kDependencyNames.begin(), kDependencyNames.end()}, dependencies);
    script.dependencies = static_cast<DependencyStatus>(dependencies);
    read.Bool("answers", script.answers);
    read.Delay(script.latency);
    if (!read.Finish()) return std::nullopt;
    return script;
}

AppBackend& AppBackend::Current() {
    return engine::StaticState<AppBackend>();
}

void AppBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    Recorder::Current().Add(kSdk, "checkDependencies", "");
    // The request is already recorded at this point, so an unanswered check still shows up in the
    // record.
    if (!_script.answers) return;
    const DependencyStatus status = _script.dependencies;
    SimClock::Current().Deliver(_script.latency, [answer = std::move(answer), status] { answer(status); });
}

void AppBackend::SetLogLevel(BackendLogLevel level) {
    Recorder::Current().Add(kSdk, "setLogLevel", BackendLogLevelName(level));
}

namespace {
std::string DocumentKey(std::string_view collection, std::string_view document, std::string_view identifier) {
    std::string key(collection);
    // The zero characters keep the parts apart: "ab" with "c" and "a" with "bc" would otherwise
    // share a key. This holds as long as the names contain no zero character themselves. The
    // count-and-character form of append is needed, since a "\0" literal would be taken as an
    // empty C string.
    key.append(1, '\0').append(document).append(1, '\0').append(identifier);
    return key;
}
}  // namespace

DocumentStore& DocumentStore::Current() {
    return engine::StaticState<DocumentStore>();
}

void DocumentStore::Put(std::string_view collection, std::string_view document, std::string_view identifier,
                        std::optional<Fields> fields, Latency latency) {
    // Replaces what an earlier Put stored for the same three names, latency included.
    _documents[DocumentKey(collection, document, identifier)] = {std::move(fields), latency};
}

void DocumentStore::Get(std::string_view collection, std::string_view document, std::string_view identifier,
                        bool forceServer, Answer answer) {
    Recorder::Current().Add(kSdk, "getDocument", identifier, {{"forceServer", forceServer}});
    auto stored = _documents.find(DocumentKey(collection, document, identifier));
    // A group that was never put ends here without an answer, whereas one put with no fields goes
    // on and is answered with nullopt, the failed read. An empty callback is accepted and leaves
    // just the record.
    if (stored == _documents.end() || !answer) return;
    SimClock::Current().Deliver(stored->second.latency, [answer = std::move(answer),
                                                         fields = stored->second.fields] { answer(fields); });
}

CrashReporter& CrashReporter::Current() {
    return engine::StaticState<CrashReporter>();
}

void CrashReporter::SetCollectionEnabled(bool enabled) {
    // The flag is kept for IsCollectionEnabled; the logging methods below don't consult it and
    // record while collection is off too.
    _collectionEnabled = enabled;
    Recorder::Current().Add(kSdk, "setCollectionEnabled", "", {{"enabled", enabled}});
}

void CrashReporter::Log(std::string_view message) {
    Recorder::Current().Add(kSdk, "log", "", {{"message", std::string(message)}});
}

void CrashReporter::LogException(std::string_view type, std::string_view message, std::string_view trace) {
    Recorder::Current().Add(kSdk, "logException", type,
                            {{"message", std::string(message)}, {"trace", std::string(trace)}});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    Recorder::Current().Add(kSdk, "setCustomKey", key, {{"value", std::string(value)}});
}

// The parameter is unnamed because its value must not reach the record.
void CrashReporter::SetUserId(std::string_view) {
    Recorder::Current().Add(kSdk, "setUserId", "");
}

}  // namespace sdk
