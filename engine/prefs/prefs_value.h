#pragma once
// One stored preference as the store keeps it in memory: a typed value, or the raw row of a value
// that could not be decoded (kept so it is reported on read and never overwritten unasked).
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct DamagedPref {
    std::string type;
    std::string text;
    std::string reason;
    bool reported = false;  // its error line was logged (once per run)
};

using PrefValue = std::variant<int, float, std::string, DamagedPref>;

// The type tag stored next to each value, and the value as invariant text.
std::string_view PrefTypeTag(const PrefValue& value);
std::string PrefValueText(const PrefValue& value);
// Decodes a stored (type, text) row; a row that does not decode comes back as DamagedPref. A whole
// number beyond the range of an int is clamped to the nearest end, with what was done in `adjusted`.
PrefValue DecodePref(std::string_view type, std::string_view text, std::string* adjusted = nullptr);

}  // namespace engine
