/*
 * Keeps a local snapshot of the activated remote values and answers typed reads from it.
 * Initialize takes the values at hand, starts a fetch and, when the answer comes, updates the
 * snapshot before raising the event. Setting reads look the key up with Find, and the numeric and
 * bool ones parse the text through Read. Before Initialize has run the snapshot is empty, so they
 * return the caller's default.
 */
#include "services/facade/rc_manager.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "sdk/remote_config.h"

namespace game {

namespace {

struct RCManagerStatics {
    engine::Event<bool> fetchingCompleted;
    bool isFetchingCompleted = false;
    bool flagHandlerSubscribed = false;
    sdk::RemoteValues snapshot;
};
RCManagerStatics& S() {
    return engine::StaticState<RCManagerStatics>();
}

// The pointer leads into the snapshot and is good only until the snapshot is replaced; callers
// copy or parse the text at once.
const std::string* Find(std::string_view key) {
    auto it = S().snapshot.find(key);
    return it == S().snapshot.end() ? nullptr : &it->second;
}

template <class T, class Parse>
T Read(std::string_view key, T defaultValue, Parse parse) {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    auto value = parse(*text);
    return value ? static_cast<T>(*value) : defaultValue;
}

}  // namespace

void RCManager::Initialize() {
    RCManagerStatics& s = S();
    // Subscribed here, after the game's own early subscribers, so that they still read the flag as
    // false while they handle the answer.
    if (!s.flagHandlerSubscribed) {
        s.fetchingCompleted.Subscribe([](bool) { S().isFetchingCompleted = true; });
        // Keeps a repeated Initialize from adding a second handler.
        s.flagHandlerSubscribed = true;
    }
    sdk::RemoteConfig& remote = sdk::RemoteConfig::Current();
    s.snapshot = remote.ActivatedValues();
    // Cleared before the fetch starts, so that an answer delivered during the call below is not
    // wiped out.
    s.isFetchingCompleted = false;
    remote.FetchAndActivate([](bool succeeded) {
        // The snapshot changes before the event is raised, so subscribers already read the new
        // values; after a failure the earlier ones stay in use.
        if (succeeded) S().snapshot = sdk::RemoteConfig::Current().ActivatedValues();
        S().fetchingCompleted.Raise(succeeded);
    });
}

bool RCManager::IsFetchingCompleted() {
    return S().isFetchingCompleted;
}
engine::Event<bool>& RCManager::FetchingCompleted() {
    return S().fetchingCompleted;
}

std::string RCManager::GetStringSetting(std::string_view key, std::string defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

std::optional<std::string> RCManager::GetStringSetting(std::string_view key, std::nullopt_t) {
    const std::string* text = Find(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

int RCManager::GetIntSetting(std::string_view key, int defaultValue) {
    return Read<int>(key, defaultValue, engine::invariant::ParseLong);
}

bool RCManager::GetBoolSetting(std::string_view key, bool defaultValue) {
    return Read<bool>(key, defaultValue, engine::invariant::ParseBool);
}

long long RCManager::GetLongSetting(std::string_view key, long long defaultValue) {
    return Read<long long>(key, defaultValue, engine::invariant::ParseLong);
}

float RCManager::GetFloatSetting(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue, engine::invariant::ParseDouble);
}

double RCManager::GetDoubleSetting(std::string_view key, double defaultValue) {
    return Read<double>(key, defaultValue, engine::invariant::ParseDouble);
}

}  // namespace game
