/*
 * Runs the ad cycle between game requests and the mediation SDK. Initialize subscribes to the
 * SDK's callbacks and then starts it; from there the callbacks drive the loads, store fill
 * records, reset or grow the retry wait, and pass on how a show ended. ShowInterstitialAd and
 * ShowRewardedVideo check the repeat guard, report the opportunity and, if an ad may show, account
 * for its start before handing it to the SDK. The two sides meet in the on-screen flags, the fill
 * records and the unscaled-time stamps.
 */
#include "services/facade/ad_manager.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "sdk/ad_mediation.h"
#include "sdk/sim_clock.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/firebase_user_analytics.h"
#include "services/analytics/user_properties.h"
#include "services/facade/ad_analytic_events.h"
#include "services/facade/game_progress.h"
#include "services/facade/layer_managers.h"
#include "services/facade/rc_default_values.h"
#include "services/facade/tl_analytics_utility.h"
#include "services/log/transport_layer_logger.h"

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

// A negative time means no request yet and never guards. The limit is inclusive: after one
// accepted at 10.0, a request at 11.0 is dropped and one at 11.5 is not. A dropped request leaves
// the stored time alone, so repeated taps do not lengthen the guard.
bool Guarded(double lastAccepted, double now) {
    return lastAccepted >= 0 && now - lastAccepted <= kRepeatGuardSeconds;
}

// "AD_INT_REQ_ERROR" and the like: the SDK's error code, without game-progress parameters.
void SendErrorEvent(AdAnalyticEvents event, int code) {
    TL_AnalyticsUtility::SendEventWithParameters(AdEventName(event, AdRequestStatus::ERROR),
                                                 AnalyticsParameters{{"Code", code}}, false);
}

void TrackOpportunity(const std::string& token, const std::string& key, double value, const char* status) {
    LayerManagers::AppTrackingManager().TrackEvent(
        token, {{key, engine::invariant::Fixed(value, 2)}, {"status", status}}, true);
}

}  // namespace

AdManager::AdManager(const AdManagerConfig& config)
    : _sdkKey(config.SDKKey),
      _interstitialAdUnitId(FirstUnit(config.InterstitialAdUnits)),
      _rewardedAdUnitId(FirstUnit(config.RewardedAdUnits)),
      _bannerAdUnitId(FirstUnit(config.BannerAdUnits)) {
    // The SDK is started with all configured units, while the loads here use only the first one of
    // a kind.
    Append(_units, config.BannerAdUnits);
    Append(_units, config.InterstitialAdUnits);
    Append(_units, config.RewardedAdUnits);
    Append(_units, config.RichMediaAdUnits);
}

double AdManager::Now() {
    // Unscaled, so a game that slows or stops its time scale does not stretch the guard or the
    // show gap.
    return engine::Runtime::Current().time().unscaledTime;
}

