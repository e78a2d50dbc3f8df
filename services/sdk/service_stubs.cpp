/*
 * Keeps readiness flags for notifications and authentication in per-runtime state and passes
 * document reads on to the backend's store. Initialize only sets the flag, and for notifications
 * also raises the event.
 */
#include "services/sdk/service_stubs.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
struct ServiceStubStatics {
    bool notificationsInitialized = false;
    engine::OneShotEvent<> notificationsReady;
    bool authInited = false;
};
ServiceStubStatics& S() {
    return engine::StaticState<ServiceStubStatics>();
}
}  // namespace

bool NotificationManager::IsInitialized() {
    return S().notificationsInitialized;
}
engine::OneShotEvent<>& NotificationManager::Initialized() {
    return S().notificationsReady;
}
void NotificationManager::Initialize() {
    // Set before the raise, so a handler that asks IsInitialized() gets true.
    S().notificationsInitialized = true;
    S().notificationsReady.Raise();
}

bool FirebaseAuthManager::IsInited() {
    return S().authInited;
}
void FirebaseAuthManager::Initialize() {
    // Authentication has no ready event; callers learn of it by asking IsInited().
    S().authInited = true;
}

void FirestoreManager::GetDocumentFromFireStore(std::string_view collection, std::string_view document,
                                                std::string_view documentIdentifier,
                                                sdk::DocumentStore::Answer callback, bool forceServer) {
    sdk::DocumentStore::Current().Get(collection, document, documentIdentifier, forceServer,
                                      std::move(callback));
}

}  // namespace game
