#pragma once
// Markers on static members (free functions, static methods, values reached through an accessor) that
// make them reachable at run time by a label and a group: the developer console lists every marked
// member as a command. A module marks its own members in its installer:
//
//     engine::BindMethod("Debugging.ShowMediationDebugger", &Debugging::ShowMediationDebugger,
//                        {InGameConsoleBindMethodAttribute("Show Max Debugger", "MEDIATION DEBUGGING")});
//     engine::BindProperty<bool>("Config.Flag", {InGameConsoleBindPropertyAttribute("Flag", "Group")},
//                                &Config::Flag, &Config::SetFlag);
//
// so no central list names them. A member may carry several markers (it is then listed once per
// marker); each marker type fits one kind of member only. Marks live in the current runtime, like every
// registration an installer makes, and are read as an immutable snapshot, from any thread.
//
// Values cross the boundary as a `BoundValue`: one alternative per supported type (bool, int, uint,
// long, ulong, float, double, string, enum); a member of another type has kind Other and no editor.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/reflect/enum_names.h"

namespace engine {

// The engine's marker that keeps a member in the build: a marked member is referenced by its
// registration, so the linker cannot drop it.
struct PreserveAttribute {};

namespace detail {
// A label and a group; `Kind` keeps the three marker types apart.
template <int Kind>
class BindMarker : public PreserveAttribute {
  public:
    BindMarker(std::string label, std::string group) : _label(std::move(label)), _group(std::move(group)) {}
    const std::string& Label() const { return _label; }
    const std::string& Group() const { return _group; }

  private:
    std::string _label;
    std::string _group;
};
}  // namespace detail

using InGameConsoleBindMethodAttribute = detail::BindMarker<0>;
using InGameConsoleBindPropertyAttribute = detail::BindMarker<1>;
using InGameConsoleBindFieldAttribute = detail::BindMarker<2>;

enum class BoundKind { Bool, UInt, Int, Long, ULong, Float, Double, String, Enum, Other };

struct BoundEnum {
    std::int64_t value = 0;
    friend bool operator==(BoundEnum, BoundEnum) = default;
};

using BoundValue = std::variant<std::monostate, bool, std::uint32_t, std::int32_t, std::int64_t,
                                std::uint64_t, float, double, std::string, BoundEnum>;

// A value of the wrong type reached a bound member.
class BoundValueError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

struct BoundType {
    BoundKind kind = BoundKind::Other;
    std::string name;  // for messages: "int", "float", an enum's registered name...
    // Enum: its names in declaration order with their values (read on the main thread).
    std::function<std::vector<std::pair<std::string, std::int64_t>>()> enumNames;
};

struct BoundParameter {
    std::string name;  // may be empty
    BoundType type;
    std::optional<BoundValue> defaultValue;
};

enum class BoundMemberKind { Method, Property, Field };

// One marked member. The accessors run on the thread that calls them (the console: the main thread).
struct BoundMember {
    BoundMemberKind kind = BoundMemberKind::Method;
    std::string name;
    BoundType type;                              // a field's or property's value; a method's result
    std::vector<BoundParameter> parameters;      // a method's; a property setter's one, named "value"
    std::function<BoundValue()> get;             // field, property getter (empty: none)
    std::function<void(const BoundValue&)> set;  // field, property setter (empty: none)
    std::function<BoundValue(const std::vector<BoundValue>&)> call;  // method
};

struct BoundMark {
    BoundMemberKind kind = BoundMemberKind::Method;  // the marker's
    std::string label;
    std::string group;
};

struct BoundEntry {
    std::shared_ptr<const BoundMember> member;
    std::vector<BoundMark> marks;
};

// Every marked member of the current runtime, in the order of marking (module after module).
struct BindMarkers {
    static void Add(BoundEntry entry);
    static std::shared_ptr<const std::vector<BoundEntry>> Snapshot();
};

// A parameter's name and, when the parameter declares one, its default value.
struct ParameterSpec {
    std::string name;
    std::optional<BoundValue> defaultValue;
};

// ---- type mapping -------------------------------------------------------------------------------

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
constexpr BoundKind KindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return BoundKind::Bool;
    else if constexpr (std::is_enum_v<U>)
        return BoundKind::Enum;
    else if constexpr (std::is_integral_v<U>) {
        if constexpr (sizeof(U) == 4)
            return std::is_signed_v<U> ? BoundKind::Int : BoundKind::UInt;
        else if constexpr (sizeof(U) == 8)
            return std::is_signed_v<U> ? BoundKind::Long : BoundKind::ULong;
        else
            return BoundKind::Other;
    } else if constexpr (std::is_same_v<U, float>)
        return BoundKind::Float;
    else if constexpr (std::is_same_v<U, double>)
        return BoundKind::Double;
    else if constexpr (std::is_same_v<U, std::string>)
        return BoundKind::String;
    else if constexpr (IsOptional<U>::value)
        return KindOf<typename IsOptional<U>::Value>();
    else
        return BoundKind::Other;
}

