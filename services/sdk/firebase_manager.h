#pragma once
// Readiness of the app backend: its dependency check, started once. Remote configuration can be
// used only once the status is Initialized; a failed check leaves it at InitializeError for the run,
// and so does a check that has not answered kAnswerWaitSeconds after it was asked (a later answer
// changes nothing), so that nothing waiting for the result waits forever.
#include <optional>

#include "engine/core/event.h"
#include "sdk/app_backend.h"

namespace game {

enum class FirebaseInitializeStatus { None = 0, Initializing = 1, Initialized = 2, InitializeError = 3 };

class FirebaseManager {
  public:
    // Unscaled seconds, as remote configuration gives its start-up fetch.
    static constexpr double kAnswerWaitSeconds = 12;

    // Only the first call acts.
    static void Initialize();
    static FirebaseInitializeStatus Status();
    // What the dependency check reported; none until it has answered, and for good when it never did.
    static std::optional<sdk::DependencyStatus> DependencyStatus();
    // Raised once, with the final status.
    static engine::Event<FirebaseInitializeStatus>& OnInitializeFinish();
    static void LogLevel(sdk::BackendLogLevel level);
};

}  // namespace game
