/*
 * Boots the layer and passes events between its managers, with the shared state of a run kept
 * behind S(). Awake claims the single instance, the boot steps start the services, and Initialize
 * subscribes to the ad, session and location events before setting the flag that StartRoutine
 * waits for. Consent travels from AdManagerSdkInitialized through the GDPR manager to
 * OnConsentStatusChanged, which stores the decision and hands it to app tracking and analytics.
 */
#include "services/root/transport_layer.h"

#include <memory>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "services/analytics/analytic_manager.h"
#include "services/deeplink/deep_link_manager.h"
#include "services/facade/game_progress.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_analytics_utility.h"
#include "services/facade/tl_touch_tracking_utility.h"
#include "services/log/transport_layer_logger.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/remotevalues/rc_client_setup.h"
#include "services/sdk/service_stubs.h"
#include "services/sessions/session_counter.h"

namespace game {

namespace {

// The managers the root owns itself, created in their order on first use; the ones the facades drive
// live in LayerManagers, the static services in their own classes.
struct TransportLayerStatics {
    // Runs inside the first S() call, after the members below are built, so the pause event can
    // already be subscribed to. It goes to LayerManagers directly because TransportLayer's own
    // accessors would call S() again while this state is still under construction.
    TransportLayerStatics() {
        (void)LayerManagers::AdManager();
        // The ad manager counts background time from the root's pause event.
        applicationPauseStatusChanged.Subscribe(
            [](bool isPaused) { LayerManagers::AdManager().OnApplicationPause(isPaused); });
        (void)LayerManagers::AppTrackingManager();
        (void)LayerManagers::ConversionValuesManager();
    }
    game::CrashReportManager crashReportManager;
    game::SocialPlatformManager socialPlatformManager;
    game::GDPRManager gdprManager;
    engine::Ref<TransportLayer> instance;
    bool initialized = false;
    bool started = false;
    engine::Event<bool> applicationPauseStatusChanged;
    engine::Event<> appStoreClosed;
    std::optional<bool> consentCanCollect;
    RatingSystemConfig ratingSystemConfig;
};
TransportLayerStatics& S() {
    return engine::StaticState<TransportLayerStatics>();
}

// The callables are taken by value so that they live in the coroutine's frame; references would
// dangle once the scheduling call has returned.
engine::Routine WaitThenRun(std::function<bool()> condition, std::function<void()> action) {
    co_await engine::Wait::Until(std::move(condition));
    action();
}

engine::Routine WaitRealtimeThenRun(float seconds, std::function<void()> action) {
    co_await engine::Wait::SecondsRealtime(seconds);
    action();
}

TransportLayer* RootOrLog(const char* what) {
    TransportLayer* root = TransportLayer::Instance();
    if (!root) TransportLayerLogger::LogError(std::string(what) + ": no service root in the scene");
    return root;
}

}  // namespace

// The discarded S() call matters: it runs the TransportLayerStatics constructor, so the managers
// are created in its order whichever accessor is used first.
IAdManager& TransportLayer::AdManager() {
    (void)S();
    return LayerManagers::AdManager();
}
AnalyticManager& TransportLayer::AnalyticManager() {
    (void)S();
    // The `game::` prefix is needed because inside this class the bare name means the accessor
    // itself; the same holds for the other managers named like their accessors.
    return game::AnalyticManager::Instance();
}
AppTrackingManager& TransportLayer::AppTrackingManager() {
    (void)S();
    return LayerManagers::AppTrackingManager();
}
CrashReportManager& TransportLayer::CrashReportManager() {
    return S().crashReportManager;
}
SocialPlatformManager& TransportLayer::SocialPlatformManager() {
    return S().socialPlatformManager;
}
ConversionValuesManager& TransportLayer::ConversionValuesManager() {
    (void)S();
    return LayerManagers::ConversionValuesManager();
}
IGDPRManager& TransportLayer::GDPRManager() {
    return S().gdprManager;
}
RatingSystem& TransportLayer::RatingSystem() {
    (void)S();
    return LayerManagers::RatingSystem();
}
const AdManagerConfig& TransportLayer::AdManagerConfig() {
    (void)S();
    return LayerManagers::AdManagerConfig();
}

// A root found by the search is not stored. Only Awake sets the instance, so until then each call
// searches the scene again.
TransportLayer* TransportLayer::Instance() {
    TransportLayerStatics& s = S();
    if (TransportLayer* known = s.instance.get()) return known;
    for (engine::GameObject* root : engine::Runtime::Current().scenes().activeScene().GetRootGameObjects()) {
        engine::Debug::LogError(root->name());
        TransportLayer* found = root->GetComponentInChildren<TransportLayer>(true);
        engine::Debug::LogError(found ? found->gameObject()->name() : std::string("null"));
        if (found) return found;
    }
    return nullptr;
}

bool TransportLayer::Initialized() {
    return S().initialized;
}
bool TransportLayer::Started() {
    return S().started;
}
engine::Event<bool>& TransportLayer::ApplicationPauseStatusChanged() {
    return S().applicationPauseStatusChanged;
}
engine::Event<>& TransportLayer::AppStoreClosedEvent() {
    return S().appStoreClosed;
}
std::optional<bool> TransportLayer::ConsentCanCollect() {
    return S().consentCanCollect;
}

engine::Coroutine TransportLayer::DoAfterCondition(std::function<bool()> condition,
                                                   std::function<void()> action) {
    TransportLayer* root = RootOrLog("DoAfterCondition");
    // An empty callable is refused here without a log entry, since calling it later inside the
    // routine would throw. Only the missing root is logged.
    if (!root || !condition || !action) return {};
    return root->StartCoroutine(WaitThenRun(std::move(condition), std::move(action)));
}

engine::Coroutine TransportLayer::DoAfterSecondsRealtime(float seconds, std::function<void()> action) {
    TransportLayer* root = RootOrLog("DoAfterSecondsRealtime");
    if (!root || !action) return {};
    return root->StartCoroutine(WaitRealtimeThenRun(seconds, std::move(action)));
}

const EditorRetrievedData& TransportLayer::EditorRetrievedDataAsset() const {
    return EditorRetrievedData::Current();
}

const TL_AppTrackingConfig& TransportLayer::TL_AppTrackingConfig() const {
    return LayerManagers::TL_AppTrackingConfig();
}

void TransportLayer::Awake() {
    TransportLayerStatics& s = S();
    // A duplicate root leaves before it touches shared state, so the instance and the build number
    // of the first root stay in place.
    if (s.instance && s.instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s.instance = engine::Ref<TransportLayer>(this);
    EditorRetrievedData::Current().SetBuildNumber(_editorRetrievedDataBuildNumber);
    // The root sits on a child of the layer's persistent object.
    engine::Transform* parent = transform()->parent();
    engine::GameObject::DontDestroyOnLoad(parent ? parent->gameObject() : gameObject());
}

// The getters are called only for their effect of creating the objects; the results are dropped.
void TransportLayer::SetStaticFields() {
    // The ad configuration is the one of this platform, read on first use; the review flow works over
    // the authored configuration.
    (void)AdManagerConfig();
    (void)RatingSystem();
}

void TransportLayer::InitializeRemoteConfig() {
    RCManager::Initialize(std::make_shared<RCClientSetup>());
}

void TransportLayer::InitializeAppTrackingManager() {
    game::AppTrackingManager& manager = AppTrackingManager();
    manager.SetRoutineParent(transform());
    manager.Initialize(&LayerManagers::AppTrackingManagerConfig());
}

// Exceptions are forwarded from the log to the crash reporter only once its manager has added its
// handler, so moving that call later widens the stretch of boot whose exceptions go unreported.
void TransportLayer::InitializeAnalytics() {
    AnalyticManager().Initialize(transform());
    AnalyticManager().EnableAnalytics();
    CrashReportManager().Initialize();
    FirebaseAuthManager::Initialize();
    NotificationManager::Initialize();
    FCMManager::Initialize();
}

void TransportLayer::Initialize() {
    // The layer's object carries the touch tracking that the tracing provider listens to.
    if (!gameObject()->GetComponent<TouchTrackingManager>())
        gameObject()->AddComponent<TouchTrackingManager>();
    InitializeGameProgress();
    gameObject()->set_name("TransportLayer");
    ConversionValuesManager().Initialize();
    // The subscription comes before InitializeAds, so an SDK that reports ready during that call
    // is not missed; the consent flow starts from this event.
    AdManager().SdkInitialized.Subscribe(this, &TransportLayer::AdManagerSdkInitialized);
    LayerManagers::AdManager().SetBannerBackgroundColor(BannerBackgroundColor);
    LayerManagers::InitializeAds();
    SessionCounter::DayCountCalculation();
    SessionCounter::OnSessionCountChanged().Subscribe(this, &TransportLayer::OnSessionChanged);
    DeepLinkManager();
    game::SocialPlatformManager& social = SocialPlatformManager();
    social.Initialize(false);
    if (social.IsLoggedin()) social.Authenticate(nullptr);
    IPLocation::LocationObtained().Subscribe(this, &TransportLayer::OnLocationObtained);
    // The location may have arrived before the subscription above, in which case the event has
    // already passed, so the handler is called directly with the stored data.
    if (IPLocation::Data().Status == IPLocationData::StatusType::Obtained)
        OnLocationObtained(IPLocation::Data());
    // Set last, because it releases StartRoutine and tells callers of Initialized() that the steps
    // above have run.
    S().initialized = true;
}

void TransportLayer::OnLocationObtained(IPLocationData data) {
    // Unsubscribing first keeps the country report to one per subscription, whether the handler
    // was reached through the event or called directly by Initialize.
    IPLocation::LocationObtained().Unsubscribe(this, &TransportLayer::OnLocationObtained);
    TL_AnalyticsUtility::SendEventWithParameters("CountryObtained", {{"CountryCode", data.Country}}, false);
}

void TransportLayer::InitializePixel() {
    PixelWebView* pixel = gameObject()->GetComponent<PixelWebView>();
    if (!pixel) pixel = gameObject()->AddComponent<PixelWebView>();
    pixel->Initialize();
}

void TransportLayer::AppStoreClosed() {
    S().appStoreClosed.Raise();
}

void TransportLayer::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine TransportLayer::StartRoutine() {
    // Set before the wait, so Started() can be true while Initialized() is still false.
    S().started = true;
    co_await engine::Wait::Until([] { return S().initialized; });
    // A session change raised during this call still finds _startUpSessionChange true and starts
    // no fetch. Once the flag is cleared below, each change triggers RCManager::InGameFetch.
    SessionCounter::Start();
    _startUpSessionChange = false;
}

void TransportLayer::OnSessionChanged() {
    if (!_startUpSessionChange) RCManager::InGameFetch();
}

void TransportLayer::OnApplicationPause(bool paused) {
    SocialPlatformManager().OnApplicationPause(paused);
    SessionCounter::OnApplicationPause(paused);
    AnalyticManager().OnApplicationPause(paused);
    // The ad manager gets the pause state through this event, from the subscription made in
    // TransportLayerStatics, and so after the three direct calls above.
    S().applicationPauseStatusChanged.Raise(paused);
}

void TransportLayer::AdManagerSdkInitialized() {
    IGDPRManager& gdpr = GDPRManager();
    // The old status is read before HandleConsent, which may change the answers. Permission to
    // collect gives Consented; without it, a dialog still to be shown gives Unknown, and no dialog
    // due gives Denied.
    const Consent::Status oldStatus = gdpr.CanCollectPersonalInfo()    ? Consent::Status::Consented
                                      : gdpr.ShouldShowConsentDialog() ? Consent::Status::Unknown
                                                                       : Consent::Status::Denied;
    // The answer may come after the root is gone, so the callback holds a Ref instead of `this`
    // and drops the result when the Ref is empty.
    engine::Ref<TransportLayer> self(this);
    gdpr.HandleConsent([self, oldStatus](Consent::Status newStatus) {
        // Unknown counts as permission without asking the GDPR manager; for any other status the
        // manager's current answer decides.
        const bool canCollect =
            newStatus == Consent::Status::Unknown || S().gdprManager.CanCollectPersonalInfo();
        if (TransportLayer* root = self.get()) root->OnConsentStatusChanged(oldStatus, newStatus, canCollect);
    });
}

void TransportLayer::OnConsentStatusChanged(Consent::Status, Consent::Status, bool canCollect) {
    // Stored before the managers are told, so code they run that reads ConsentCanCollect() sees
    // the new decision.
    S().consentCanCollect = canCollect;
    AppTrackingManager().TrackUCS(canCollect);
    AnalyticManager().SetConsentStatus(canCollect);
}

}  // namespace game