std::string KindName(BoundKind kind);

template <class T>
BoundType TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (IsOptional<U>::value) {
        return TypeOf<typename IsOptional<U>::Value>();
    } else if constexpr (std::is_enum_v<U>) {
        BoundType type{BoundKind::Enum, {}, [] {
                           std::vector<std::pair<std::string, std::int64_t>> out;
                           for (const std::string& name : EnumNames<U>())
                               out.emplace_back(name, static_cast<std::int64_t>(*EnumParse<U>(name)));
                           return out;
                       }};
        type.name = "enum";
        return type;
    } else {
        return BoundType{KindOf<U>(), KindName(KindOf<U>()), {}};
    }
}

template <class T>
BoundValue ToBound(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (IsOptional<U>::value) {
        return value ? ToBound(*value) : BoundValue{};
    } else if constexpr (std::is_enum_v<U>) {
        return BoundEnum{static_cast<std::int64_t>(value)};
    } else if constexpr (KindOf<U>() == BoundKind::Int) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (KindOf<U>() == BoundKind::UInt) {
        return static_cast<std::uint32_t>(value);
    } else if constexpr (KindOf<U>() == BoundKind::Long) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (KindOf<U>() == BoundKind::ULong) {
        return static_cast<std::uint64_t>(value);
    } else if constexpr (KindOf<U>() == BoundKind::Other) {
        return BoundValue{};
    } else {
        return value;
    }
}

template <class Alternative>
const Alternative& Expect(const BoundValue& value, const char* typeName) {
    if (const auto* v = std::get_if<Alternative>(&value)) return *v;
    throw BoundValueError(std::string("expected a value of type ") + typeName);
}

template <class T>
T FromBound(const BoundValue& value) {
    using U = std::remove_cvref_t<T>;
    static_assert(KindOf<U>() != BoundKind::Other && !IsOptional<U>::value,
                  "a bound member takes bool, 32- or 64-bit integers, float, double, std::string or enums");
    if constexpr (std::is_enum_v<U>) {
        return static_cast<U>(Expect<BoundEnum>(value, "enum").value);
    } else if constexpr (KindOf<U>() == BoundKind::Int) {
        return static_cast<U>(Expect<std::int32_t>(value, "int"));
    } else if constexpr (KindOf<U>() == BoundKind::UInt) {
        return static_cast<U>(Expect<std::uint32_t>(value, "uint"));
    } else if constexpr (KindOf<U>() == BoundKind::Long) {
        return static_cast<U>(Expect<std::int64_t>(value, "long"));
    } else if constexpr (KindOf<U>() == BoundKind::ULong) {
        return static_cast<U>(Expect<std::uint64_t>(value, "ulong"));
    } else {
        return Expect<U>(value, KindName(KindOf<U>()).c_str());
    }
}

void LogBindError(const std::string& message);

}  // namespace detail

// ---- marking ------------------------------------------------------------------------------------

