#pragma once
// How the commands panel shows a bound value as text and reads an editor's text as a value of a bound
// type. Numbers follow the invariant rules: a point is the decimal separator, a leading sign and
// surrounding blanks are allowed. A field editor's "," is taken as the decimal point (the text 1,5
// sets a float field to 1.5); in a parameter editor "," separates digit groups and is dropped (the
// same text passes 15).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/bind_markers.h"

namespace game {

// An editor's text that does not parse as its member's type.
class CommandArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

struct CommandValues {
    enum class Editor { Field, Parameter };

    // "True"/"False", numbers in their shortest exact form, an enum by its name, "null" for no value.
    static std::string ToText(const engine::BoundValue& value, const engine::BoundType& type);
    // The value of the type that the text names; throws CommandArgumentError when it names none (empty,
    // out of range, malformed, more than one sign), quoting the text with Echo. Strings are taken as they
    // are; a bool is "True" or "False" in any case.
    static engine::BoundValue Parse(std::string_view text, const engine::BoundType& type, Editor editor);

    // A text as a message quotes it: whole between quotes when it has at most kEchoedBytes bytes, else
    // its first characters within that many bytes, "..." and its size (a typed megabyte would make an
    // unreadable log line).
    static constexpr std::size_t kEchoedBytes = 64;
    static std::string Echo(std::string_view text);
};

}  // namespace game
