#pragma once
// Stand-in for the ad mediation SDK (interstitial and rewarded ads). What each load request gets is
// scripted: fill or no fill, load latency, whether showing fails, how long the ad stays on screen and
// whether a rewarded ad grants its reward before or after it closes (or never). Callbacks arrive on
// the main thread at virtual time; every request the game makes is recorded.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "sdk/sim_clock.h"

namespace sdk {

enum class RewardTiming { BeforeClose, AfterClose, Never };

// One network's answer within the waterfall that filled an ad.
struct AdNetworkResponse {
    std::string networkName;
    double latencyMillis = -1;
};

// What the SDK tells about a loaded ad: who filled it, from which waterfall, how fast, and the revenue
// it announces with its precision ("exact", "estimated", "publisher_defined" or "").
struct AdInfo {
    std::string adUnitId;
    std::string format;  // "INTER", "REWARDED"
    std::string networkName = "StandInNetwork";
    std::string networkPlacement = "stand-in-placement";
    std::string placement;
    double revenue = 0.002;  // US dollars; -1 when the network does not disclose it
    std::string revenuePrecision = "exact";
    std::string waterfallName = "Default Waterfall";
    std::string waterfallTestName = "Control";
    double latencyMillis = 120;
    std::vector<AdNetworkResponse> networkResponses{{"StandInNetwork", 95}};
};

// The outcome of one load request and of showing the ad it loaded.
struct AdFill {
    bool fills = true;
    int loadErrorCode = 204;  // reported when it does not fill
    Latency loadLatency{};
    bool displayFails = false;
    int displayErrorCode = -23;
    Latency showDuration{};                           // from display to close
    RewardTiming reward = RewardTiming::BeforeClose;  // rewarded ads only
    AdInfo info;                                      // unit id and format are set at the load
};

// What each load of the banner gets: a fill, which pays its revenue at once, or an error; a banner
// with a refresh interval loads again after each interval until it is destroyed.
struct BannerFill {
    bool fills = true;
    int loadErrorCode = 204;
    Latency loadLatency{};
    double refreshSeconds = 0;  // 0: it loads once
    AdInfo info;                // unit id and format are set at the load
};

enum class BannerPosition { BottomCenter };

struct AdScript {
    Latency initLatency{};
    BannerFill banner;
    // One entry per load request of that format, in order; the last entry repeats; none means fill.
    std::vector<AdFill> interstitial;
    std::vector<AdFill> rewarded;
    // The country code of the SDK's configuration; the stand-in's scripts name none.
    std::string countryCode;

    // {"initLatency": L, "interstitial": [F...], "rewarded": [F...]}, L = {"frames", "seconds"},
    // F = {"fills", "loadErrorCode", "loadLatency": L, "displayFails", "displayErrorCode",
    // "showDuration": L, "reward": "beforeClose" | "afterClose" | "never", "network", "networkPlacement",
    // "revenue", "precision", "waterfall", "waterfallTest", "latencyMillis", "networkLatencyMillis"},
    // "banner": {"fills", "loadErrorCode", "loadLatency": L, "refreshSeconds", and F's ad-info members};
    // every member optional.
    static std::optional<AdScript> FromJson(const nlohmann::json& json, std::string& error);
};

class AdMediation {
  public:
    static constexpr std::string_view kSdk = "ad_mediation";
    static AdMediation& Current();

    void SetScript(AdScript script) { _script = std::move(script); }

    void Initialize(std::string_view sdkKey, const std::vector<std::string>& adUnitIds);
    bool IsInitialized() const { return _initialized; }
    const std::string& CountryCode() const { return _script.countryCode; }

    void ShowMediationDebugger();
    void SetCreativeDebuggerEnabled(bool enabled);

    void LoadInterstitial(std::string_view adUnitId);
    bool IsInterstitialReady(std::string_view adUnitId) const;
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement);

    // The banner loads once it is created, and again after each refresh interval until destroyed.
    // Unit ids are not recorded; a background colour is recorded as "r,g,b,a".
    void CreateBanner(std::string_view adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color);
    void ShowBanner(std::string_view adUnitId);
    void HideBanner(std::string_view adUnitId);
    void DestroyBanner(std::string_view adUnitId);

    void LoadRewardedAd(std::string_view adUnitId);
    bool IsRewardedAdReady(std::string_view adUnitId) const;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement);

    engine::Event<> SdkInitialized;
    // A banner pays its revenue when it loads.
    engine::Event<const std::string&, const AdInfo&> BannerLoaded;
    engine::Event<const std::string&, int> BannerLoadFailed;
    engine::Event<const std::string&, const AdInfo&> BannerRevenuePaid;
    // Revenue is paid when an ad is displayed, with the ad info of its load.
    engine::Event<const std::string&, const AdInfo&> InterstitialLoaded;
    engine::Event<const std::string&, int> InterstitialLoadFailed;
    engine::Event<const std::string&> InterstitialDisplayed;
    engine::Event<const std::string&, int> InterstitialDisplayFailed;
    engine::Event<const std::string&> InterstitialHidden;
    engine::Event<const std::string&, const AdInfo&> InterstitialRevenuePaid;
    engine::Event<const std::string&, const AdInfo&> RewardedAdLoaded;
    engine::Event<const std::string&, int> RewardedAdLoadFailed;
    engine::Event<const std::string&> RewardedAdDisplayed;
    engine::Event<const std::string&, int> RewardedAdDisplayFailed;
    engine::Event<const std::string&> RewardedAdReceivedReward;
    engine::Event<const std::string&> RewardedAdHidden;
    engine::Event<const std::string&, const AdInfo&> RewardedAdRevenuePaid;

  private:
    struct Format {
        std::string_view name;
        std::vector<AdFill>* script;
        std::string_view formatText;
        engine::Event<const std::string&, const AdInfo&>* loaded;
        engine::Event<const std::string&, int>* loadFailed;
        engine::Event<const std::string&>* displayed;
        engine::Event<const std::string&, int>* displayFailed;
        engine::Event<const std::string&>* hidden;
        engine::Event<const std::string&>* reward;  // null for interstitials
        engine::Event<const std::string&, const AdInfo&>* revenuePaid;
        std::size_t* nextFill;
        std::map<std::string, std::optional<AdFill>, std::less<>>* loadedAds;
    };
    Format Interstitials();
    Format Rewarded();
    void Load(const Format& format, std::string_view adUnitId);
    void Show(const Format& format, std::string_view adUnitId, std::string_view placement);
    static bool IsReady(const std::map<std::string, std::optional<AdFill>, std::less<>>& ads,
                        std::string_view unit);

    void LoadBanner(const std::string& unit, int generation);

    AdScript _script;
    bool _initialized = false;
    int _bannerGeneration = 0;  // a new one at each creation and destruction: older loads stop
    std::size_t _nextInterstitialFill = 0;
    std::size_t _nextRewardedFill = 0;
    std::map<std::string, std::optional<AdFill>, std::less<>> _interstitials;
    std::map<std::string, std::optional<AdFill>, std::less<>> _rewarded;
};

}  // namespace sdk
