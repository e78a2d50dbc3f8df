#pragma once
// Reading a geolocation service's answer. The answer is outside input: only the one field asked for is
// kept, the code must be two ASCII letters, and no body (malformed, truncated, huge, binary) can crash
// the reader or make it hold more than the body itself.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Bodies longer than this are no country answer (a real one is a few hundred bytes); the HTTP client
// stops reading at the same size.
inline constexpr std::size_t kMaxCountryAnswerBytes = 16 * 1024;

// Two ASCII letters, nothing else.
bool IsCountryCode(std::string_view text);

// The country code in `body`: with an empty `fieldName` the whole body (surrounding ASCII white space
// removed) is the code; otherwise the body is a JSON object and the code is its top-level text field
// `fieldName`. None when the body does not hold a valid code.
std::optional<std::string> ParseCountryAnswer(std::string_view body, std::string_view fieldName);

}  // namespace game
