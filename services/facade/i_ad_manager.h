#pragma once
// What callers of the telemetry layer may ask of the ad manager: the service root holds it by this
// interface, and the ad facade forwards every request through it.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "services/facade/ad_result.h"

namespace game {

class IAdManager {
  public:
    virtual ~IAdManager() = default;

    // Never raised.
    engine::Event<> Restarted;
    // (unit id) just before an ad of that kind is shown.
    engine::Event<const std::string&> InterstitialWillStart;
    engine::Event<const std::string&> RewardedWillStart;
    virtual bool IsInInterstitialShowGap() const = 0;
    // The SDK reported ready.
    engine::Event<> SdkInitialized;
    virtual void InitializeMediationSDK() = 0;
    virtual bool IsMediationSdkInitialized() const = 0;
    virtual void Initialize() = 0;
    // The country code of the SDK's configuration; empty while the SDK has given none.
    virtual std::string GetCountryCode() const = 0;
    // Starts the SDK again with every configured unit and restarts the interstitial show gap.
    virtual void Restart() = 0;
    // (unit id, always 0) whenever a banner loads.
    engine::Event<const std::string&, float> OnBannerLoadedEvent;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;
    // (unit id, CLOSE or ERROR) at every end of an interstitial show.
    engine::Event<const std::string&, AdResult> OnInterstitialShowEvent;
    virtual void ShowInterstitialAd(std::string_view adUnitId, std::string_view placement) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    // (unit id, origin string, REWARD, NONE or ERROR) at every end of a rewarded show.
    engine::Event<const std::string&, const std::string&, AdResult> OnRewardedVideoShowEvent;
    virtual void ShowRewardedVideo(std::string_view adUnitId, std::string_view from,
                                   std::string_view placement) = 0;
    virtual bool HasRewardedVideo(std::string_view adUnitId) const = 0;
};

}  // namespace game
