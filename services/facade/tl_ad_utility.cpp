/*
 * Turns game requests for ads into ad manager calls on the first configured unit, and turns the ad
 * manager's events into simpler ones for the game. Show requests note whether an ad is ready,
 * count it towards the ad goals if so, and then pass the request on. Results come back through the
 * handlers that RegisterEvents installs, so the two watched events stay silent until it has run.
 * The started and closed callbacks do not depend on it, because they subscribe to the ad manager
 * directly. The latest interstitial placement is shared between the show call and the result
 * handler.
 */
#include "services/facade/tl_ad_utility.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_app_tracking_analytic_utility.h"

namespace game {

namespace {

using WatchedEvent = engine::Event<const std::string&, const std::string&, AdResult>;

// Wraps a callback so it runs on an ad manager event of any signature, ignoring its arguments.
template <class... Args>
AdCallbackEvent CallbackOn(engine::Event<Args...>& source) {
    // The source is captured by reference, so it must outlive the returned object. The wrapper
    // names the source's argument types only to match its signature.
    return AdCallbackEvent(
        [&source](std::function<void()> callback, const engine::Object* owner, bool once) {
            auto wrapper = [callback = std::move(callback)](Args...) { callback(); };
            return once ? source.SubscribeOnce(std::move(wrapper), owner)
                        : source.Subscribe(std::move(wrapper), owner);
        },
        [&source](engine::SubscriptionToken token) { source.Unsubscribe(token); });
}

// Building this state already asks LayerManagers for the ad manager, because the four callback
// events are bound to its events here; the ad manager must be available before S() is first
// called.
struct TL_AdUtilityStatics {
    WatchedEvent onRewardedAdWatched;
    WatchedEvent onInterstitialAdWatched;
    std::optional<std::string> interstitialPlacement;  // none until the first ShowInterstitialAd
    bool eventsRegistered = false;
    AdCallbackEvent interstitialStarted = CallbackOn(LayerManagers::AdManager().InterstitialWillStart);
    AdCallbackEvent rewardedStarted = CallbackOn(LayerManagers::AdManager().RewardedWillStart);
    AdCallbackEvent interstitialClosed = CallbackOn(LayerManagers::AdManager().OnInterstitialShowEvent);
    AdCallbackEvent rewardedClosed = CallbackOn(LayerManagers::AdManager().OnRewardedVideoShowEvent);
};
TL_AdUtilityStatics& S() {
    return engine::StaticState<TL_AdUtilityStatics>();
}

// Null for an empty list. Otherwise the pointer leads into the list itself, so it must not be kept
// beyond a change to that list.
const std::string* FirstUnit(const std::vector<AdManagerConfig::AdInfo>& units) {
    return units.empty() ? nullptr : &units.front().id;
}
const std::string* FirstInterstitialUnit() {
    return FirstUnit(LayerManagers::AdManagerConfig().InterstitialAdUnits);
}
const std::string* FirstRewardedUnit() {
    return FirstUnit(LayerManagers::AdManagerConfig().RewardedAdUnits);
}

}  // namespace

bool AdCallbackEvent::Add(Function function) {
    if (!function) return false;
    // Function pointers can be compared for equality, which two std::function objects cannot; the
    // duplicate check and Remove(Function) rest on that.
    auto held = std::find_if(_held.begin(), _held.end(), [&](const auto& h) { return h.first == function; });
    if (held != _held.end()) {
        engine::Debug::LogWarning(
            "TL_AdUtility: this callback is already subscribed; the second subscription is refused");
        return false;
    }
    _held.emplace_back(function, _subscribe(function, nullptr, false));
    return true;
}

bool AdCallbackEvent::Remove(Function function) {
    auto held = std::find_if(_held.begin(), _held.end(), [&](const auto& h) { return h.first == function; });
    if (held == _held.end()) return false;
    // The token kept by Add is what identifies the subscription to the source. Erasing the entry
    // afterwards lets the same function be added again.
    _unsubscribe(held->second);
    _held.erase(held);
    return true;
}

// Not recorded in _held, so the same handler may wait several times and only the returned token
// can cancel it.
engine::SubscriptionToken AdCallbackEvent::AddOnce(std::function<void()> handler,
                                                   const engine::Object* owner) {
    return _subscribe(std::move(handler), owner, true);
}

WatchedEvent& TL_AdUtility::OnRewardedAdWatched() {
    return S().onRewardedAdWatched;
}
WatchedEvent& TL_AdUtility::OnInterstitialAdWatched() {
    return S().onInterstitialAdWatched;
}
AdCallbackEvent& TL_AdUtility::InterstitialStarted() {
    return S().interstitialStarted;
}
AdCallbackEvent& TL_AdUtility::RewardedStarted() {
    return S().rewardedStarted;
}
AdCallbackEvent& TL_AdUtility::InterstitialClosed() {
    return S().interstitialClosed;
}
AdCallbackEvent& TL_AdUtility::RewardedClosed() {
    return S().rewardedClosed;
}

void TL_AdUtility::RegisterEvents() {
    TL_AdUtilityStatics& s = S();
    if (s.eventsRegistered) return;
    // A second call would subscribe the relays again and deliver each result twice, which the flag
    // prevents.
    s.eventsRegistered = true;
    IAdManager& ads = LayerManagers::AdManager();
    ads.OnRewardedVideoShowEvent.Subscribe(
        [](const std::string& unit, const std::string& from, AdResult result) {
            if (S().onRewardedAdWatched.HasSubscribers()) S().onRewardedAdWatched.Raise(unit, from, result);
        });
    ads.OnInterstitialShowEvent.Subscribe([](const std::string& unit, AdResult result) {
        // The ad manager's interstitial result carries no placement, so the one stored by
        // ShowInterstitialAd is filled in, or an empty string if there has been none.
        TL_AdUtilityStatics& statics = S();
        if (statics.onInterstitialAdWatched.HasSubscribers())
            statics.onInterstitialAdWatched.Raise(unit, statics.interstitialPlacement.value_or(""), result);
    });
}

bool TL_AdUtility::HasRewardedVideo() {
    const std::string* unit = FirstRewardedUnit();
    return unit && LayerManagers::AdManager().HasRewardedVideo(*unit);
}

bool TL_AdUtility::ShowRewardedAd(std::string_view from, std::string_view placement) {
    // Without a rewarded unit the request still reaches the ad manager, which reports it "notFilled".
    const std::string* first = FirstRewardedUnit();
    const std::string unit = first ? *first : std::string();
    IAdManager& ads = LayerManagers::AdManager();
    // Readiness is read before the show request, since showing can change it. The same answer
    // decides the goal count and the return value, so an ad counts when requested while ready, not
    // when watched to the end.
    const bool ready = ads.HasRewardedVideo(unit);
    if (ready) TL_AppTrackingAnalyticUtility::SetRewardedAdCount();
    ads.ShowRewardedVideo(unit, from, placement);
    return ready;
}

bool TL_AdUtility::ShowInterstitialAd(std::string_view placement) {
    const std::string* unit = FirstInterstitialUnit();
    // Leaves early without touching the stored placement or the goal counts.
    if (!unit) return false;
    IAdManager& ads = LayerManagers::AdManager();
    const bool ready = ads.IsInterstitialReady(*unit);
    if (ready) TL_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    // Stored before the show call, so that a result raised during that call already carries this
    // placement. It is stored even when no ad is ready, because the request is still passed on.
    S().interstitialPlacement = std::string(placement);
    ads.ShowInterstitialAd(*unit, placement);
    return ready;
}

bool TL_AdUtility::IsInterstitialReady() {
    const std::string* unit = FirstInterstitialUnit();
    return unit && LayerManagers::AdManager().IsInterstitialReady(*unit);
}

void TL_AdUtility::ShowBanner() {
    const std::string* unit = FirstUnit(LayerManagers::AdManagerConfig().BannerAdUnits);
    LayerManagers::AdManager().ShowBanner(unit ? *unit : std::string());
}

void TL_AdUtility::HideBanner() {
    const std::string* unit = FirstUnit(LayerManagers::AdManagerConfig().BannerAdUnits);
    LayerManagers::AdManager().HideBanner(unit ? *unit : std::string());
}

bool TL_AdUtility::IsInterstitialInShowGap() {
    return LayerManagers::AdManager().IsInInterstitialShowGap();
}

}  // namespace game
