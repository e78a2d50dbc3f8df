// What the ad manager does when an ad is about to be shown: the show counted, the ad's estimated value
// added to the lifetime value, and the start reported to analytics and to attribution from the ad's
// fill record; and when a banner pays, its value and revenue.
#include <exception>
#include <string>

#include "engine/core/application.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/firebase_user_analytics.h"
#include "services/analytics/user_properties.h"
#include "services/facade/ad_analytic_events.h"
#include "services/facade/ad_manager.h"
#include "services/facade/advanced_bidding_ecpms.h"
#include "services/facade/ios_att_conversion_manager.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_analytics_utility.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {

// The lifetime-value operations of one ad format.
struct FormatValue {
    void (*increaseUndisclosed)(int);
    void (*increaseEstLTV)(double);
    // A function rather than a value, because the tables below are compile-time constants while
    // the assumed revenue can change at run time; it is read anew for each ad.
    const AdvancedBiddingECMPs::Values& (*ecpm)();
};
constexpr FormatValue kInterstitialValue{UserProperties::Increase_TL_undisclosed_INT,
                                         UserProperties::Increase_TL_estLTV_INT,
                                         AdvancedBiddingECMPs::InterstitialECPMonetisationValues};
constexpr FormatValue kBannerValue{UserProperties::Increase_TL_undisclosed_Banner,
                                   UserProperties::Increase_TL_estLTV_Banner,
                                   AdvancedBiddingECMPs::BannerECPMonetisationValues};
constexpr FormatValue kRewardedValue{UserProperties::Increase_TL_undisclosed_RV,
                                     UserProperties::Increase_TL_estLTV_RV,
                                     AdvancedBiddingECMPs::RewardedECPMonetisationValues};

// An undisclosed ad is worth the format's assumed eCPM (-1 until one was read, which the increase
// ignores); any other ad its estimated value when it has one. A failure is logged and the start goes on.
void AddEstimatedValue(const AdRequestFillData& fill, const FormatValue& format) {
    try {
        // Tested first because an undisclosed ad has a raw revenue of -1, so its estimated value
        // can't be above zero and the second branch would skip it. One ad takes one branch at
        // most, so its value is never added twice.
        if (fill.undisclosed() == 1) {
            format.increaseUndisclosed(1);
            // Already a revenue per impression, since SetValuesFor divided the eCPM by 1000. An
            // authored 2.5 arrives here as 0.0025, so it must not be divided again.
            format.increaseEstLTV(format.ecpm().Facebook);
        } else if (fill.estValue() > 0) {
            // An estimate of 0 or the unknown mark -1 does not get here. An "exact" ad of 0.02
            // adds 0.02; an "estimated" one yields -1 by default and adds nothing.
            format.increaseEstLTV(fill.estValue());
        }
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(e.what());
    }
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Reports one start from its fill record to analytics and attribution.
void ReportStart(const char* eventName, const std::string& token, const std::string& unit,
                 std::string_view from, const AdRequestFillData& fill, int showOrder) {
    // Both senders catch standard exceptions inside themselves, so a failure while this event is
    // built or sent does not keep the attribution event below from going out.
    AdManager::SendAdStartAnalyticEvent(eventName, from, fill.responseTime, fill.waterfallName,
                                        fill.waterfallTestName, fill.networkName, fill.networkPlacement,
                                        fill.valueType, fill.estValue(), fill.undisclosed(), fill.formatIssue,
                                        showOrder);
    // Attribution gets the precision as its number and the revenue in units of 1/100000 dollar,
    // where the analytics event above carries the precision text. The SDK record goes along
    // because the ad revenue is tracked from it and not from these numbers.
    AdManager::SendAppTrackingAnalyticEvent(
        token, unit, fill.networkPlacement, fill.responseTime, fill.waterfallName, fill.waterfallTestName,
        fill.networkResponseTime, fill.precision(), fill.revenue(),
        LayerManagers::ConversionValuesManager().CurrentConversionValue(), fill.estValue(),
        fill.undisclosed(), fill.formatIssue, showOrder, fill.AdInfo);
}

}  // namespace

