/*
 * Turns a lifetime value into a small number by walking ascending thresholds, then stores that
 * number, raises an event and passes it on to the user properties. The thresholds come from a
 * table built from the tier tops, from an override kept in PlayerPrefs, or from a document-store
 * answer that is itself saved as the next override. Stored and received lists must both pass
 * DeSerialize and Usable before they replace the list in use. Until one of these fills it, the
 * list is empty and lookups give 0.
 */
#include "services/facade/conversion_values_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "services/analytics/user_properties.h"
#include "services/country/ip_location.h"
#include "services/facade/ios_att_conversion_manager.h"
#include "services/log/transport_layer_logger.h"
#include "services/sdk/service_stubs.h"

namespace game {

namespace {

constexpr std::size_t kThresholdCount = ConversionValuesManager::kMaxConversionValue + 1;
// The tiers' tops (US cents of lifetime value), reached in 60 even steps; the thresholds after the
// 60th stay at the top.
constexpr std::array<std::pair<int, double>, 8> kTierTops{
    {{1, 111}, {2, 132}, {3, 84}, {4, 60}, {5, 36}, {6, 24}, {7, 15}, {8, 6}}};
constexpr int kStepsToTop = 60;

// Tiers of the countries the game knows one for.
constexpr std::array<std::pair<std::string_view, int>, 1> kCountryTiers{{{"US", 1}}};

constexpr std::string_view kMappingDocument = "ConversionMapping";

struct ConversionValuesStatics {
    engine::Event<> conversionValueChanged;
};
ConversionValuesStatics& S() {
    return engine::StaticState<ConversionValuesStatics>();
}

// Index 0 holds 0, so an amount of zero or more matches at least the first entry. For tier 1 (top
// 111) a step is 1.85 cents: index 1 holds 1.85, index 30 holds 55.5, and indices 60, 61 and 62
// all hold 111.
std::vector<float> EvenSteps(double top) {
    std::vector<float> thresholds(kThresholdCount);
    for (std::size_t i = 0; i < kThresholdCount; ++i)
        thresholds[i] =
            static_cast<float>(top * std::min<double>(static_cast<double>(i), kStepsToTop) / kStepsToTop);
    return thresholds;
}

// Thresholds the mapping can walk: at most one per conversion value, ascending.
bool Usable(const std::vector<float>& thresholds) {
    // Finiteness is tested before the order because a NaN would break the ordering std::is_sorted
    // relies on. Equal neighbours pass, as the flat end of the built-in tables needs, and so does
    // an empty list.
    return thresholds.size() <= kThresholdCount &&
           std::all_of(thresholds.begin(), thresholds.end(), [](float t) { return std::isfinite(t); }) &&
           std::is_sorted(thresholds.begin(), thresholds.end());
}

}  // namespace

engine::Event<>& ConversionValuesManager::ConversionValueChanged() {
    return S().conversionValueChanged;
}

void ConversionValuesManager::SetCurrentConversionValue(std::uint8_t value) {
    _currentConversionValue = value;
    engine::PlayerPrefs::SetInt(CURRENT_CONVERSION_VALUE_KEY, value);
}

void ConversionValuesManager::OnUserLTVChanged(double userLTV) {
    // Set before the event is raised, so a handler that reads CurrentConversionValue gets the new
    // value. The event is raised even when the result is the same as before.
    SetCurrentConversionValue(FindConversionValueByRange(userLTV));
    ConversionValueChanged().Raise();
    UserProperties::SetTL_ConversionValue(_currentConversionValue);
    IOSATTConversionManager::SkAdNetworkUpdateConversionValue(_currentConversionValue);
}

std::uint8_t ConversionValuesManager::FindConversionValueByRange(double ltvInDollars) const {
    // Rounded to float like the thresholds, so a tiny double error does not put an amount just
    // below the threshold it equals.
    const float cents = static_cast<float>(ltvInDollars * 100);
    std::uint8_t value = 0;
    const std::vector<float>& thresholds = _mapping.MappingValues;
    // With tier 1's built-in table, 0.05 dollars is 5 cents: 0, 1.85 and 3.7 are not above it but
    // 5.55 is, so the result is 2. From 111 cents up the walk passes the equal last entries and
    // gives 62, never 60 or 61.
    for (std::size_t i = 0; i < thresholds.size() && i < kThresholdCount; ++i) {
        // The negated form also stops on a NaN amount, which then gives 0; thresholds[i] > cents
        // would let it run to the end.
        if (!(thresholds[i] <= cents)) break;
        value = static_cast<std::uint8_t>(i);
    }
    return value;
}

std::string ConversionValuesManager::Serialize(const std::vector<float>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += kSeparator;
        text += engine::invariant::ToString(values[i]);
    }
    return text;
}

