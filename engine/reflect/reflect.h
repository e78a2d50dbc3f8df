#pragma once
// Declaring a class's serialised fields, once, next to the class:
//
//     void RegisterPopupTypes() {
//         engine::Reflect<PopupButton>("PopupButton")
//             .Field("speed", &PopupButton::speed)
//             .Ref("target", &PopupButton::target);
//     }
//
// The member's C++ type decides the field kind: integers, float/double, bool, std::string, enums
// (names registered with RegisterEnum), glm::vec2/3/4, Color, glm::quat, std::vector of any of
// these, registered records (plain structs), Ref<GameObject> / Ref<C> (objects and components of
// the same template, by path), AssetAddress<K> (typed address strings) and AuthoredEvent (calls of
// methods on components of the same template, checked at load). A class deriving from
// Component is a component type (templates add it by name); any other class is a record.
//
// Registration is an explicit call from the module's installer (engine/core/modules.h), which the
// program and every test fixture run for the modules they link. A static registrar object would
// not do: the modules are static libraries, and the linker drops an object file that nothing
// references, so a component used only by content would silently never register. Registering a
// type again does nothing, so an installer may run for every new runtime.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/reflect/asset_address.h"
#include "engine/reflect/authored_event.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/type_registry.h"

namespace engine {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsAsset : std::false_type {};
template <AssetKind K>
struct IsAsset<AssetAddress<K>> : std::true_type {};

template <class M>
constexpr bool IsRefField() {
    if constexpr (IsVector<M>::value) {
        return IsRefField<typename IsVector<M>::Element>();
    } else {
        return IsRef<M>::value;
    }
}

// A handler of C* catches a thrown pointer to any class derived from C (TypeInfo::throwAsPointer).
template <class C>
bool Accepts(const TypeInfo& type) {
    if (!type.throwAsPointer) return false;
    try {
        type.throwAsPointer();
    } catch (C*) {
        return true;
    } catch (...) {
    }
    return false;
}

template <class M>
FieldType TypeOf() {
    FieldType t;
    if constexpr (std::is_same_v<M, bool>) {
        t.kind = FieldKind::Bool;
    } else if constexpr (std::is_integral_v<M>) {
        t.kind = FieldKind::Int;
        // Values are read as int64, so the largest 64-bit unsigned values are out of reach.
        constexpr auto kWidest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<M>::max());
        t.min = static_cast<std::int64_t>(std::numeric_limits<M>::min());
        t.max = static_cast<std::int64_t>(kMax < kWidest ? kMax : kWidest);
    } else if constexpr (std::is_floating_point_v<M>) {
        t.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<M, std::string>) {
        t.kind = FieldKind::String;
    } else if constexpr (std::is_enum_v<M>) {
        t.kind = FieldKind::Enum;
        t.cppType = typeid(M);
    } else if constexpr (std::is_same_v<M, glm::vec2>) {
        t.kind = FieldKind::Vec2;
    } else if constexpr (std::is_same_v<M, glm::vec3>) {
        t.kind = FieldKind::Vec3;
    } else if constexpr (std::is_same_v<M, glm::vec4>) {
        t.kind = FieldKind::Vec4;
    } else if constexpr (std::is_same_v<M, Color>) {
        t.kind = FieldKind::Color;
    } else if constexpr (std::is_same_v<M, glm::quat>) {
        t.kind = FieldKind::Quat;
    } else if constexpr (IsVector<M>::value) {
        t.kind = FieldKind::List;
        t.element = std::make_shared<const FieldType>(TypeOf<typename IsVector<M>::Element>());
    } else if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        if constexpr (std::is_same_v<Target, GameObject>) {
            t.kind = FieldKind::ObjectRef;
        } else {
            static_assert(std::is_base_of_v<Component, Target>,
                          "Ref fields hold a GameObject or a component");
            t.kind = FieldKind::ComponentRef;
            t.cppType = typeid(Target);
            t.accepts = &Accepts<Target>;
        }
    } else if constexpr (IsAsset<M>::value) {
        t.kind = FieldKind::Asset;
        t.asset = M::kKind;
    } else if constexpr (std::is_same_v<M, AuthoredEvent>) {
        t.kind = FieldKind::Calls;
    } else {
        static_assert(std::is_class_v<M> && !std::is_base_of_v<Object, M>,
                      "unsupported field type: hold objects through Ref<T>, other classes must be records");
        t.kind = FieldKind::Record;
        t.cppType = typeid(M);
    }
    return t;
}

// Each parsed call is (target, method, argument); see JsonReader.
void WriteCalls(AuthoredEvent& event, const Value& value, const WriteContext& context);