// Counts the show, adds its value, numbers it and then reports it. The value comes before the
// report because the attribution event reads the lifetime value while it is built, which is then
// after this ad's increase.
void AdManager::AccountInterstitialStart(const std::string& unit) {
    UserProperties::Increase_TL_count_INT(1);
    // A ready interstitial has loaded, so its record is there; the defaults stand in all the same.
    const AdRequestFillData fill = _interstitialFillData.value_or(AdRequestFillData());
    AddEstimatedValue(fill, kInterstitialValue);
    // Incremented before use, so the first interstitial is reported with order 1, provided the
    // counter starts at 0. Rewarded shows have their own counter, so the two sequences do not mix.
    const int showOrder = ++_sessionStartedIntCount;
    // The empty `from` makes SendAdStartAnalyticEvent leave that parameter out.
    ReportStart(AdAnalyticEventName(AdAnalyticEvents::AD_INT_START),
                LayerManagers::AppTrackingManagerConfig().interstitialEventId, unit, {}, fill, showOrder);
}

// Follows the same order as AccountInterstitialStart, with the rewarded counters and token, and
// also keeps where the show was started from.
void AdManager::AccountRewardedStart(const std::string& unit, std::string_view from) {
    UserProperties::Increase_TL_count_RV(1);
    _rewardedWatchedFrom = from;
    // Unlike the interstitial path, this stores the default record in the member itself, so the
    // member holds a record from here on. A default record has no SDK info, so TrackRevenue
    // reports the missing info instead of a revenue.
    if (!_rewardedFillData) _rewardedFillData.emplace();
    // A copy, so the start is reported from one consistent record even if the member is replaced
    // while the calls below run.
    const AdRequestFillData fill = *_rewardedFillData;
    AddEstimatedValue(fill, kRewardedValue);
    const int showOrder = ++_sessionStartedRVCount;
    ReportStart(AdAnalyticEventName(AdAnalyticEvents::AD_REW_START),
                LayerManagers::AppTrackingManagerConfig().rewardedEventId, unit, from, fill, showOrder);
}

// Handles a banner when it pays rather than when it starts: there is no show counter here and no
// start event, and the revenue is tracked directly.
void AdManager::OnBannerRevenuePaid(const std::string& unit, const sdk::AdInfo& info) {
    // Replaces the record of the previous payment. The reference points into the optional, so it
    // holds only until the member is next emplaced or reset; nothing called before its last use
    // may do that.
    const AdRequestFillData& fill = _bannerFillData.emplace(info);
    AnalyticManager::Instance().SendEvent(
        AdEventName(AdAnalyticEvents::AD_BANNER_REQ, AdRequestStatus::FILLED),
        AnalyticsParameters{{"LineItemName", "na"},
                            {"LineItemKey", "na"},
                            {"NetworkName", fill.networkName},
                            {"ValueType", fill.valueType},
                            {"EstValue", fill.estValue()},
                            {"Undisclosed", fill.undisclosed()},
                            {"FormatIssue", fill.formatIssue}});
    // Must come before the update below, which sends the total read at that moment; swapped, the
    // total would lack this banner's value.
    AddEstimatedValue(fill, kBannerValue);
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(UserProperties::TL_estLTV_ALL_DOUBLE());
    // Passes the SDK's own record, so the revenue is checked again there and the network keeps its
    // original spelling instead of the lowercased one.
    LayerManagers::AppTrackingManager().TrackRevenue(info);
    SendRevenue(_bannerFillData, unit);
}