std::optional<std::vector<float>> ConversionValuesManager::DeSerialize(std::string_view text) {
    std::vector<float> values;
    if (text.empty()) return values;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(kSeparator, start);
        // After the last separator end is npos, and substr cuts the oversized length down to the
        // rest of the text, so the last part is read like the others.
        const std::optional<float> value = engine::invariant::ParseFloat(text.substr(start, end - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (end == std::string_view::npos) return values;
        start = end + 1;
    }
}

const std::map<int, std::vector<float>>& ConversionValuesManager::EmbeddedTierConversionMappings() {
    static const std::map<int, std::vector<float>> tiers = [] {
        std::map<int, std::vector<float>> built;
        for (const auto& [tier, top] : kTierTops) built[tier] = EvenSteps(top);
        return built;
    }();
    return tiers;
}

std::optional<int> ConversionValuesManager::CountryToTiers(std::string_view countryCode) {
    for (const auto& [code, tier] : kCountryTiers)
        if (code == countryCode) return tier;
    return std::nullopt;
}

std::string ConversionValuesManager::OverrideKey(int tier) {
    std::string key(OVERWRITTEN_TIER_CONVERSIONS_KEY);
    const std::string_view slot = "{0}";
    // Tier 1 gives "__OVERWRITTEN_TIER1_CONVERSIONS__". The key constant must keep its {0}:
    // without it find gives npos and replace throws.
    key.replace(key.find(slot), slot.size(), std::to_string(tier));
    return key;
}

void ConversionValuesManager::FetchConversionMapping(std::string_view countryCode) {
    const std::optional<int> tier = CountryToTiers(countryCode);
    if (!tier) {
        TransportLayerLogger::LogError("ConversionValuesManager - no tier for the country \"" +
                                       std::string(countryCode) + "\"; the thresholds stay as they are");
        return;
    }
    // Copied, so the shared table stays intact. The call to at throws for an absent tier, so each
    // tier in kCountryTiers needs an entry in kTierTops.
    _mapping.MappingValues = EmbeddedTierConversionMappings().at(*tier);
    const std::string key = OverrideKey(*tier);
    if (engine::PlayerPrefs::HasKey(key)) {
        const std::string stored = engine::PlayerPrefs::GetString(key);
        std::optional<std::vector<float>> thresholds = DeSerialize(stored);
        if (thresholds && Usable(*thresholds))
            _mapping.MappingValues = std::move(*thresholds);
        else
            TransportLayerLogger::LogError("ConversionValuesManager - stored thresholds \"" + stored +
                                           "\" under " + key + " are unusable; the built-in ones serve");
    }
    FirestoreManager::GetDocumentFromFireStore(
        kMappingDocument, kMappingDocument, kMappingDocument,
        [this](const std::optional<sdk::DocumentStore::Fields>& document) { OnValuesReceived(document); },
        true);
}

void ConversionValuesManager::OnValuesReceived(const std::optional<sdk::DocumentStore::Fields>& document) {
    if (!document) {
        TransportLayerLogger::LogError("ConversionMapping Fetching is failed!");
        return;
    }
    const std::string& country = IPLocation::Data().Country;
    const std::optional<int> tier = CountryToTiers(country);
    if (!tier) {
        TransportLayerLogger::LogError("ConversionValuesManager - no tier for the country \"" + country +
                                       "\"; the received thresholds are not used");
        return;
    }
    auto entry = document->find(std::to_string(*tier));
    if (entry == document->end()) {
        TransportLayerLogger::LogError("ConversionValuesManager - the received mapping has no tier " +
                                       std::to_string(*tier));
        return;
    }
    std::optional<std::vector<float>> thresholds = DeSerialize(entry->second);
    if (!thresholds || !Usable(*thresholds)) {
        TransportLayerLogger::LogError("ConversionValuesManager - the received thresholds \"" +
                                       entry->second +
                                       "\" are not ascending numbers (at most 63); unchanged");
        return;
    }
    _mapping.MappingValues = std::move(*thresholds);
    // Serialised from _mapping because thresholds has just been moved from. The next
    // FetchConversionMapping for this tier reads this text back as the override.
    engine::PlayerPrefs::SetString(OverrideKey(*tier), Serialize(_mapping.MappingValues));
}

}  // namespace game
