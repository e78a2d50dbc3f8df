#pragma once
// Money as whole numbers of a fixed decimal unit (thousandths, millionths of a dollar) and its text
// forms, so that sums of many small revenues neither drift nor truncate at a threshold.
#include <optional>
#include <string>
#include <string_view>

namespace game::fixed_decimal {

// `units` with `decimals` digits after the point: (1234, 3) -> "1.234", (-1, 3) -> "-0.001".
std::string Format(long long units, int decimals);
// As Format, without trailing zeros after the point, nor the point itself when nothing follows it:
// (3500, 6) -> "0.0035", (0, 6) -> "0".
std::string FormatShortest(long long units, int decimals);
// Text in the invariant culture (a plain decimal, or with an exponent) as units, rounded half away from
// zero past `decimals` digits; none when it is not a number or too large.
std::optional<long long> Parse(std::string_view text, int decimals);
// A double rounded half away from zero to units; none for NaN, infinities and values out of range.
std::optional<long long> FromDouble(double value, int decimals);
double ToDouble(long long units, int decimals);

}  // namespace game::fixed_decimal
