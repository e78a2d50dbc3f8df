#pragma once
// Readers of the list-valued remote values (the layer's parsers of comma-separated texts) and of the
// per-mini-game settings in "MGConfigs". Remote values are outside input: an item that cannot be read
// is reported, and a malformed "MGConfigs" changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/game_types.h"

namespace game::ABTRConfig {

class Utilities {
  public:
    // The separator of the string-list parser: `","`.
    static constexpr std::string_view STRINGSEPERATOR = "\",\"";

    // Strips every leading and trailing double quote, then splits on `","` keeping empty items.
    static std::vector<std::string> CSVToStringArray(std::string_view text);
    // Split on ","; each item read in the invariant culture with surrounding white space and a sign
    // allowed. An item that cannot be read stays 0 (false) and is logged as an exception
    // "[CSVToIntegerArray] Comma Separated Values are not in a valid format!" (the reader's own name
    // in the brackets); the other items are still read.
    static std::vector<int> CSVToIntegerArray(std::string_view text);
    static std::vector<long long> CSVToLongArray(std::string_view text);
    static std::vector<float> CSVToFloatArray(std::string_view text);
    static std::vector<bool> CSVToBoolArray(std::string_view text);
    // "[" + the elements joined by ", " + "]".
    template <class T>
    static std::string ElementsToString(const std::vector<T>& list);
};

// One setting of a mini-game, from "MGConfigs".
struct MiniGameSetting {
    MiniGameTypes type;
    std::string key;
    std::string value;
    friend bool operator==(const MiniGameSetting&, const MiniGameSetting&) = default;
};

// Reads "MGConfigs": quoted items `Type|key_value:key_value`, parts after a second "|" or "_"
// ignored. Each malformed item (no "|", a pair without "_", an unknown type name) is logged as
// `Remote Config Parse Error in "<item>"` and skipped from its fault on: its pairs before the fault are
// read, and so are the other items.
std::vector<MiniGameSetting> ReadMiniGameConfigs(std::string_view text);

template <class T>
std::string Utilities::ElementsToString(const std::vector<T>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ", ";
        if constexpr (std::is_same_v<T, std::string>) {
            out += list[i];
        } else if constexpr (std::is_same_v<T, bool>) {
            out += list[i] ? "True" : "False";
        } else {
            out += std::to_string(list[i]);
        }
    }
    return out + "]";
}

}  // namespace game::ABTRConfig
