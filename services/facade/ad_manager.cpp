#include "services/facade/ad_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/runtime.h"
#include "sdk/ad_mediation.h"
#include "sdk/sim_clock.h"
#include "services/facade/rc_default_values.h"

namespace game {

namespace {

// Waits in seconds before a repeated load; the first entry is never used (a first load goes at once).
constexpr std::array<int, 7> kRequestGaps{1, 2, 4, 8, 16, 32, 64};
constexpr double kRepeatGuardSeconds = 1;

std::string FirstUnit(const std::vector<AdManagerConfig::AdInfo>& units) {
    return units.empty() ? std::string() : units.front().id;
}

void Append(std::vector<std::string>& out, const std::vector<AdManagerConfig::AdInfo>& units) {
    for (const auto& unit : units) out.push_back(unit.id);
}

bool Guarded(double lastAccepted, double now) {
    return lastAccepted >= 0 && now - lastAccepted <= kRepeatGuardSeconds;
}

}  // namespace

AdManager::AdManager(const AdManagerConfig& config)
    : _sdkKey(config.SDKKey),
      _interstitialAdUnitId(FirstUnit(config.InterstitialAdUnits)),
      _rewardedAdUnitId(FirstUnit(config.RewardedAdUnits)) {
    Append(_units, config.BannerAdUnits);
    Append(_units, config.InterstitialAdUnits);
    Append(_units, config.RewardedAdUnits);
    Append(_units, config.RichMediaAdUnits);
}

double AdManager::Now() {
    return engine::Runtime::Current().time().unscaledTime;
}

void AdManager::Initialize() {
    sdk::AdMediation& sdk = sdk::AdMediation::Current();
    sdk.SdkInitialized.Subscribe([this] {
        LoadInterstitial();
        LoadRewardedAd();
        SdkInitialized.Raise();
    });
    sdk.InterstitialLoaded.Subscribe([this](const std::string&) { _intReqAttempt = 0; });
    sdk.InterstitialLoadFailed.Subscribe([this](const std::string&, int) { LoadInterstitial(); });
    sdk.InterstitialDisplayFailed.Subscribe([this](const std::string& unit, int) {
        LoadInterstitial();
        OnInterstitialShowEvent.Raise(unit, AdResult::ERROR);
    });
    sdk.InterstitialHidden.Subscribe([this](const std::string& unit) {
        _interstitialGapTimer = Now();
        LoadInterstitial();
        OnInterstitialShowEvent.Raise(unit, AdResult::CLOSE);
    });
    sdk.RewardedAdLoaded.Subscribe([this](const std::string&) {
        _result = AdResult::NONE;
        _rvReqAttempt = 0;
    });
    sdk.RewardedAdLoadFailed.Subscribe([this](const std::string&, int) { LoadRewardedAd(); });
    sdk.RewardedAdDisplayFailed.Subscribe([this](const std::string& unit, int) {
        LoadRewardedAd();
        OnRewardedVideoShowEvent.Raise(unit, _rewardedWatchedFrom, AdResult::ERROR);
    });
    sdk.RewardedAdReceivedReward.Subscribe([this](const std::string&) { _result = AdResult::REWARD; });
    sdk.RewardedAdHidden.Subscribe([this](const std::string& unit) {
        LoadRewardedAd();
        OnRewardedVideoShowEvent.Raise(unit, _rewardedWatchedFrom, _result);
    });
    sdk.Initialize(_sdkKey, _units);
}

void AdManager::RequestLoad(int& attempt, void (*load)(const std::string&), const std::string& unit) {
    const int n = attempt++;
    if (n < 1) {
        load(unit);
        return;
    }
    const double wait = kRequestGaps[static_cast<std::size_t>(std::min(6, n))];
    sdk::SimClock::Current().Deliver({0, wait}, [load, unit] { load(unit); });
}

void AdManager::LoadInterstitial() {
    RequestLoad(
        _intReqAttempt, [](const std::string& unit) { sdk::AdMediation::Current().LoadInterstitial(unit); },
        _interstitialAdUnitId);
}

void AdManager::LoadRewardedAd() {
    RequestLoad(
        _rvReqAttempt, [](const std::string& unit) { sdk::AdMediation::Current().LoadRewardedAd(unit); },
        _rewardedAdUnitId);
}

bool AdManager::IsInInterstitialShowGap() const {
    return Now() - _interstitialGapTimer < RCDefaultValues::InterstitialShowGap();
}

bool AdManager::IsInterstitialReady(std::string_view adUnitId) const {
    return sdk::AdMediation::Current().IsInterstitialReady(adUnitId);
}

bool AdManager::HasRewardedVideo(std::string_view adUnitId) const {
    return sdk::AdMediation::Current().IsRewardedAdReady(adUnitId);
}

void AdManager::ShowInterstitialAd(std::string_view adUnitId, std::string_view placement) {
    const double now = Now();
    if (Guarded(_interstitialSpamPreventTimer, now)) return;
    _interstitialSpamPreventTimer = now;
    if (IsInInterstitialShowGap() || !IsInterstitialReady(adUnitId)) return;
    const std::string unit(adUnitId);
    InterstitialWillStart.Raise(unit);
    sdk::AdMediation::Current().ShowInterstitial(unit, placement);
}

void AdManager::ShowRewardedVideo(std::string_view adUnitId, std::string_view from,
                                  std::string_view placement) {
    const double now = Now();
    if (Guarded(_rewardedSpamPreventTimer, now)) return;
    _rewardedSpamPreventTimer = now;
    if (!HasRewardedVideo(adUnitId)) return;
    const std::string unit(adUnitId);
    _rewardedWatchedFrom = from;
    RewardedWillStart.Raise(unit);
    sdk::AdMediation::Current().ShowRewardedAd(unit, placement);
}

}  // namespace game