void AdManager::SendAdStartAnalyticEvent(std::string_view eventName, std::string_view from,
                                         float responseTime, std::string_view waterfallName,
                                         std::string_view wfTestName, std::string_view networkName,
                                         std::string_view networkPlacement, std::string_view valueType,
                                         double estValue, int undisclosed, int formatIssue, int showCount) {
    try {
        // The texts come in as views and are copied into strings here, so the parameters don't
        // depend on the caller's storage.
        AnalyticsParameters parameters{{"responseTime", responseTime},
                                       {"NetworkName", std::string(networkName)},
                                       {"NetworkPlacement", std::string(networkPlacement)},
                                       {"ValueType", std::string(valueType)},
                                       {"EstValue", estValue},
                                       {"Undisclosed", undisclosed},
                                       {"FormatIssue", formatIssue},
                                       {"ShowOrder", showCount},
                                       {"WfName", std::string(waterfallName)},
                                       {"WfTestName", std::string(wfTestName)}};
        // Set only when there is a source: a rewarded show started from "shop" carries from =
        // "shop", while an interstitial has no such key at all, not an empty one.
        if (!from.empty()) parameters.Set("from", std::string(from));
        TL_AnalyticsUtility::SendEventWithParameters(std::string(eventName) + "_AppLovin",
                                                     std::move(parameters), true);
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(std::string("AdManager Send Analytic exception\n|-") + e.what() +
                                       "\n |-AdManager::SendAdStartAnalyticEvent");
    }
}

void AdManager::SendAppTrackingAnalyticEvent(std::string_view eventName, std::string_view adUnitId,
                                             std::string_view networkPlacement, float responseTime,
                                             std::string_view waterfallName, std::string_view wfTestName,
                                             float networkResponseTime, int precisionType, int revenue,
                                             int conversionValue, double estValue, int undisclosed,
                                             int formatIssue, int showCount,
                                             const std::optional<sdk::AdInfo>& adInfo) {
    try {
        namespace inv = engine::invariant;
        // Despite its name, `eventName` is the attribution token from the configuration; the
        // readable event name goes only to analytics.
        AppTrackingEvent event{std::string(eventName)};
        event.addCallbackParameter("med", "applovin");
        event.addCallbackParameter("adUnit", std::string(adUnitId));
        event.addCallbackParameter("item", "na");
        event.addCallbackParameter("netPlace", std::string(networkPlacement));
        event.addCallbackParameter("WfName", std::string(waterfallName));
        event.addCallbackParameter("WfTestName", std::string(wfTestName));
        event.addCallbackParameter("respT", inv::Fixed(responseTime, 2));
        event.addCallbackParameter("netRespT", inv::Fixed(networkResponseTime, 2));
        event.addCallbackParameter("precType", std::to_string(precisionType));
        // An integer text in 1/100000 dollar: 0.0125 dollars are sent as "1250". "EstValue" below
        // stays in dollars, so the two can't be compared directly.
        event.addCallbackParameter("rev", std::to_string(revenue));
        event.addCallbackParameter("conValue", std::to_string(conversionValue));
        event.addCallbackParameter("EstValue", engine::invariant::DefaultText(estValue));
        event.addCallbackParameter("Undisclosed", std::to_string(undisclosed));
        event.addCallbackParameter("FormatIssue", std::to_string(formatIssue));
        event.addCallbackParameter("ShowOrder", std::to_string(showCount));
        event.addCallbackParameter("InFirstDay", TrueFalse(IOSATTConversionManager::IsInFirstDay()));
        event.addCallbackParameter("UserLTV", UserProperties::TL_estLTV_ALL());
        AppTrackingManager& attribution = LayerManagers::AppTrackingManager();
        // With `true`, TrackEvent puts the game progress pairs ahead of the callback parameters
        // added above.
        attribution.TrackEvent(event, true);
        // Sent after the event and inside the same try, so an exception from TrackEvent also skips
        // the revenue. An empty `adInfo` is handled there.
        attribution.TrackRevenue(adInfo);
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(std::string("AdManager Send App Tracking Analytic Exception \n|-") +
                                       e.what() + "\n |-AdManager::SendAppTrackingAnalyticEvent");
    }
}

}  // namespace game
