#pragma once
// Named access to the public fields of the telemetry layer's plain records, for code that matches
// stored values to fields by name. A record lists its fields (and read-only properties) once:
//
//     static game::services::TypeInfo<Record> Reflect() {
//         return {"Record", {{"Facebook", &Record::Facebook}}, {}};
//     }
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/application.h"

namespace game::services {

using FieldValue = std::variant<bool, int, float, double, std::string>;

// The value as text, numbers in the invariant culture.
inline std::string FieldValueText(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return engine::invariant::ToString(v);
            }
        },
        value);
}

template <class T>
class FieldInfo {
  public:
    using Member = std::variant<bool T::*, int T::*, float T::*, double T::*, std::string T::*>;

    FieldInfo(std::string name, Member member) : _name(std::move(name)), _member(member) {}

    const std::string& Name() const { return _name; }

    FieldValue GetValue(const T& obj) const {
        return std::visit([&obj](auto member) -> FieldValue { return obj.*member; }, _member);
    }

    // Stores `value` in the field: a number goes into any number field (converted), text only into a
    // text field, a bool only into a bool field. False, and no change, otherwise.
    bool SetValue(T& obj, const FieldValue& value) const {
        return std::visit(
            [&obj](auto member, const auto& v) -> bool {
                using Field = std::remove_reference_t<decltype(obj.*member)>;
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<Field, V>) {
                    obj.*member = v;
                    return true;
                } else if constexpr (std::is_arithmetic_v<Field> && std::is_arithmetic_v<V> &&
                                     !std::is_same_v<Field, bool> && !std::is_same_v<V, bool>) {
                    obj.*member = static_cast<Field>(v);
                    return true;
                } else {
                    return false;
                }
            },
            _member, value);
    }

  private:
    std::string _name;
    Member _member;
};

template <class T>
struct PropertyInfo {
    std::string Name;
    std::function<FieldValue(const T&)> GetValue;
};

template <class T>
struct TypeInfo {
    std::string Name;
    std::vector<FieldInfo<T>> Fields;
    std::vector<PropertyInfo<T>> Properties;
};

template <class T>
concept Reflectable = requires {
    { T::Reflect() } -> std::convertible_to<TypeInfo<T>>;
};

class ReflectionUtilities {
  public:
    // The public fields of the record's type, in declaration order.
    template <Reflectable T>
    static std::vector<FieldInfo<T>> GetFields(const T& /*obj*/) {
        return T::Reflect().Fields;
    }

    // A listing of `Type`'s public fields and properties with their values on `obj`: "\n+", the
    // type's name and " :\n", then "|-{name} : {value} \n" per field, then per property.
    template <Reflectable Type>
    static std::string LogAllFields(const Type& obj) {
        const TypeInfo<Type> type = Type::Reflect();
        std::string listing = "\n+" + type.Name + " :\n";
        for (const auto& field : type.Fields)
            listing += "|-" + field.Name() + " : " + FieldValueText(field.GetValue(obj)) + " \n";
        for (const auto& property : type.Properties)
            listing += "|-" + property.Name + " : " + FieldValueText(property.GetValue(obj)) + " \n";
        return listing;
    }
};

}  // namespace game::services
