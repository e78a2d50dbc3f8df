/*
 * Converts preference values between memory and the (type, text) rows of the store. DecodePref
 * tries the parser that the tag names and falls back to a clamped int or a DamagedPref.
 * PrefTypeTag and PrefValueText go the other way, and give back a damaged row's own tag and text
 * unchanged.
 */
#include "engine/prefs/prefs_value.h"

#include <limits>
#include <optional>

#include "engine/core/application.h"

namespace engine {

namespace {
constexpr std::string_view kInt = "int", kFloat = "float", kString = "string";

DamagedPref Damaged(std::string_view type, std::string_view text, std::string reason) {
    return {std::string(type), std::string(text), std::move(reason)};
}

// A whole number too large for an int, read as the end of the range it lies beyond.
std::optional<int> ClampedWholeNumber(std::string_view text) {
    // Looks only at the form, not the size, so call it only after ParseInt has refused the text:
    // "7" would also give the maximum. "-99999999999" gives the minimum, while "-", "" and "1.5"
    // give nothing.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}
}  // namespace

std::string_view PrefTypeTag(const PrefValue& value) {
    // The cases follow the order of alternatives in PrefValue; reordering the variant means
    // changing both switches. For a damaged value the returned view points into `value`, which
    // must outlive it.
    switch (value.index()) {
        case 0:
            return kInt;
        case 1:
            return kFloat;
        case 2:
            return kString;
        default:
            return std::get<DamagedPref>(value).type;
    }
}

std::string PrefValueText(const PrefValue& value) {
    switch (value.index()) {
        case 0:
            return invariant::ToString(std::get<int>(value));
        case 1:
            return invariant::ToString(std::get<float>(value));
        case 2:
            return std::get<std::string>(value);
        default:
            return std::get<DamagedPref>(value).text;
    }
}

PrefValue DecodePref(std::string_view type, std::string_view text, std::string* adjusted) {
    if (type == kString) return std::string(text);
    if (type == kInt) {
        if (auto v = invariant::ParseInt(text)) return *v;
        if (auto end = ClampedWholeNumber(text)) {
            // Written only when clamping, so a caller reusing the string must clear it between
            // rows.
            if (adjusted) *adjusted = "is beyond the range of an int; using " + invariant::ToString(*end);
            return *end;
        }
        return Damaged(type, text, "is not a whole number");
    }
    if (type == kFloat) {
        if (auto v = invariant::ParseFloat(text)) return *v;
        return Damaged(type, text, "is not a number");
    }
    return Damaged(type, text, "has an unknown type");
}

}  // namespace engine
