#pragma once
// Named methods of component classes, for the few places that call a method by its name: animation
// events and delayed invokes. A class registers its methods from its module's installer (registering
// a name again for the same class replaces it); lookup follows inheritance, so a method registered on a base
// class is found for every derived class.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <variant>

namespace engine {

class Component;

// The argument an animation event or invoke carries.
using MethodArg = std::variant<std::monostate, std::string, float, int>;

class MethodTable {
  public:
    using Thunk = std::function<void(Component&, const MethodArg&)>;
    using Matcher = bool (*)(Component&);
    // Whether the class that `throwAsPointer` throws a null pointer of is the registering class or
    // derives from it: how content checks a method by class, before any instance exists.
    using ClassMatcher = bool (*)(void (*throwAsPointer)());

    static void Register(std::string name, const std::type_info& type, Matcher matches, Thunk call,
                         ClassMatcher matchesClass = nullptr);
    // Calls the first registration of `name` whose class the component is. False when none.
    static bool Invoke(Component& component, std::string_view name, const MethodArg& arg = {});
    static bool Has(Component& component, std::string_view name);
    // Whether a component of the class `type` (throwing itself as `throwAsPointer` does, see
    // TypeInfo) has `name`: a registration for that very class, or one made through RegisterMethod
    // for a class it derives from.
    static bool HasForClass(std::type_index type, void (*throwAsPointer)(), std::string_view name);
};

namespace detail {
template <class C>
bool IsA(Component& c) {
    return dynamic_cast<C*>(&c) != nullptr;
}
template <class C>
bool IsClassOf(void (*throwAsPointer)()) {
    if (!throwAsPointer) return false;
    try {
        throwAsPointer();
    } catch (C*) {
        return true;
    } catch (...) {
    }
    return false;
}
template <class C, class Arg>
void CallWith(C& self, void (C::*method)(Arg), const MethodArg& arg) {
    using Plain = std::remove_cvref_t<Arg>;
    if (auto* v = std::get_if<Plain>(&arg)) {
        (self.*method)(*v);
    } else {
        (self.*method)(Plain{});
    }
}
}  // namespace detail

template <class C>
void RegisterMethod(std::string name, void (C::*method)()) {
    MethodTable::Register(
        std::move(name), typeid(C), &detail::IsA<C>,
        [method](Component& c, const MethodArg&) { (dynamic_cast<C&>(c).*method)(); }, &detail::IsClassOf<C>);
}

template <class C, class Arg>
void RegisterMethod(std::string name, void (C::*method)(Arg)) {
    MethodTable::Register(
        std::move(name), typeid(C), &detail::IsA<C>,
        [method](Component& c, const MethodArg& arg) { detail::CallWith(dynamic_cast<C&>(c), method, arg); },
        &detail::IsClassOf<C>);
}

}  // namespace engine
