/*
 * Converts bound values to text and editor text back to bound values. Parse branches on the type's
 * kind: numbers go through from_chars templates that must use up the whole trimmed text, while
 * bools and enums are matched by word. Text that fits no value ends in Refuse, which throws a
 * CommandArgumentError quoting what Echo returns. ToText goes the other way, choosing by the
 * alternative the variant holds.
 */
#include "console/command_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace game {

namespace {

using engine::BoundKind;
using engine::BoundValue;

std::string_view Trim(std::string_view text) {
    // isspace needs a value that fits unsigned char, so a negative char, such as a UTF-8 byte on a
    // signed-char platform, is cast first.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Callers depend on noreturn: the Bool and Enum cases of Parse have no break after it.
[[noreturn]] void Refuse(std::string_view text, const engine::BoundType& type, std::string_view why = {}) {
    std::string message = CommandValues::Echo(text) + " does not parse as " + type.name;
    if (!why.empty()) message += " (" + std::string(why) + ")";
    throw CommandArgumentError(message);
}

// The number's text without its "+", which from_chars does not take (it takes a "-"). One sign at most:
// a "+" followed by another sign is left in place, so the text is refused as "--5" and "++5" are.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" becomes empty text, which the callers refuse as "empty"; testing the size first
    // keeps text[1] in range.
    if (!text.empty() && text.front() == '+' && (text.size() == 1 || (text[1] != '-' && text[1] != '+')))
        text.remove_prefix(1);
    return text;
}

template <class T>
T ParseInteger(std::string_view original, const engine::BoundType& type) {
    const std::string_view text = WithoutPlus(Trim(original));
    if (text.empty()) Refuse(original, type, "empty");
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) Refuse(original, type, "out of range");
    // from_chars stops at the first character it cannot use, so "1.5" yields 1 without an error
    // and the end check refuses it. For an unsigned T, "-1" is refused here and not as out of
    // range.
    if (error != std::errc() || end != text.data() + text.size()) Refuse(original, type);
    return value;
}

template <class T>
T ParseFloating(std::string_view original, const engine::BoundType& type, CommandValues::Editor editor) {
    std::string text(Trim(original));
    if (editor == CommandValues::Editor::Field) {
        std::replace(text.begin(), text.end(), ',', '.');
    } else {
        // The text 1,234.5 becomes 1234.5 here; in a field it becomes 1.234.5, where from_chars
        // stops at the second point and the text is refused.
        std::erase(text, ',');
    }
    const std::string_view digits = WithoutPlus(text);
    if (digits.empty()) Refuse(original, type, "empty");
    T value{};
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) Refuse(original, type, "out of range");
    if (error != std::errc() || end != digits.data() + digits.size()) Refuse(original, type);
    return value;
}

template <class T>
std::string Shortest(T value) {
    // The shortest form of a double takes at most 24 characters. It may be scientific: 100000.0
    // gives 1e+05, which ParseFloating reads back.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

std::string CommandValues::ToText(const BoundValue& value, const engine::BoundType& type) {
    return std::visit(
        [&type](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, engine::BoundEnum>) {
                // When several names share a number, the first one is shown.
                if (type.enumNames)
                    for (const auto& [name, number] : type.enumNames())
                        if (number == v.value) return name;
                return std::to_string(v.value);
            } else {
                return Shortest(v);
            }
        },
        value);
}

BoundValue CommandValues::Parse(std::string_view text, const engine::BoundType& type, Editor editor) {
    switch (type.kind) {
        case BoundKind::Bool: {
            std::string lower(Trim(text));
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == "true") return true;
            if (lower == "false") return false;
            Refuse(text, type);
        }
        case BoundKind::Int:
            return ParseInteger<std::int32_t>(text, type);
        case BoundKind::UInt:
            return ParseInteger<std::uint32_t>(text, type);
        case BoundKind::Long:
            return ParseInteger<std::int64_t>(text, type);
        case BoundKind::ULong:
            return ParseInteger<std::uint64_t>(text, type);
        case BoundKind::Float:
            return ParseFloating<float>(text, type, editor);
        case BoundKind::Double:
            return ParseFloating<double>(text, type, editor);
        case BoundKind::String:
            return std::string(text);
        case BoundKind::Enum: {
            // Names must match exactly: neither blanks nor case are evened out, unlike for bools.
            if (type.enumNames)
                for (const auto& [name, number] : type.enumNames())
                    if (name == text) return engine::BoundEnum{number};
            Refuse(text, type, "no value of that name");
        }
        case BoundKind::Other:
            break;
    }
    throw CommandArgumentError("a value of this type cannot be edited");
}

// text[cut] is the first byte left out, so the cut moves back while that is a continuation byte.
// With a two-byte character at indexes 63 and 64, the cut goes from 64 to 63 and 63 bytes are
// quoted.
std::string CommandValues::Echo(std::string_view text) {
    if (text.size() <= kEchoedBytes) return "\"" + std::string(text) + "\"";
    // Cut before a character that would not fit whole: never inside a UTF-8 sequence.
    std::size_t cut = kEchoedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace game
