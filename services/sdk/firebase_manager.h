#pragma once
// Readiness of the app backend: its dependency check, started once. Remote configuration can be
// used only once the status is Initialized; a failed check leaves it at InitializeError for the run.
#include "engine/core/event.h"
#include "sdk/app_backend.h"

namespace game {

enum class FirebaseInitializeStatus { None = 0, Initializing = 1, Initialized = 2, InitializeError = 3 };

class FirebaseManager {
  public:
    // Only the first call acts.
    static void Initialize();
    static FirebaseInitializeStatus Status();
    // What the dependency check reported (Available until it has answered).
    static sdk::DependencyStatus DependencyStatus();
    // Raised once, with the final status.
    static engine::Event<FirebaseInitializeStatus>& OnInitializeFinish();
    static void LogLevel(sdk::BackendLogLevel level);
};

}  // namespace game