// A static method (or free function). `parameters` names each parameter in order; when it is shorter
// than the parameter list the rest have no name and no default. A longer list is an error: the member
// is not marked.
template <class R, class... A>
void BindMethod(std::string name, R (*method)(A...),
                const std::vector<InGameConsoleBindMethodAttribute>& markers,
                std::vector<ParameterSpec> parameters = {}) {
    if (parameters.size() > sizeof...(A)) {
        detail::LogBindError(name + ": " + std::to_string(parameters.size()) + " parameter names for " +
                             std::to_string(sizeof...(A)) + " parameters");
        return;
    }
    auto member = std::make_shared<BoundMember>();
    member->kind = BoundMemberKind::Method;
    member->name = name;
    member->type = detail::TypeOf<R>();
    const BoundType types[] = {detail::TypeOf<A>()..., BoundType{}};
    for (std::size_t i = 0; i < sizeof...(A); ++i) {
        BoundParameter parameter{{}, types[i], {}};
        if (i < parameters.size()) {
            parameter.name = parameters[i].name;
            parameter.defaultValue = parameters[i].defaultValue;
        }
        member->parameters.push_back(std::move(parameter));
    }
    member->call = [method](const std::vector<BoundValue>& arguments) -> BoundValue {
        if (arguments.size() != sizeof...(A))
            throw BoundValueError("expected " + std::to_string(sizeof...(A)) + " arguments, got " +
                                  std::to_string(arguments.size()));
        return [&]<std::size_t... I>(std::index_sequence<I...>)->BoundValue {
            // Every argument is converted before the call, so a bad one calls nothing.
            [[maybe_unused]] auto converted =
                std::tuple<std::remove_cvref_t<A>...>{detail::FromBound<A>(arguments[I])...};
            if constexpr (std::is_void_v<R>) {
                method(std::get<I>(std::move(converted))...);
                return BoundValue{};
            } else {
                return detail::ToBound(method(std::get<I>(std::move(converted))...));
            }
        }
        (std::index_sequence_for<A...>{});
    };
    BoundEntry entry{std::move(member), {}};
    for (const auto& marker : markers)
        entry.marks.push_back({BoundMemberKind::Method, marker.Label(), marker.Group()});
    BindMarkers::Add(std::move(entry));
}

// A static property: a getter, a setter, or both (either may be empty).
template <class T>
void BindProperty(std::string name, const std::vector<InGameConsoleBindPropertyAttribute>& markers,
                  std::function<T()> getter, std::function<void(T)> setter) {
    auto member = std::make_shared<BoundMember>();
    member->kind = BoundMemberKind::Property;
    member->name = std::move(name);
    member->type = detail::TypeOf<T>();
    if (getter) member->get = [getter] { return detail::ToBound(getter()); };
    if constexpr (detail::KindOf<T>() != BoundKind::Other && !detail::IsOptional<T>::value) {
        if (setter) {
            member->parameters.push_back({"value", detail::TypeOf<T>(), {}});
            member->set = [setter](const BoundValue& value) { setter(detail::FromBound<T>(value)); };
        }
    }
    BoundEntry entry{std::move(member), {}};
    for (const auto& marker : markers)
        entry.marks.push_back({BoundMemberKind::Property, marker.Label(), marker.Group()});
    BindMarkers::Add(std::move(entry));
}

// A static field, reached through an accessor that gives its current storage.
template <class T>
void BindField(std::string name, const std::vector<InGameConsoleBindFieldAttribute>& markers,
               std::function<T&()> location) {
    auto member = std::make_shared<BoundMember>();
    member->kind = BoundMemberKind::Field;
    member->name = std::move(name);
    member->type = detail::TypeOf<T>();
    member->get = [location] { return detail::ToBound(location()); };
    if constexpr (detail::KindOf<T>() != BoundKind::Other)
        member->set = [location](const BoundValue& value) { location() = detail::FromBound<T>(value); };
    BoundEntry entry{std::move(member), {}};
    for (const auto& marker : markers)
        entry.marks.push_back({BoundMemberKind::Field, marker.Label(), marker.Group()});
    BindMarkers::Add(std::move(entry));
}

}  // namespace engine
