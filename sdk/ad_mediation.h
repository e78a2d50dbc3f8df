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

#include "engine/core/event.h"
#include "sdk/sim_clock.h"

namespace sdk {

enum class RewardTiming { BeforeClose, AfterClose, Never };

// The outcome of one load request and of showing the ad it loaded.
struct AdFill {
    bool fills = true;
    int loadErrorCode = 204;  // reported when it does not fill
    Latency loadLatency{};
    bool displayFails = false;
    int displayErrorCode = -23;
    Latency showDuration{};                           // from display to close
    RewardTiming reward = RewardTiming::BeforeClose;  // rewarded ads only
};

struct AdScript {
    Latency initLatency{};
    // One entry per load request of that format, in order; the last entry repeats; none means fill.
    std::vector<AdFill> interstitial;
    std::vector<AdFill> rewarded;

    // {"initLatency": L, "interstitial": [F...], "rewarded": [F...]}, L = {"frames", "seconds"},
    // F = {"fills", "loadErrorCode", "loadLatency": L, "displayFails", "displayErrorCode",
    // "showDuration": L, "reward": "beforeClose" | "afterClose" | "never"}; every member optional.
    static std::optional<AdScript> FromJson(const nlohmann::json& json, std::string& error);
};

class AdMediation {
  public:
    static constexpr std::string_view kSdk = "ad_mediation";
    static AdMediation& Current();

    void SetScript(AdScript script) { _script = std::move(script); }

    void Initialize(std::string_view sdkKey, const std::vector<std::string>& adUnitIds);
    bool IsInitialized() const { return _initialized; }

    void ShowMediationDebugger();
    void SetCreativeDebuggerEnabled(bool enabled);

    void LoadInterstitial(std::string_view adUnitId);
    bool IsInterstitialReady(std::string_view adUnitId) const;
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement);

    void LoadRewardedAd(std::string_view adUnitId);
    bool IsRewardedAdReady(std::string_view adUnitId) const;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement);

    engine::Event<> SdkInitialized;
    engine::Event<const std::string&> InterstitialLoaded;
    engine::Event<const std::string&, int> InterstitialLoadFailed;
    engine::Event<const std::string&> InterstitialDisplayed;
    engine::Event<const std::string&, int> InterstitialDisplayFailed;
    engine::Event<const std::string&> InterstitialHidden;
    engine::Event<const std::string&> RewardedAdLoaded;
    engine::Event<const std::string&, int> RewardedAdLoadFailed;
    engine::Event<const std::string&> RewardedAdDisplayed;
    engine::Event<const std::string&, int> RewardedAdDisplayFailed;
    engine::Event<const std::string&> RewardedAdReceivedReward;
    engine::Event<const std::string&> RewardedAdHidden;

  private:
    struct Format {
        std::string_view name;
        std::vector<AdFill>* script;
        engine::Event<const std::string&>* loaded;
        engine::Event<const std::string&, int>* loadFailed;
        engine::Event<const std::string&>* displayed;
        engine::Event<const std::string&, int>* displayFailed;
        engine::Event<const std::string&>* hidden;
        engine::Event<const std::string&>* reward;  // null for interstitials
        std::size_t* nextFill;
        std::map<std::string, std::optional<AdFill>, std::less<>>* loadedAds;
    };
    Format Interstitials();
    Format Rewarded();
    void Load(const Format& format, std::string_view adUnitId);
    void Show(const Format& format, std::string_view adUnitId, std::string_view placement);
    static bool IsReady(const std::map<std::string, std::optional<AdFill>, std::less<>>& ads,
                        std::string_view unit);

    AdScript _script;
    bool _initialized = false;
    std::size_t _nextInterstitialFill = 0;
    std::size_t _nextRewardedFill = 0;
    std::map<std::string, std::optional<AdFill>, std::less<>> _interstitials;
    std::map<std::string, std::optional<AdFill>, std::less<>> _rewarded;
};

}  // namespace sdk
