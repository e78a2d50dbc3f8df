#pragma once
// Per ad format, the revenue to assume for one impression of an ad network that does not disclose its
// revenue; the ad manager adds it to the lifetime value of every undisclosed ad. The values can be read
// from the app backend's document store, but nothing starts that read, so they keep -1, which the
// lifetime-value increases ignore.
#include <optional>
#include <string_view>

#include "sdk/app_backend.h"
#include "services/utils/reflection_utilities.h"

namespace game {

class AdvancedBiddingECMPs {
  public:
    // The assumed revenue per impression in US dollars, by network; -1 when not known.
    struct ECPMonetisationValuesByNetworkData {
        float Facebook = -1;

        static services::TypeInfo<ECPMonetisationValuesByNetworkData> Reflect();
    };
    using Values = ECPMonetisationValuesByNetworkData;

    static const Values& InterstitialECPMonetisationValues();
    static const Values& RewardedECPMonetisationValues();
    static const Values& BannerECPMonetisationValues();
    static void SetInterstitalECPMs(const Values& values);
    static void SetRewardedECPMs(const Values& values);
    static void SetBannerECPMs(const Values& values);

    // Reads the three formats' values of this country and these units from the document store
    // ("InterstitialECPMs", "RewardedECPMs", "BannerECPMs"); each answer goes to SetValuesFor.
    static void FetchECPMs(std::string_view countryCode, std::string_view intAdUId, std::string_view rvAdUId,
                           std::string_view bannerAdUId);
    // Takes every field of `values` that the answer names: its text is an eCPM (per thousand
    // impressions), stored per impression. A missing answer, or one without a field, is logged.
    static void SetValuesFor(Values& values, const std::optional<sdk::DocumentStore::Fields>& result);
};

}  // namespace game
