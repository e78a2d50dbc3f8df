#pragma once
// Names of enum values, registered once per enum type: content authors enums by name, and game code
// turns values into the text it stores or sends ("Tinder" + "_FirstTime"). Usable on its own,
// without registering any field.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EnumTable {
    std::string typeName;
    std::vector<std::pair<std::string, std::int64_t>> entries;  // in declaration order

    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    const std::string* NameOf(std::int64_t value) const;
};

namespace detail {
// The first registration of a type wins, so a module's registration function may run twice. A
// second enum type under a name already taken is logged and ignored.
void RegisterEnumTable(std::type_index type, EnumTable table);
// Tables are never removed once registered (AddEnumValue only appends), so the pointer stays valid.
const EnumTable* FindEnumTable(std::type_index type);
bool AddEnumEntry(std::type_index type, std::string name, std::int64_t value);
}  // namespace detail

const EnumTable* FindEnum(std::string_view typeName);

// Explicit values: RegisterEnum<AdResult>("AdResult", {{"NONE", AdResult::NONE}, ...}).
template <class E>
void RegisterEnum(std::string typeName, std::initializer_list<std::pair<std::string_view, E>> names) {
    static_assert(std::is_enum_v<E>);
    EnumTable table{std::move(typeName), {}};
    for (const auto& [name, value] : names)
        table.entries.emplace_back(std::string(name), static_cast<std::int64_t>(value));
    detail::RegisterEnumTable(typeid(E), std::move(table));
}

// Values 0, 1, 2... in the order of the names, as most of the game's enums are declared.
template <class E>
void RegisterEnum(std::string typeName, std::span<const std::string_view> names) {
    static_assert(std::is_enum_v<E>);
    EnumTable table{std::move(typeName), {}};
    std::int64_t value = 0;
    for (std::string_view name : names) table.entries.emplace_back(std::string(name), value++);
    detail::RegisterEnumTable(typeid(E), std::move(table));
}
template <class E>
void RegisterEnum(std::string typeName, std::initializer_list<std::string_view> names) {
    RegisterEnum<E>(std::move(typeName), std::span<const std::string_view>(names.begin(), names.size()));
}

// Adds a value to an enum registered already, from the installer of a module that brings one of
// its own (a screen type, say): content then names it like any other. Adding the same name with the
// same value again does nothing; a name or value taken by another entry, or an enum not registered
// yet, is logged and refused (false).
template <class E>
bool AddEnumValue(std::string name, E value) {
    static_assert(std::is_enum_v<E>);
    return detail::AddEnumEntry(typeid(E), std::move(name), static_cast<std::int64_t>(value));
}

// The value's name; a value without a name (or of an unregistered enum) reads as its number, as an
// enum printed without a name table does.
template <class E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    if (const EnumTable* table = detail::FindEnumTable(typeid(E)))
        if (const std::string* name = table->NameOf(number)) return *name;
    return std::to_string(number);
}

template <class E>
std::optional<E> EnumParse(std::string_view name) {
    const EnumTable* table = detail::FindEnumTable(typeid(E));
    if (!table) return std::nullopt;
    auto value = table->ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

template <class E>
std::vector<std::string> EnumNames() {
    std::vector<std::string> out;
    if (const EnumTable* table = detail::FindEnumTable(typeid(E)))
        for (const auto& entry : table->entries) out.push_back(entry.first);
    return out;
}

}  // namespace engine