void AdManager::Initialize() {
    sdk::AdMediation& sdk = sdk::AdMediation::Current();
    // The handlers capture this and their subscriptions are not kept for cancelling, so the
    // manager has to outlive the SDK's events.
    sdk.SdkInitialized.Subscribe([this] {
        // The consent handler hears of the SDK before the first loads go out.
        SdkInitialized.Raise();
        LoadInterstitial();
        LoadRewardedAd();
        sdk::AdMediation& mediation = sdk::AdMediation::Current();
        mediation.CreateBanner(_bannerAdUnitId, sdk::BannerPosition::BottomCenter);
        mediation.SetBannerBackgroundColor(_bannerAdUnitId, engine::Color::clear());
        mediation.ShowBanner(_bannerAdUnitId);
    });
    // The first banner that loads takes the authored background.
    sdk.BannerLoaded.SubscribeOnce([this](const std::string&, const sdk::AdInfo&) {
        sdk::AdMediation::Current().SetBannerBackgroundColor(_bannerAdUnitId, _bannerBackgroundColor);
    });
    sdk.BannerLoaded.Subscribe(
        [this](const std::string& unit, const sdk::AdInfo&) { OnBannerLoadedEvent.Raise(unit, 0.0f); });
    sdk.BannerLoadFailed.Subscribe(
        [](const std::string&, int code) { SendErrorEvent(AdAnalyticEvents::AD_BANNER_REQ, code); });
    sdk.BannerRevenuePaid.Subscribe(
        [this](const std::string& unit, const sdk::AdInfo& info) { OnBannerRevenuePaid(unit, info); });
    sdk.InterstitialLoaded.Subscribe([this](const std::string&, const sdk::AdInfo& info) {
        _interstitialFillData.emplace(info);
        // The next request, made when this ad closes or fails to display, goes out at once.
        _intReqAttempt = 0;
    });
    sdk.InterstitialLoadFailed.Subscribe([this](const std::string&, int code) {
        SendErrorEvent(AdAnalyticEvents::AD_INT_REQ, code);
        LoadInterstitial();
    });
    sdk.InterstitialDisplayFailed.Subscribe([this](const std::string& unit, int code) {
        // Cleared before the event, so a subscriber that asks for another ad is not treated as if
        // one were still on screen.
        _interstitialOnScreen = false;
        SendErrorEvent(AdAnalyticEvents::AD_INT_SHOW, code);
        LoadInterstitial();
        OnInterstitialShowEvent.Raise(unit, AdResult::ERROR);
    });
    sdk.InterstitialHidden.Subscribe([this](const std::string& unit) {
        _interstitialOnScreen = false;
        // Starts the gap before the event is raised, so subscribers already see it; a failed
        // display does not start one.
        _interstitialGapTimer = Now();
        LoadInterstitial();
        OnInterstitialShowEvent.Raise(unit, AdResult::CLOSE);
    });
    sdk.RewardedAdLoaded.Subscribe([this](const std::string&, const sdk::AdInfo& info) {
        _rewardedFillData.emplace(info);
        // Without this reset, an ad closed early would end with the REWARD left by the one before
        // it.
        _result = AdResult::NONE;
        _rvReqAttempt = 0;
    });
    sdk.RewardedAdLoadFailed.Subscribe([this](const std::string&, int code) {
        SendErrorEvent(AdAnalyticEvents::AD_REW_REQ, code);
        LoadRewardedAd();
    });
    sdk.RewardedAdDisplayFailed.Subscribe([this](const std::string& unit, int code) {
        _rewardedOnScreen = false;
        SendErrorEvent(AdAnalyticEvents::AD_REW_SHOW, code);
        LoadRewardedAd();
        OnRewardedVideoShowEvent.Raise(unit, _rewardedWatchedFrom, AdResult::ERROR);
    });
    // Held until the ad is hidden, whose handler raises it as the outcome; a reward has to arrive
    // before that.
    sdk.RewardedAdReceivedReward.Subscribe([this](const std::string&) { _result = AdResult::REWARD; });
    sdk.RewardedAdHidden.Subscribe([this](const std::string& unit) {
        _rewardedOnScreen = false;
        LoadRewardedAd();
        OnRewardedVideoShowEvent.Raise(unit, _rewardedWatchedFrom, _result);
    });
    // Revenue reports use the record stored when the ad loaded, not the callback's own ad info.
    sdk.InterstitialRevenuePaid.Subscribe(
        [this](const std::string& unit, const sdk::AdInfo&) { SendRevenue(_interstitialFillData, unit); });
    sdk.RewardedAdRevenuePaid.Subscribe(
        [this](const std::string& unit, const sdk::AdInfo&) { SendRevenue(_rewardedFillData, unit); });
    // Last, so that no callback of the starting SDK comes before its handler.
    InitializeMediationSDK();
}

void AdManager::InitializeMediationSDK() {
    sdk::AdMediation::Current().Initialize(_sdkKey, _units);
}

