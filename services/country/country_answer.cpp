/*
 * Extracts a two-letter country code from a plain-text or JSON body. Every rejected input yields
 * nullopt rather than an exception, so the caller has a single failure path.
 */
#include "services/country/country_answer.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Explicit ranges keep the test independent of the locale and valid for negative char values,
// which isalpha does not accept.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimAsciiSpace(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsCountryCode(std::string_view text) {
    return text.size() == 2 && IsAsciiLetter(text[0]) && IsAsciiLetter(text[1]);
}

std::optional<std::string> ParseCountryAnswer(std::string_view body, std::string_view fieldName) {
    if (body.size() > kMaxCountryAnswerBytes) return std::nullopt;
    if (fieldName.empty()) {
        // " US\n" becomes "US" and passes; "USA" or a blank body fails the length test. Letter
        // case is kept as received.
        const std::string_view code = TrimAsciiSpace(body);
        if (!IsCountryCode(code)) return std::nullopt;
        return std::string(code);
    }
    // Values below the top level are dropped as they are read, so a deeply nested body costs no more
    // than a flat one; the parser itself is iterative.
    const nlohmann::json::parser_callback_t keepTopLevel = [](int depth, nlohmann::json::parse_event_t,
                                                              nlohmann::json&) { return depth <= 1; };
    // The final false turns parse exceptions off: malformed text gives a discarded value, which
    // the is_object test rejects. In {"country":"US","loc":{"a":1}} the value 1 sits at depth 2
    // and is dropped.
    const nlohmann::json answer = nlohmann::json::parse(body.begin(), body.end(), keepTopLevel, false);
    if (!answer.is_object()) return std::nullopt;
    const auto field = answer.find(fieldName);
    if (field == answer.end() || !field->is_string()) return std::nullopt;
    const std::string& code = field->get_ref<const std::string&>();
    if (!IsCountryCode(code)) return std::nullopt;
    return code;
}

}  // namespace game
