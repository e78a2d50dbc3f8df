/*
 * Keeps one record of assumed revenues per ad format and fills it from document store answers.
 * FetchECPMs sends one request per format; each answer reaches SetValuesFor, which matches the
 * reflected fields by name and converts them. The getters return references into the shared state
 * S(), so a reader sees an answer as soon as it is written.
 */
#include "services/facade/advanced_bidding_ecpms.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "services/log/transport_layer_logger.h"
#include "services/sdk/service_stubs.h"

namespace game {

namespace {

constexpr double kImpressionsPerEcpm = 1000;

struct AdvancedBiddingECMPsStatics {
    AdvancedBiddingECMPs::Values interstitial;
    AdvancedBiddingECMPs::Values rewarded;
    AdvancedBiddingECMPs::Values banner;
};
AdvancedBiddingECMPsStatics& S() {
    return engine::StaticState<AdvancedBiddingECMPsStatics>();
}

// The callback keeps a reference to `values` and may run after this returns, so pass only a record
// that outlives the request, never a local one.
void Fetch(std::string_view countryCode, std::string_view unit, std::string_view identifier,
           AdvancedBiddingECMPs::Values& values) {
    FirestoreManager::GetDocumentFromFireStore(
        countryCode, unit, identifier,
        [&values](const std::optional<sdk::DocumentStore::Fields>& result) {
            AdvancedBiddingECMPs::SetValuesFor(values, result);
        },
        true);
}

}  // namespace

services::TypeInfo<AdvancedBiddingECMPs::Values> AdvancedBiddingECMPs::Values::Reflect() {
    // The text is both the name looked up in the document and the name used in the logs. A network
    // added to the struct is read only once it is listed here too.
    return {"ECPMonetisationValuesByNetworkData", {{"Facebook", &Values::Facebook}}, {}};
}

const AdvancedBiddingECMPs::Values& AdvancedBiddingECMPs::InterstitialECPMonetisationValues() {
    return S().interstitial;
}
const AdvancedBiddingECMPs::Values& AdvancedBiddingECMPs::RewardedECPMonetisationValues() {
    return S().rewarded;
}
const AdvancedBiddingECMPs::Values& AdvancedBiddingECMPs::BannerECPMonetisationValues() {
    return S().banner;
}
void AdvancedBiddingECMPs::SetInterstitalECPMs(const Values& values) {
    // Overwrites the record in place, so references handed out earlier show the new values.
    S().interstitial = values;
}
void AdvancedBiddingECMPs::SetRewardedECPMs(const Values& values) {
    S().rewarded = values;
}
void AdvancedBiddingECMPs::SetBannerECPMs(const Values& values) {
    S().banner = values;
}

void AdvancedBiddingECMPs::FetchECPMs(std::string_view countryCode, std::string_view intAdUId,
                                      std::string_view rvAdUId, std::string_view bannerAdUId) {
    // The records live with the runtime, so an answer that comes later still lands in them.
    AdvancedBiddingECMPsStatics& s = S();
    Fetch(countryCode, intAdUId, "InterstitialECPMs", s.interstitial);
    Fetch(countryCode, rvAdUId, "RewardedECPMs", s.rewarded);
    Fetch(countryCode, bannerAdUId, "BannerECPMs", s.banner);
}

void AdvancedBiddingECMPs::SetValuesFor(Values& values,
                                        const std::optional<sdk::DocumentStore::Fields>& result) {
    // A failed fetch returns before any write, so the earlier values stay.
    if (!result) {
        TransportLayerLogger::LogError("ECPM Fetching is failed!");
        return;
    }
    for (const services::FieldInfo<Values>& field : services::ReflectionUtilities::GetFields(values)) {
        auto found = result->find(field.Name());
        if (found == result->end()) {
            TransportLayerLogger::LogError("Field named \"" + field.Name() +
                                           "\" could not be found in Firestore!");
            // Skips this field alone; it keeps its value and the others are still read.
            continue;
        }
        const std::optional<float> ecpm = engine::invariant::ParseFloat(found->second);
        if (!ecpm)
            TransportLayerLogger::LogError("ECPM of " + field.Name() + " \"" + found->second +
                                           "\" is not a number; taken as 0");
        // The text "12.5" is stored as 0.0125. Unreadable text stores 0, which replaces the
        // earlier value, unlike a missing field.
        field.SetValue(values, static_cast<double>(ecpm.value_or(0)) / kImpressionsPerEcpm);
    }
}

}  // namespace game