bool AdManager::IsMediationSdkInitialized() const {
    return sdk::AdMediation::Current().IsInitialized();
}

std::string AdManager::GetCountryCode() const {
    return sdk::AdMediation::Current().CountryCode();
}

void AdManager::Restart() {
    // Goes to the SDK directly, because Initialize would subscribe the handlers a second time. The
    // show gap starts anew as well.
    sdk::AdMediation::Current().Initialize(_sdkKey, _units);
    _interstitialGapTimer = Now();
}

void AdManager::SendRevenue(const std::optional<AdRequestFillData>& record, const std::string& unit) {
    // With no record yet, the report uses a default one; a negative revenue is sent as 0.
    const AdRequestFillData fill = record.value_or(AdRequestFillData());
    AnalyticManager::Instance().SendROASEvent("AppLovin", fill.networkName, fill.format, unit,
                                              std::max(fill.rawRevenue, 0.0), fill.currency, fill.valueType);
}

void AdManager::RequestLoad(int& attempt, void (*load)(const std::string&), const std::string& unit) {
    // Counted before load runs, so a load that succeeds within the call can reset the counter to 0
    // and keep it there. With failures in a row n goes 0, 1, 2 and the waits are none, 2 s, 4 s;
    // from n = 6 on each is 64 s.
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

void AdManager::ShowBanner(std::string_view adUnitId) {
    sdk::AdMediation::Current().ShowBanner(adUnitId);
}
void AdManager::HideBanner(std::string_view adUnitId) {
    sdk::AdMediation::Current().HideBanner(adUnitId);
}
void AdManager::DestroyBanner(std::string_view adUnitId) {
    sdk::AdMediation::Current().DestroyBanner(adUnitId);
}

bool AdManager::IsInInterstitialShowGap() const {
    // The bound is exclusive: with a 30 s gap and a close at 100, 129.9 is still inside and 130 is
    // not.
    return Now() - _interstitialGapTimer < RCDefaultValues::InterstitialShowGap();
}

bool AdManager::IsInterstitialReady(std::string_view adUnitId) const {
    return sdk::AdMediation::Current().IsInterstitialReady(adUnitId);
}

bool AdManager::HasRewardedVideo(std::string_view adUnitId) const {
    return sdk::AdMediation::Current().IsRewardedAdReady(adUnitId);
}

void AdManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        _backgroundTimeCounter = Now();
    } else {
        _totalBackgroundTime += Now() - _backgroundTimeCounter;
    }
}

std::pair<std::string, double> AdManager::OpportunityValue(double lastAccepted, double now) const {
    // The whole background total of the process is taken out in both forms.
    if (lastAccepted < 0) return {"first", now - _totalBackgroundTime};
    // With a last request at 40, now 100 and 30 s spent in the background, the gap is 60 - 30 =
    // 30; a first request at 100 would give 70.
    return {"gap", (now - lastAccepted) - _totalBackgroundTime};
}

void AdManager::EndDroppedRequest(std::string_view kind, std::function<void()> end) {
    TransportLayerLogger::LogWarning("AdManager: " + std::string(kind) +
                                     " request within 1 s of the last one is dropped; it ends with ERROR");
    // Delivered later, so the caller's show call has returned before its end is raised.
    sdk::SimClock::Current().Deliver({}, std::move(end));
}

void AdManager::RaiseWillStart(engine::Event<const std::string&>& event, const std::string& unit) {
    try {
        event.Raise(unit);
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception are held back; others pass to the caller.
        engine::Debug::LogException(e, "AdManager: a subscriber of the ad start threw; the show goes on");
    }
}