template <class M>
void Write(M& member, const Value& value, const WriteContext& context) {
    const auto& v = value.data;
    if constexpr (std::is_same_v<M, bool>) {
        if (auto* b = std::get_if<bool>(&v)) member = *b;
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
        if (auto* i = std::get_if<std::int64_t>(&v)) member = static_cast<M>(*i);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (auto* d = std::get_if<double>(&v)) member = static_cast<M>(*d);
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) member = *s;
    } else if constexpr (std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3> ||
                         std::is_same_v<M, glm::vec4>) {
        if (auto* q = std::get_if<glm::vec4>(&v)) member = M(*q);
    } else if constexpr (std::is_same_v<M, Color>) {
        if (auto* q = std::get_if<glm::vec4>(&v)) member = Color{q->x, q->y, q->z, q->w};
    } else if constexpr (std::is_same_v<M, glm::quat>) {
        if (auto* q = std::get_if<glm::quat>(&v)) member = *q;
    } else if constexpr (IsVector<M>::value) {
        auto* items = std::get_if<std::vector<Value>>(&v);
        if (!items) return;
        member.clear();
        member.reserve(items->size());
        for (const Value& item : *items) {
            typename IsVector<M>::Element element{};
            Write(element, item, context);
            member.push_back(std::move(element));
        }
    } else if constexpr (IsRef<M>::value) {
        if (auto* target = std::get_if<RefTarget>(&v))
            member = M(dynamic_cast<typename IsRef<M>::Target*>(context.Resolve(*target)));
    } else if constexpr (IsAsset<M>::value) {
        if (auto* s = std::get_if<std::string>(&v)) member.address = *s;
    } else if constexpr (std::is_same_v<M, AuthoredEvent>) {
        WriteCalls(member, value, context);
    } else {
        if (auto* record = std::get_if<RecordValue>(&v))
            for (const FieldValue& f : record->fields) f.field->write(&member, f.value, context);
    }
}

template <class T>
void ThrowAsPointer() {
    throw static_cast<T*>(nullptr);
}

template <class T>
Component* AddTo(GameObject& object) {
    if constexpr (std::is_same_v<T, Transform>) {
        return object.transform();
    } else {
        return object.AddComponent<T>();
    }
}

template <class T>
void* Self(Component* component) {
    return static_cast<T*>(component);
}

template <class T>
std::shared_ptr<void> MakeRecord() {
    return std::make_shared<T>();
}

template <class T>
TypeInfo DescribeType(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        info.isBehaviour = std::is_base_of_v<Behaviour, T>;
        info.isTransform = std::is_base_of_v<Transform, T>;
        info.throwAsPointer = &ThrowAsPointer<T>;
        info.self = &Self<T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) info.addTo = &AddTo<T>;
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Object, T>) {
        info.makeRecord = &MakeRecord<T>;
    }
    return info;
}

void AddField(TypeInfo* info, std::string name, FieldType type, FieldInfo::Writer write);
void AddBaseFields(TypeInfo* info, std::type_index base, void* (*upcast)(void*));

template <class T, class B>
void* Upcast(void* derived) {
    return static_cast<B*>(static_cast<T*>(derived));
}

}  // namespace detail

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    // A data member, of T or of one of its bases.
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
        detail::AddField(info_, std::move(name), detail::TypeOf<M>(),
                         [member](void* owner, const Value& value, const WriteContext& context) {
                             detail::Write(static_cast<T*>(owner)->*member, value, context);
                         });
        return *this;
    }

    // An integer member (or list of integers) whose authored values must lie in [min, max]: content
    // outside the range is refused when it is read, with its file and path.
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member, std::int64_t min, std::int64_t max) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
        FieldType type = detail::TypeOf<M>();
        FieldType* integer = &type;
        std::shared_ptr<FieldType> element;
        if constexpr (detail::IsVector<M>::value) {
            static_assert(std::is_integral_v<typename detail::IsVector<M>::Element>,
                          "a range limits integers");
            element = std::make_shared<FieldType>(*type.element);
            integer = element.get();
        } else {
            static_assert(std::is_integral_v<M>, "a range limits integers");
        }
        integer->min = std::max(integer->min, min);
        integer->max = std::min(integer->max, max);
        if (element) type.element = element;
        detail::AddField(info_, std::move(name), type,
                         [member](void* owner, const Value& value, const WriteContext& context) {
                             detail::Write(static_cast<T*>(owner)->*member, value, context);
                         });
        return *this;
    }

    // A reference (or list of references) to an object or component of the same template.
    template <class C, class M>
    TypeBuilder& Ref(std::string name, M C::*member) {
        static_assert(detail::IsRefField<M>(), "Ref declares Ref<T> members or lists of them");
        return Field(std::move(name), member);
    }

    // A value set through a setter (the setter receives the authored value in full).
    template <class C, class R, class V>
    TypeBuilder& Property(std::string name, R (C::*setter)(V)) {
        static_assert(std::is_base_of_v<C, T>, "the setter belongs to another class");
        using Plain = std::remove_cvref_t<V>;
        detail::AddField(info_, std::move(name), detail::TypeOf<Plain>(),
                         [setter](void* owner, const Value& value, const WriteContext& context) {
                             Plain plain{};
                             detail::Write(plain, value, context);
                             (static_cast<T*>(owner)->*setter)(std::move(plain));
                         });
        return *this;
    }

    // A rule over the authored component as a whole, run once its document is read; a fault it
    // reports refuses the document, as a bad field does.
    TypeBuilder& Rule(ContentRule rule) {
        if (info_) info_->rules.push_back(rule);
        return *this;
    }

    // The fields of a registered base class, so a derived class does not declare them again.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        detail::AddBaseFields(info_, typeid(B), &detail::Upcast<T, B>);
        return *this;
    }

    // The registered type; null when this registration repeated an earlier one.
    const TypeInfo* info() const { return info_; }

  private:
    TypeInfo* info_;
};

template <class T>
TypeBuilder<T> Reflect(std::string name) {
    return TypeBuilder<T>(detail::BeginType(detail::DescribeType<T>(std::move(name))));
}

}  // namespace engine
