#pragma once
// A thin wrapper over the app backend's remote configuration: once the backend is ready it keeps a
// snapshot of the activated values and answers typed reads from it; a fetch reports whether it
// brought values that were activated. Only one fetch runs at a time.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/remote_config.h"

namespace game {

class FirebaseRCManager {
  public:
    // Waits for the app backend, then takes the first snapshot and raises Initialized. Once.
    static void Initialize();
    static bool IsInited();
    // A handler added once the wrapper is ready is called at once.
    static engine::OneShotEvent<>& Initialized();
    // Raised at the end of every fetch attempt.
    static engine::Event<bool>& FetchCompleted();

    // Fetches from the server and activates what came. A fetch that fails, or that brings no values
    // to activate, ends with FetchCompleted(false). Asked while a fetch runs, it starts nothing: the
    // running fetch's answer is the one.
    static void FetchConfigAsync();
    static bool IsFetching();
    static void UpdateCurrentConfig();
    static const sdk::RemoteValues& CurrentConfig();
    static const std::string* Find(std::string_view key);

    // "ConfigID" of the snapshot, "FirstTime" when it has none.
    static std::string ConfigID();
    static bool HasConfigInCache();
};

}  // namespace game
