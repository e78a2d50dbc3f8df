/*
 * Runs the app backend's dependency check once and turns its answer into a final status. The check
 * and a 12 s timer race: whichever comes first while the status is Initializing ends it through
 * Finish, and the other finds the status changed and returns. Status, answer and event share one
 * per-runtime state.
 */
#include "services/sdk/firebase_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"

namespace game {

namespace {
struct FirebaseManagerStatics {
    FirebaseInitializeStatus status = FirebaseInitializeStatus::None;
    std::optional<sdk::DependencyStatus> dependencies;
    engine::Event<FirebaseInitializeStatus> finished;
};
FirebaseManagerStatics& S() {
    return engine::StaticState<FirebaseManagerStatics>();
}

// The status is stored before the event is raised, so a handler that reads Status() already sees
// the final value.
void Finish(FirebaseInitializeStatus status) {
    FirebaseManagerStatics& s = S();
    s.status = status;
    s.finished.Raise(status);
}
}  // namespace

void FirebaseManager::Initialize() {
    // InitializeError also stops here, so a failed check is not repeated in the same run.
    if (S().status != FirebaseInitializeStatus::None) return;
    S().status = FirebaseInitializeStatus::Initializing;
    sdk::AppBackend::Current().CheckAndFixDependencies([](sdk::DependencyStatus dependencies) {
        FirebaseManagerStatics& s = S();
        if (s.status != FirebaseInitializeStatus::Initializing) return;  // counted as failed already
        // Stored before Finish, so handlers of the event can already read the reason. After a
        // timeout it stays empty, since the late answer returns above.
        s.dependencies = dependencies;
        if (dependencies != sdk::DependencyStatus::Available) {
            engine::Debug::LogWarning("FirebaseManager -> Could not resolve all Firebase dependencies: " +
                                      std::string(sdk::DependencyStatusName(dependencies)));
            Finish(FirebaseInitializeStatus::InitializeError);
        } else {
            Finish(FirebaseInitializeStatus::Initialized);
        }
    });
    // The analytics dispatcher holds every event until this result is known: an answer that never
    // comes would hold them, each in its own routine, for the rest of the run.
    engine::Task::Delay(kAnswerWaitSeconds).Then([] {
        if (S().status != FirebaseInitializeStatus::Initializing) return;
        engine::Debug::LogWarning(
            "FirebaseManager -> The dependency check did not answer in 12 s; the app backend counts as "
            "unavailable for this run");
        Finish(FirebaseInitializeStatus::InitializeError);
    });
}

FirebaseInitializeStatus FirebaseManager::Status() {
    return S().status;
}

std::optional<sdk::DependencyStatus> FirebaseManager::DependencyStatus() {
    return S().dependencies;
}

engine::Event<FirebaseInitializeStatus>& FirebaseManager::OnInitializeFinish() {
    return S().finished;
}

void FirebaseManager::LogLevel(sdk::BackendLogLevel level) {
    sdk::AppBackend::Current().SetLogLevel(level);
}

}  // namespace game
