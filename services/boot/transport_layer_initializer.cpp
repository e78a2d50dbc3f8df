/*
 * Runs the boot sequence from Awake and turns one of two signals into the report that the main
 * scene runs. If DetectMiniGameSystem finds an orchestrator, the report waits for its static
 * event; otherwise OnSceneLoaded creates a tracker object and the tracker's Start gives the
 * report. Both paths end in ReportMainSceneRunning, which sets the shared flag and raises the
 * event that DestroyAfterMainSceneLoad listens to. The order inside Awake matters: handlers are
 * attached before the work that may trigger them.
 */
#include "services/boot/transport_layer_initializer.h"

#include "engine/core/event_registry.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "services/country/ip_location.h"
#include "services/facade/ios_att_conversion_manager.h"
#include "services/log/transport_layer_logger.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/root/transport_layer.h"

namespace game {

namespace {

// State behind the static accessors. It lives outside the component, so other code can ask or
// subscribe without holding a TransportLayerInitializer.
struct InitializerStatics {
    engine::OneShotEvent<> mainSceneLoaded;
    engine::OneShotEvent<> rcFetchingCompleted;
    bool isMainSceneLoaded = false;
    bool isRCFetched = false;
    std::shared_ptr<engine::AsyncOperation> asyncLevelLoadOperation;
};
InitializerStatics& S() {
    return engine::StaticState<InitializerStatics>();
}

// Returns the name itself when the type exists and an empty string otherwise, so the stored names
// double as found or not-found flags.
std::string FoundType(const char* name) {
    return engine::EventRegistry::HasType(name) ? std::string(name) : std::string();
}

// The flag is set before the event is raised, so a handler that asks IsMainSceneLoaded already
// gets true.
void ReportMainSceneRunning() {
    S().isMainSceneLoaded = true;
    S().mainSceneLoaded.Raise();
}

}  // namespace

engine::OneShotEvent<>& TransportLayerInitializer::MainSceneLoaded() {
    return S().mainSceneLoaded;
}
engine::OneShotEvent<>& TransportLayerInitializer::RCFetchingCompleted() {
    return S().rcFetchingCompleted;
}
bool TransportLayerInitializer::IsMainSceneLoaded() {
    return S().isMainSceneLoaded;
}
bool TransportLayerInitializer::IsRCFetched() {
    return S().isRCFetched;
}
std::shared_ptr<engine::AsyncOperation> TransportLayerInitializer::asyncLevelLoadOperation() {
    return S().asyncLevelLoadOperation;
}

void TransportLayerInitializer::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    TransportLayer* root = TransportLayer::Instance();
    if (!root) TransportLayerLogger::LogError("The boot scene has no service root: the layer does not start");
    if (root) root->SetStaticFields();
    // Subscribed before InitializeRemoteConfig below, so that an answer arriving during that call
    // is not missed.
    RCManager::FetchingCompleted().Subscribe(this, &TransportLayerInitializer::RCManagerOnFetchingCompleted);
    _listensForSceneLoads = true;
    engine::Ref<TransportLayerInitializer> self(this);
    // This handler is not removed from the list. The weak reference covers a destroyed
    // initializer, and _listensForSceneLoads turns later calls into no-ops.
    engine::Runtime::Current().scenes().sceneLoaded.push_back([self](engine::Scene& scene) {
        if (TransportLayerInitializer* initializer = self.get()) initializer->OnSceneLoaded(scene);
    });
    if (root) root->InitializeRemoteConfig();
    // Must precede the scene load, because OnSceneLoaded decides by _miniGameSystemType whether a
    // tracker is needed.
    DetectMiniGameSystem();
    S().asyncLevelLoadOperation = engine::Runtime::Current().scenes().LoadSceneAsync(_mainSceneName);
    if (S().asyncLevelLoadOperation) S().asyncLevelLoadOperation->allowSceneActivation = false;
    // Numbers are read and written in the invariant culture throughout (engine::invariant).
    IPLocation::FetchCountry(this);
    if (root) {
        root->InitializeAppTrackingManager();
        root->InitializeAnalytics();
    }
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
    StartCoroutine(RequestATTRoutine());
}

// The wait lets Awake finish before the root is initialized. The root is looked up again after the
// wait instead of being carried over from Awake, since it may be gone by then.
engine::Routine TransportLayerInitializer::RequestATTRoutine() {
    co_await engine::Wait::NextFrame();
    if (TransportLayer* root = TransportLayer::Instance()) root->Initialize();
}

