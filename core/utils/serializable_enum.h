#pragma once
// An enumeration value kept by name and position (`_type`, `_value`), so it survives serialisation;
// and `EnumRegistry`, the table of the game's enumerations (type name -> declared values) it resolves
// against.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

// Process-wide, unlike game state: declared enumerations are facts of the program, the same in every
// runtime, so re-registering a type is harmless and replaces its entry. Thread-safe.
class EnumRegistry {
  public:
    struct Value {
        std::string name;
        int value;
    };

    // Declares enumeration E under `typeName` with its values in declaration order.
    template <class E>
    requires std::is_enum_v<E>
    static void Register(std::string_view typeName, const std::vector<std::pair<std::string, E>>& values) {
        std::vector<Value> declared;
        declared.reserve(values.size());
        for (const auto& [name, v] : values) declared.push_back({name, static_cast<int>(v)});
        Put(typeName, std::type_index(typeid(E)), std::move(declared));
    }

    static bool Contains(std::string_view typeName);
    // The declared values of the type, in declaration order; empty when the type is unknown.
    static std::vector<Value> Values(std::string_view typeName);

  private:
    static void Put(std::string_view typeName, std::type_index type, std::vector<Value> values);
};

struct SerializableEnum {
    std::string _type;  // the enumeration type's full name
    int _value = 0;     // position among the type's declared values

    // The declared value at `_value` of the type named `_type`. An unknown type, a type registered for
    // another enumeration, or a position outside the declared values logs an error and gives none.
    template <class E>
    requires std::is_enum_v<E> std::optional<E> ToEnum()
    const {
        const std::optional<int> raw = Resolve(std::type_index(typeid(E)));
        if (!raw) return std::nullopt;
        return static_cast<E>(*raw);
    }

    friend bool operator==(const SerializableEnum&, const SerializableEnum&) = default;

  private:
    std::optional<int> Resolve(std::type_index expected) const;
};

// Editor marker on a `SerializableEnum` field.
struct SerializableEnumAttribute {
    std::string FieldName;
};

}  // namespace game
