#pragma once
// The static facade through which game code uses advertisements. It always acts on the first
// configured unit of a kind. A screen that rewards a video asks HasRewardedVideo, calls ShowRewardedAd
// with its own origin string, and grants the reward when OnRewardedAdWatched arrives with that origin
// and AdResult::REWARD.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "services/facade/ad_result.h"

namespace game {

// A plain callback run on one of the ad manager's events. A function is held at most once: adding it
// again while it is held is refused and the first subscription stays.
class AdCallbackEvent {
  public:
    using Function = void (*)();
    using Subscriber =
        std::function<engine::SubscriptionToken(std::function<void()>, const engine::Object*, bool)>;
    using Unsubscriber = std::function<void(engine::SubscriptionToken)>;

    AdCallbackEvent(Subscriber subscribe, Unsubscriber unsubscribe)
        : _subscribe(std::move(subscribe)), _unsubscribe(std::move(unsubscribe)) {}

    bool Add(Function function);
    bool Remove(Function function);
    // A one-time wait: the handler detaches itself before its first call. Removable by its token.
    engine::SubscriptionToken AddOnce(std::function<void()> handler, const engine::Object* owner = nullptr);
    void Remove(engine::SubscriptionToken token) { _unsubscribe(token); }

  private:
    Subscriber _subscribe;
    Unsubscriber _unsubscribe;
    std::vector<std::pair<Function, engine::SubscriptionToken>> _held;
};

class TL_AdUtility {
  public:
    // (unit id, origin string, result), at every end of a rewarded show.
    static engine::Event<const std::string&, const std::string&, AdResult>& OnRewardedAdWatched();
    // (unit id, placement of the latest ShowInterstitialAd, result), at every end of an interstitial.
    static engine::Event<const std::string&, const std::string&, AdResult>& OnInterstitialAdWatched();
    // Just before an interstitial or a rewarded ad is shown.
    static AdCallbackEvent& InterstitialStarted();
    static AdCallbackEvent& RewardedStarted();
    // At every end of a show, closed or failed to display.
    static AdCallbackEvent& InterstitialClosed();
    static AdCallbackEvent& RewardedClosed();

    static bool HasRewardedVideo();
    // Passes the request on in any case (the ad manager applies its own guards); returns whether an ad
    // was ready at the moment of the call.
    static bool ShowRewardedAd(std::string_view from, std::string_view placement);
    // False without asking the ad manager when no interstitial unit is configured.
    static bool ShowInterstitialAd(std::string_view placement);
    static bool IsInterstitialReady();
    static bool IsInterstitialInShowGap();
    // The banner of the first banner unit (an empty unit id when none is configured); the ad manager
    // shows it itself once the SDK is ready.
    static void ShowBanner();
    static void HideBanner();

    // Relays the ad manager's show results to the two events above; run once when the layer starts.
    static void RegisterEvents();
};

}  // namespace game