void TransportLayerInitializer::DetectMiniGameSystem() {
    _miniGameSystemType = FoundType(kMiniGameSystemType);
    _levelManagerType = FoundType(kLevelManagerType);
    // A miss on the plain name switches both lookups to the namespaced names, overwriting any
    // level manager found above. The micro-game type is looked up only here, so it stays empty
    // when the plain name matched.
    if (_miniGameSystemType.empty()) {
        _miniGameSystemType = FoundType(kNamespacedMiniGameSystemType);
        _levelManagerType = FoundType(kNamespacedLevelManagerType);
        _microGameSystemType = FoundType(kNamespacedMicroGameSystemType);
    }
    if (_miniGameSystemType.empty()) return;
    // The old system is recognised by a property on a nested type, for example IsMiniGame on
    // "Managers.LevelManager+SessionData". The flag must be set before HookEvent, which copies it
    // into the handler.
    _isOldMGSystem = !_levelManagerType.empty() &&
                     engine::EventRegistry::HasProperty(_levelManagerType + "+SessionData", "IsMiniGame");
    if (_isOldMGSystem) {
        HookEvent(_levelManagerType, "LevelSessionStarted", _eventInfo);
        return;
    }
    HookEvent(_miniGameSystemType, "MiniGameStarted", _eventInfo);
    if (!_microGameSystemType.empty())
        HookEvent(_microGameSystemType, "MicroGameStarted", _microGameEventInfo);
}

bool TransportLayerInitializer::HookEvent(const std::string& type, const char* event, Hook& hook) {
    engine::Ref<TransportLayerInitializer> self(this);
    const bool old = _isOldMGSystem;
    // The handler keeps a weak reference because the event registry may outlive this component.
    // The hook stores type and event only after a successful subscription, as Unhook needs both to
    // unsubscribe.
    hook.token = engine::EventRegistry::SubscribeSignal(type, event, [self, old] {
        TransportLayerInitializer* initializer = self.get();
        if (!initializer) return;
        if (old)
            initializer->OnLoadedWithOldMGSystem();
        else
            initializer->OnLoadedWithMGSystem();
    });
    if (!hook.token) return false;
    hook.type = type;
    hook.event = event;
    return true;
}

// Resetting the hook makes a repeated call harmless, and a hook that was never attached is skipped
// in the same way.
void TransportLayerInitializer::Unhook(Hook& hook) {
    if (hook.token) engine::EventRegistry::UnsubscribeSignal(hook.type, hook.event, hook.token);
    hook = {};
}

// Whichever of the two events comes first removes both hooks, so a micro-game started after a
// mini-game does not report a second time.
void TransportLayerInitializer::OnLoadedWithMGSystem() {
    Unhook(_eventInfo);
    Unhook(_microGameEventInfo);
    ReportMainSceneRunning();
}

void TransportLayerInitializer::OnLoadedWithOldMGSystem() {
    Unhook(_eventInfo);
    ReportMainSceneRunning();
}

// Loads of other scenes are ignored and keep the listener active. The first load of the main scene
// ends the listening, even when an orchestrator was found and its event will give the report
// instead.
void TransportLayerInitializer::OnSceneLoaded(engine::Scene& scene) {
    if (!_listensForSceneLoads || scene.name() != _mainSceneName) return;
    _listensForSceneLoads = false;
    if (!_miniGameSystemType.empty()) return;
    engine::GameObject* trackerObject = engine::GameObject::Create("StartTracker");
    engine::GameObject::DontDestroyOnLoad(trackerObject);
    auto* tracker = trackerObject->AddComponent<BehaviourStartTracker>();
    engine::Ref<engine::GameObject> tracked(trackerObject);
    // The tracker object is needed only for this one signal, so it is destroyed once the report is
    // out.
    tracker->Started().Subscribe([tracked] {
        ReportMainSceneRunning();
        if (engine::GameObject* object = tracked.get()) engine::Object::Destroy(object);
    });
}

// Unsubscribing first keeps later fetches from raising the event again. The result is ignored: a
// failed fetch also counts as completed.
void TransportLayerInitializer::RCManagerOnFetchingCompleted(bool) {
    RCManager::FetchingCompleted().Unsubscribe(this,
                                               &TransportLayerInitializer::RCManagerOnFetchingCompleted);
    S().isRCFetched = true;
    S().rcFetchingCompleted.Raise();
}

void BehaviourStartTracker::Start() {
    _isStarted = true;
    _started.Raise();
}

// The component disables itself until the main scene runs, which holds back Start and with it the
// removal of the object.
void DestroyAfterMainSceneLoad::Awake() {
    engine::Ref<DestroyAfterMainSceneLoad> self(this);
    TransportLayerInitializer::MainSceneLoaded().Subscribe([self] {
        if (DestroyAfterMainSceneLoad* component = self.get()) component->set_enabled(true);
    });
    set_enabled(false);
}

void DestroyAfterMainSceneLoad::Start() {
    StartCoroutine(DestroyAtEndOfFrame());
}

// Waiting for the end of the frame leaves the object in place for the rest of the frame in which
// Start runs.
engine::Routine DestroyAfterMainSceneLoad::DestroyAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    engine::Object::Destroy(gameObject());
}

}  // namespace game
