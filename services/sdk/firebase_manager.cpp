#include "services/sdk/firebase_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct FirebaseManagerStatics {
    FirebaseInitializeStatus status = FirebaseInitializeStatus::None;
    sdk::DependencyStatus dependencies = sdk::DependencyStatus::Available;
    engine::Event<FirebaseInitializeStatus> finished;
};
FirebaseManagerStatics& S() {
    return engine::StaticState<FirebaseManagerStatics>();
}
}  // namespace

void FirebaseManager::Initialize() {
    if (S().status != FirebaseInitializeStatus::None) return;
    S().status = FirebaseInitializeStatus::Initializing;
    sdk::AppBackend::Current().CheckAndFixDependencies([](sdk::DependencyStatus dependencies) {
        FirebaseManagerStatics& s = S();
        s.dependencies = dependencies;
        if (dependencies != sdk::DependencyStatus::Available) {
            engine::Debug::LogWarning("FirebaseManager -> Could not resolve all Firebase dependencies: " +
                                      std::string(sdk::DependencyStatusName(dependencies)));
            s.status = FirebaseInitializeStatus::InitializeError;
        } else {
            s.status = FirebaseInitializeStatus::Initialized;
        }
        s.finished.Raise(s.status);
    });
}

FirebaseInitializeStatus FirebaseManager::Status() {
    return S().status;
}

sdk::DependencyStatus FirebaseManager::DependencyStatus() {
    return S().dependencies;
}

engine::Event<FirebaseInitializeStatus>& FirebaseManager::OnInitializeFinish() {
    return S().finished;
}

void FirebaseManager::LogLevel(sdk::BackendLogLevel level) {
    sdk::AppBackend::Current().SetLogLevel(level);
}

}  // namespace game
