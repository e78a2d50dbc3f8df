/*
 * Converts between whole decimal units, text and doubles, with the number of decimals given on
 * each call. Units and text convert by integer arithmetic, so a plain decimal never passes through
 * a double; only text in another form goes through FromDouble. The functions keep no state, and
 * both sides of a conversion must use the same number of decimals.
 */
#include "services/analytics/fixed_decimal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/application.h"

namespace game::fixed_decimal {

namespace {
// The result fits a long long up to 18 decimals.
long long Pow10(int decimals) {
    long long p = 1;
    for (int i = 0; i < decimals; ++i) p *= 10;
    return p;
}
}  // namespace

std::string Format(long long units, int decimals) {
    const long long scale = Pow10(decimals);
    const bool negative = units < 0;
    // Negating in unsigned arithmetic keeps the smallest long long valid, whose magnitude has no
    // signed counterpart.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    std::string fraction = std::to_string(magnitude % static_cast<unsigned long long>(scale));
    // The remainder loses its leading zeros as a number: 1005 with three decimals leaves "5",
    // which is padded to "005" for "1.005".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    std::string text =
        (negative ? "-" : "") + std::to_string(magnitude / static_cast<unsigned long long>(scale));
    if (decimals > 0) text += "." + fraction;
    return text;
}

std::string FormatShortest(long long units, int decimals) {
    std::string text = Format(units, decimals);
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // The point stops the zero stripping, so zeros of the whole part survive: "100.000" becomes
    // "100." and then "100".
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::optional<long long> FromDouble(double value, int decimals) {
    if (!std::isfinite(value)) return std::nullopt;
    const double scaled = std::round(value * static_cast<double>(Pow10(decimals)));
    // The bound lies just under the long long maximum, about 9.22e18, so the cast below is always
    // in range.
    if (std::fabs(scaled) >= 9.0e18) return std::nullopt;
    return static_cast<long long>(scaled);
}

std::optional<long long> Parse(std::string_view text, int decimals) {
    // A plain decimal is read digit by digit, exactly.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long whole = 0;
    long long fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool digits = false;
    bool plain = true;
    // Dividing this limit by the scale leaves room for the next multiplication by ten and for the
    // final scaling. A longer whole part is refused at once, even if an exponent follows.
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 100;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digits = true) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > kLimit / Pow10(decimals)) return std::nullopt;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, digits = true) {
            if (fractionDigits < decimals) {
                fraction = fraction * 10 + (text[i] - '0');
                ++fractionDigits;
            } else if (fractionDigits == decimals) {
                // Only the first digit past the kept ones decides: with three decimals "0.0015"
                // gives 2 and "0.00149" gives 1.
                roundUp = text[i] >= '5';
                ++fractionDigits;
            }
        }
    }
    if (i != text.size()) plain = false;
    if (plain && digits) {
        for (int d = std::min(fractionDigits, decimals); d < decimals; ++d) fraction *= 10;
        // The carry is added before the sign, so "0.9996" becomes 1000 and "-0.0015" becomes -2.
        long long units = whole * Pow10(decimals) + fraction + (roundUp ? 1 : 0);
        return negative ? -units : units;
    }
    // Other forms (an exponent) go through the invariant double reader.
    const std::optional<double> value = engine::invariant::ParseDouble(text);
    if (!value) return std::nullopt;
    return FromDouble(*value, decimals);
}

// Below 2^53 units the division has exact operands and yields the double nearest to the decimal.
double ToDouble(long long units, int decimals) {
    return static_cast<double>(units) / static_cast<double>(Pow10(decimals));
}

}  // namespace game::fixed_decimal
