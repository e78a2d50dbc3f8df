#pragma once
// Maps the player's lifetime value to a conversion value from 0 to 62 through thresholds per country
// tier. The service root creates it and calls its two entry points, which do nothing in this build, so
// the value stays 0 and every ad-start attribution report carries "conValue" 0. The mapping by lifetime
// value, the stored threshold overrides and the document-store read of new thresholds stand ready.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "sdk/app_backend.h"

namespace game {

struct ConversionValueMapping {
    std::vector<float> MappingValues;  // ascending thresholds, in US cents of lifetime value
};

class ConversionValuesManager {
  public:
    static constexpr std::string_view CURRENT_CONVERSION_VALUE_KEY = "__CURRENT_CONVERSION_VALUE_KEY__";
    // Formatted with the tier.
    static constexpr std::string_view OVERWRITTEN_TIER_CONVERSIONS_KEY =
        "__OVERWRITTEN_TIER{0}_CONVERSIONS__";
    static constexpr std::uint8_t kMaxConversionValue = 62;
    static constexpr char kSeparator = ',';

    // Raised whenever the lifetime value has been mapped again.
    static engine::Event<>& ConversionValueChanged();

    // 0 at start; not loaded from the store.
    std::uint8_t CurrentConversionValue() const { return _currentConversionValue; }
    // Stores the value, also under CURRENT_CONVERSION_VALUE_KEY.
    void SetCurrentConversionValue(std::uint8_t value);

    // Called at the layer's start and when the advertising identifier arrives; nothing to do in this
    // build.
    void Initialize() {}
    void UpdateUserTrackingStatus() {}

    // Maps a new lifetime value (dollars) and reports it as the user's conversion value.
    void OnUserLTVChanged(double userLTV);
    // The thresholds of the country's tier: the stored override, else the built-in table; then asks the
    // document store for new ones, whose answer comes back to this manager (which outlives it: the root
    // holds it for the run). An unknown country is logged and keeps the thresholds in use.
    void FetchConversionMapping(std::string_view countryCode);
    // New thresholds from the document store, under the looked-up country's tier number ("1" to "8"):
    // used and stored as the tier's override. A missing answer, or thresholds that are not ascending
    // numbers (at most 63), are logged and change nothing.
    void OnValuesReceived(const std::optional<sdk::DocumentStore::Fields>& document);
    // The index of the last threshold not above `ltvInDollars` × 100; 0 below the first or without
    // thresholds.
    std::uint8_t FindConversionValueByRange(double ltvInDollars) const;
    const ConversionValueMapping& Mapping() const { return _mapping; }

    // Invariant-culture numbers joined by kSeparator, and back; none when a part is not a number.
    static std::string Serialize(const std::vector<float>& values);
    static std::optional<std::vector<float>> DeSerialize(std::string_view text);

    // The built-in thresholds of tiers 1 to 8: 63 each, from 0 in even steps to the tier's top.
    static const std::map<int, std::vector<float>>& EmbeddedTierConversionMappings();
    // The tier (1 to 8) of a two-letter country code; none for a country without one.
    static std::optional<int> CountryToTiers(std::string_view countryCode);

  private:
    static std::string OverrideKey(int tier);

    std::uint8_t _currentConversionValue = 0;
    ConversionValueMapping _mapping;
};

}  // namespace game