void AdManager::ShowInterstitialAd(std::string_view adUnitId, std::string_view placement) {
    const double now = Now();
    if (Guarded(_interstitialSpamPreventTimer, now)) {
        // When an ad of this kind is on screen, its own close or failure raises the event, so
        // nothing extra is raised here.
        if (!_interstitialOnScreen && IsInterstitialReady(adUnitId) && !IsInInterstitialShowGap())
            EndDroppedRequest("an interstitial", [this, unit = std::string(adUnitId)] {
                // The closure owns a copy of the id, as the viewed text may be gone when it runs.
                OnInterstitialShowEvent.Raise(unit, AdResult::ERROR);
            });
        return;
    }
    // Both are read once, so the status reported and the branch taken below agree.
    const bool inGap = IsInInterstitialShowGap();
    const bool ready = IsInterstitialReady(adUnitId);
    // Needs the previous request's time, so it comes before the overwrite. That time moves even
    // when no ad shows in the end.
    const auto [key, value] = OpportunityValue(_interstitialSpamPreventTimer, now);
    _interstitialSpamPreventTimer = now;
    TrackOpportunity(LayerManagers::AppTrackingManagerConfig().interstitialOppEventId, key, value,
                     inGap   ? "gapNotReached"
                     : ready ? "showed"
                             : "notFilled");
    TL_AnalyticsUtility::SendEventWithParameters(AdAnalyticEventName(AdAnalyticEvents::AD_INT_OPP),
                                                 AnalyticsParameters{{key, static_cast<float>(value)}}, true);
    if (!inGap) {
        // Sent for each accepted request outside the gap, whether or not an ad is ready.
        TL_AnalyticsUtility::SendEvent(AdAnalyticEventName(AdAnalyticEvents::AD_INT_EOPP), true);
        if (ready) {
            const std::string unit(adUnitId);
            RaiseWillStart(InterstitialWillStart, unit);
            AccountInterstitialStart(unit);
            FirebaseUserAnalytics::SendEstLTVUpdatedEvents(UserProperties::TL_estLTV_ALL_DOUBLE());
            // Set before the SDK call: if the display fails within it, the handler's false must
            // not be overwritten.
            _interstitialOnScreen = true;
            sdk::AdMediation::Current().ShowInterstitial(unit, placement);
        }
    }
    UpdateGameProgressLastLevelIndex();
}

void AdManager::ShowRewardedVideo(std::string_view adUnitId, std::string_view from,
                                  std::string_view placement) {
    const double now = Now();
    if (Guarded(_rewardedSpamPreventTimer, now)) {
        // Rewarded ads have no show gap, so only the on-screen flag and readiness decide whether a
        // dropped request is ended.
        if (!_rewardedOnScreen && HasRewardedVideo(adUnitId))
            EndDroppedRequest("a rewarded", [this, unit = std::string(adUnitId), from = std::string(from)] {
                OnRewardedVideoShowEvent.Raise(unit, from, AdResult::ERROR);
            });
        return;
    }
    const bool ready = HasRewardedVideo(adUnitId);
    const auto [key, value] = OpportunityValue(_rewardedSpamPreventTimer, now);
    _rewardedSpamPreventTimer = now;
    TrackOpportunity(LayerManagers::AppTrackingManagerConfig().rewardedOppEventId, key, value,
                     ready ? "showed" : "notFilled");
    TL_AnalyticsUtility::SendEventWithParameters(
        AdAnalyticEventName(AdAnalyticEvents::AD_REW_OPP),
        AnalyticsParameters{{key, static_cast<float>(value)}, {"from", std::string(from)}}, true);
    // If no ad is ready, no end event follows, so a caller must not wait for one.
    if (ready) {
        const std::string unit(adUnitId);
        RaiseWillStart(RewardedWillStart, unit);
        AccountRewardedStart(unit, from);
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(UserProperties::TL_estLTV_ALL_DOUBLE());
        _rewardedOnScreen = true;
        sdk::AdMediation::Current().ShowRewardedAd(unit, placement);
    }
    // Reached with or without an ad shown, but not by a dropped request.
    UpdateGameProgressLastLevelIndex();
}

}  // namespace game
