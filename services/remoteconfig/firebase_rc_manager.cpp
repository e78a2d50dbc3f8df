/*
 * Serves reads from a copy of the backend's activated values, which changes only when
 * UpdateCurrentConfig runs. Initialize leads to BecomeReady, at once or when the backend reports,
 * and a fetch ends in EndFetch. A finished fetch leaves the copy as it was, so a FetchCompleted
 * handler must call UpdateCurrentConfig before it reads new values.
 */
#include "services/remoteconfig/firebase_rc_manager.h"

#include "engine/core/runtime.h"
#include "services/log/transport_layer_logger.h"
#include "services/sdk/firebase_manager.h"

namespace game {

namespace {

struct FirebaseRCStatics {
    bool started = false;
    bool inited = false;
    bool fetching = false;
    engine::OneShotEvent<> initialized;
    engine::Event<bool> fetchCompleted;
    sdk::RemoteValues currentConfig;
};
FirebaseRCStatics& S() {
    return engine::StaticState<FirebaseRCStatics>();
}

// The snapshot and the flag come before the event, so an Initialized handler can read values and
// fetch straight away.
void BecomeReady() {
    FirebaseRCManager::UpdateCurrentConfig();
    S().inited = true;
    S().initialized.Raise();
}

// The flag is cleared before the event, because a handler may retry from inside it and
// FetchConfigAsync would otherwise turn that call away.
void EndFetch(bool activated) {
    S().fetching = false;
    if (!activated) TransportLayerLogger::LogError("FirebaseRCFetching Failed!");
    S().fetchCompleted.Raise(activated);
}

}  // namespace

void FirebaseRCManager::Initialize() {
    if (S().started) return;
    S().started = true;
    if (FirebaseManager::Status() == FirebaseInitializeStatus::Initialized) {
        BecomeReady();
        return;
    }
    FirebaseManager::OnInitializeFinish().SubscribeOnce([](FirebaseInitializeStatus status) {
        if (status == FirebaseInitializeStatus::Initialized) BecomeReady();
    });
}

bool FirebaseRCManager::IsInited() {
    return S().inited;
}

engine::OneShotEvent<>& FirebaseRCManager::Initialized() {
    return S().initialized;
}

engine::Event<bool>& FirebaseRCManager::FetchCompleted() {
    return S().fetchCompleted;
}

void FirebaseRCManager::FetchConfigAsync() {
    if (!S().inited) {
        TransportLayerLogger::LogError("FirebaseRCManager is NOT INITIALIZED YET!");
        // A refused call still answers, so a caller waiting for the event is not left hanging.
        S().fetchCompleted.Raise(false);
        return;
    }
    if (S().fetching) return;
    S().fetching = true;
    sdk::RemoteConfig::Current().Fetch([](bool fetched) {
        // A fetch that reports success but brings nothing leaves nothing to activate: not a success.
        EndFetch(fetched && sdk::RemoteConfig::Current().Activate());
    });
}

bool FirebaseRCManager::IsFetching() {
    return S().fetching;
}

void FirebaseRCManager::UpdateCurrentConfig() {
    S().currentConfig = sdk::RemoteConfig::Current().ActivatedValues();
}

const sdk::RemoteValues& FirebaseRCManager::CurrentConfig() {
    return S().currentConfig;
}

// The pointer leads into the snapshot; do not keep it across UpdateCurrentConfig, which assigns
// over the map.
const std::string* FirebaseRCManager::Find(std::string_view key) {
    auto it = S().currentConfig.find(key);
    return it == S().currentConfig.end() ? nullptr : &it->second;
}

std::string FirebaseRCManager::ConfigID() {
    const std::string* id = Find("ConfigID");
    return id ? *id : "FirstTime";
}

bool FirebaseRCManager::HasConfigInCache() {
    return !S().currentConfig.empty();
}

}  // namespace game
