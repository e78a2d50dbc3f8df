#pragma once
// Drives the ad mediation SDK for interstitial, rewarded and banner ads: keeps one ad of each kind loading
// (with growing waits after failures), paces show requests (a 1 s repeat guard per kind, and the
// interstitial show gap), accounts for and reports every ad it starts, and relays how each show ended.
// Game code reaches it through TL_AdUtility, behind IAdManager.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "services/facade/ad_manager_config.h"
#include "services/facade/ad_request_fill_data.h"
#include "services/facade/ad_result.h"
#include "services/facade/i_ad_manager.h"

namespace game {

class AdManager final : public IAdManager {
  public:
    explicit AdManager(const AdManagerConfig& config);

    // Starts the SDK with every configured unit; the first ads load once it reports ready.
    void Initialize() override;
    // Sets the key and the units and starts the SDK.
    void InitializeMediationSDK() override;
    bool IsMediationSdkInitialized() const override;
    std::string GetCountryCode() const override;
    void Restart() override;

    // Fewer than RCDefaultValues::InterstitialShowGap seconds of unscaled time since the last
    // interstitial closed (counted from application start before the first one).
    bool IsInInterstitialShowGap() const override;
    bool IsInterstitialReady(std::string_view adUnitId) const override;
    bool HasRewardedVideo(std::string_view adUnitId) const override;
    void ShowInterstitialAd(std::string_view adUnitId, std::string_view placement) override;
    void ShowRewardedVideo(std::string_view adUnitId, std::string_view from,
                           std::string_view placement) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void DestroyBanner(std::string_view adUnitId) override;
    // The banner's background once its first ad has loaded (the root's authored colour).
    void SetBannerBackgroundColor(engine::Color color) { _bannerBackgroundColor = color; }

    // The application went to the background (true) or came back (false); background time is taken
    // out of the opportunity values.
    void OnApplicationPause(bool isPaused);

    const std::optional<AdRequestFillData>& InterstitialFillData() const { return _interstitialFillData; }
    const std::optional<AdRequestFillData>& RewardedFillData() const { return _rewardedFillData; }
    const std::optional<AdRequestFillData>& BannerFillData() const { return _bannerFillData; }

    // "{eventName}_AppLovin" with the fill record's values, the show order and, when given, the origin
    // string, with the game-progress parameters. Never throws: a failure is logged.
    static void SendAdStartAnalyticEvent(std::string_view eventName, std::string_view from,
                                         float responseTime, std::string_view waterfallName,
                                         std::string_view wfTestName, std::string_view networkName,
                                         std::string_view networkPlacement, std::string_view valueType,
                                         double estValue, int undisclosed, int formatIssue, int showCount);
    // The attribution event of an ad start under `eventName` (a token), with the fill record's values
    // as callback parameters, then the ad's revenue report. Never throws: a failure is logged.
    static void SendAppTrackingAnalyticEvent(std::string_view eventName, std::string_view adUnitId,
                                             std::string_view networkPlacement, float responseTime,
                                             std::string_view waterfallName, std::string_view wfTestName,
                                             float networkResponseTime, int precisionType, int revenue,
                                             int conversionValue, double estValue, int undisclosed,
                                             int formatIssue, int showCount,
                                             const std::optional<sdk::AdInfo>& adInfo);

  private:
    // Counts the start, adds the ad's estimated value to the lifetime value (an undisclosed one at the
    // format's assumed eCPM) and reports the start to analytics and attribution.
    void AccountInterstitialStart(const std::string& unit);
    void AccountRewardedStart(const std::string& unit, std::string_view from);
    // A banner paid: its record, the fill event, its value added to the lifetime value, the
    // lifetime-value events, and its revenue to attribution and analytics.
    void OnBannerRevenuePaid(const std::string& unit, const sdk::AdInfo& info);
    void LoadInterstitial();
    void LoadRewardedAd();
    // Runs `load` at once for the first request after a success, else after the next wait.
    static void RequestLoad(int& attempt, void (*load)(const std::string&), const std::string& unit);
    static double Now();
    static void SendRevenue(const std::optional<AdRequestFillData>& record, const std::string& unit);
    // The opportunity's key ("first" or "gap") and value in seconds, background time taken out.
    std::pair<std::string, double> OpportunityValue(double lastAccepted, double now) const;
    // A request dropped by the repeat guard while no ad of its kind is on screen, though one is ready
    // (and, for an interstitial, outside the show gap): its caller was told an ad would show and waits
    // for the show's end, so `end` raises that end with ERROR on the next frame.
    static void EndDroppedRequest(std::string_view kind, std::function<void()> end);
    // Raises a will-start event; a subscriber that throws is logged with its trace and the show goes on.
    static void RaiseWillStart(engine::Event<const std::string&>& event, const std::string& unit);

    std::vector<std::string> _units;
    std::string _sdkKey;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
    engine::Color _bannerBackgroundColor = engine::Color::white();
    int _intReqAttempt = 0;
    int _rvReqAttempt = 0;
    std::string _rewardedWatchedFrom;
    // From the show's request to its close or failed display.
    bool _interstitialOnScreen = false;
    bool _rewardedOnScreen = false;
    AdResult _result = AdResult::NONE;
    double _interstitialGapTimer = 0;
    double _interstitialSpamPreventTimer = -1;  // -1: no request accepted yet
    double _rewardedSpamPreventTimer = -1;
    // Fill records of the last loaded ad of each kind; none until the first load.
    std::optional<AdRequestFillData> _interstitialFillData;
    std::optional<AdRequestFillData> _rewardedFillData;
    std::optional<AdRequestFillData> _bannerFillData;  // of the last paid banner
    double _backgroundTimeCounter = 0;
    double _totalBackgroundTime = 0;
    // Ads of each kind started in this run; each start's show order.
    int _sessionStartedIntCount = 0;
    int _sessionStartedRVCount = 0;
};

}  // namespace game
