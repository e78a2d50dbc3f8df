#pragma once
// The root of the telemetry layer: a behaviour on the layer's persistent object that holds every
// manager of the layer as a static member, runs the layer's second boot step, relays the
// application's pause state and offers two scheduling helpers. The boot behaviour drives it; game code
// reaches the managers through its static members. Only the first root of a run lives: a second one
// destroys its own object at creation.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/analytics/analytic_manager.h"
#include "services/country/ip_location.h"
#include "services/deeplink/pixel_web_view.h"
#include "services/facade/ad_manager.h"
#include "services/facade/ad_manager_config.h"
#include "services/facade/app_tracking_manager.h"
#include "services/facade/conversion_values_manager.h"
#include "services/facade/rating_system.h"
#include "services/facade/tl_app_tracking_config.h"
#include "services/sdk/config_assets.h"
#include "services/sdk/crash_report_manager.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/social_platform_manager.h"

namespace game {

class RCManager;

class TransportLayer : public engine::Behaviour {
  public:
    static constexpr engine::ScriptOrder kScriptOrder{-1000};

    // Authored.
    engine::Color BannerBackgroundColor{1, 1, 1, 1};
    engine::Ref<RCManager> _rCManager;
    // The build number reported with every advertising-identifier answer; -1 unless authored.
    int _editorRetrievedDataBuildNumber = -1;

    // The managers, created once per run in this order on first use.
    // The ad manager, held by its interface.
    static IAdManager& AdManager();
    static game::AnalyticManager& AnalyticManager();
    static game::AppTrackingManager& AppTrackingManager();
    static game::CrashReportManager& CrashReportManager();
    static game::SocialPlatformManager& SocialPlatformManager();
    static game::ConversionValuesManager& ConversionValuesManager();
    static IGDPRManager& GDPRManager();
    // Made by SetStaticFields (a review flow over the authored RatingSystemConfig).
    static game::RatingSystem& RatingSystem();
    static const game::AdManagerConfig& AdManagerConfig();

    // The root: once created, that one; before, the first found among the active scene's root
    // objects and their children (each examined root's name is logged at error level); else null.
    static TransportLayer* Instance();
    // The second boot step has run to its end.
    static bool Initialized();
    // The root's start routine has begun.
    static bool Started();
    static engine::Event<bool>& ApplicationPauseStatusChanged();
    static engine::Event<>& AppStoreClosedEvent();
    // Whether personal data may be collected, as the consent flow last decided; none before it has
    // completed (a dialog never dismissed leaves it so).
    static std::optional<bool> ConsentCanCollect();

    // Runs `action` once `condition` holds (tested once per frame), on the root. Without a root,
    // nothing runs and the handle names no routine (logged).
    static engine::Coroutine DoAfterCondition(std::function<bool()> condition, std::function<void()> action);
    // Runs `action` after `seconds` of real (unscaled) time, on the root; as DoAfterCondition without
    // a root.
    static engine::Coroutine DoAfterSecondsRealtime(float seconds, std::function<void()> action);

    const EditorRetrievedData& EditorRetrievedDataAsset() const;
    // The ad goals' configuration (authored in content/data/TL_AppTrackingConfig.json).
    const game::TL_AppTrackingConfig& TL_AppTrackingConfig() const;

    // First boot step, from the boot behaviour: the ad configuration and the review flow.
    void SetStaticFields();
    // Starts the remote-configuration client, which waits for the app backend itself.
    void InitializeRemoteConfig();
    void InitializeAppTrackingManager();
    // The crash reporter and the start-up services (the notification service's readiness starts the
    // remote-configuration give-up timer).
    void InitializeAnalytics();
    // Second boot step, one frame after the boot behaviour's creation.
    void Initialize();
    void AppStoreClosed();
    // Starts the pixel page on the root's object (the authored one, else a new one); nothing calls it.
    void InitializePixel();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine StartRoutine();
    void AdManagerSdkInitialized();
    void OnSessionChanged();
    void OnLocationObtained(IPLocationData data);
    void OnConsentStatusChanged(Consent::Status oldStatus, Consent::Status newStatus, bool canCollect);

    bool _startUpSessionChange = true;
};

}  // namespace game
