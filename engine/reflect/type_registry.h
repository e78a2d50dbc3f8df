#pragma once
// The reflection registry: component and record types by name, each with its serialised fields
// (name, kind, and how to write a parsed value into an object). Content loaders look types and
// fields up here; `reflect.h` is how a class declares itself.
//
// Types are metadata, not game state: one registry serves every runtime. Register at start-up,
// before content loads; lookups are thread-safe, registration and loading at the same time are not.
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/reflect/asset_address.h"

namespace engine {

class Object;
class GameObject;
class Component;
struct TypeInfo;
struct FieldInfo;

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Quat,
    List,
    Record,
    ObjectRef,     // Ref<GameObject>: an object of the same template, by path
    ComponentRef,  // Ref<C>: a component of the same template, by path (and type)
    Asset,         // an AssetAddress<K>: a typed address string
    Calls,         // an AuthoredEvent: authored calls of methods on components of the same template
};

const char* FieldKindName(FieldKind kind);

// What a field holds, for parsing and validation.
struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::int64_t min = 0, max = 0;  // Int: the range of the member's type
    // Enum and Record: looked up when content is parsed, so types may register in any order.
    // ComponentRef: the referenced class, for messages.
    std::optional<std::type_index> cppType;
    std::shared_ptr<const FieldType> element;  // List
    AssetKind asset = AssetKind::Address;      // Asset
    // ComponentRef: whether a component of this type can be held by the field.
    bool (*accepts)(const TypeInfo& component) = nullptr;
};

// A reference resolved at load time: the index of the target object in the template's object list
// (preorder) and of the component in that object's component list (its transform first).
struct RefTarget {
    int object = -1;     // < 0: no target (authored null)
    int component = -1;  // < 0: the GameObject itself
};

struct FieldValue;
struct RecordValue {
    std::vector<FieldValue> fields;  // the authored fields only; the others keep their defaults
};

// A parsed, checked field value. Numbers are widened (int64, double) and vectors and colours kept as
// vec4; the write narrows them to the member's type, whose range the parse has checked.
struct Value {
    std::variant<std::monostate, std::int64_t, double, bool, std::string, glm::vec4, glm::quat, RefTarget,
                 std::vector<Value>, RecordValue>
        data;
};

// The objects of one instantiation, which references resolve against.
struct WriteContext {
    std::span<GameObject* const> objects;
    std::span<const std::uint32_t> firstComponent;  // per object: index of its first component below
    std::span<Component* const> components;

    Object* Resolve(RefTarget target) const;
};

struct FieldInfo {
    using Writer = std::function<void(void* owner, const Value& value, const WriteContext& context)>;
    std::string name;
    FieldType type;
    Writer write;  // `owner` points at an object of the declaring type
};

struct FieldValue {
    const FieldInfo* field = nullptr;
    Value value;
};

// What a content rule (TypeBuilder::Rule) sees of one authored component once its whole document has
// been read: its authored values, those of the components its references point at, and the means to
// refuse the document. Rules check what no single field can: a list that must not be empty, counts
// that must agree across components.
class AuthoredComponent {
  public:
    virtual ~AuthoredComponent() = default;
    // The authored value of the field; null when the document leaves it at its default.
    virtual const Value* Field(std::string_view name) const = 0;
    // The authored component `target` names; null for no target, or one that is an object.
    virtual std::unique_ptr<AuthoredComponent> Target(RefTarget target) const = 0;
    // Refuses the document: "<file>: <JSON path of the field>: <what>".
    virtual void Fault(std::string_view field, std::string_view what) const = 0;

    // The targets of a reference list field, authored nulls left out (none when not authored).
    std::vector<RefTarget> Targets(std::string_view field) const;
};

using ContentRule = void (*)(const AuthoredComponent& component);

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    bool isComponent = false;
    bool isBehaviour = false;
    bool isTransform = false;  // Transform or a class that replaces it (RectTransform)
    // Components: adds one to an object (a Transform returns the object's own). Null for records
    // and abstract classes, which serve as bases and reference types only.
    Component* (*addTo)(GameObject& object) = nullptr;
    // Components: the component as the registered class, the `owner` its fields' writers expect.
    void* (*self)(Component* component) = nullptr;
    // Records: a default-constructed instance (data assets). Null when not default-constructible.
    std::shared_ptr<void> (*makeRecord)() = nullptr;
    // Components: throws a null pointer of the class. Catching it as C* is the one way to ask
    // "is this class a C?" without an instance, which references need before anything exists.
    void (*throwAsPointer)() = nullptr;
    std::deque<FieldInfo> fields;    // a deque, so parsed values may keep pointers to fields
    std::vector<ContentRule> rules;  // components: run on each authored one once its document is read

    const FieldInfo* FindField(std::string_view fieldName) const;
};

struct TypeRegistry {
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }
    static std::vector<const TypeInfo*> All();
};

namespace detail {
// A new entry for `info.type`; null when the type is already registered (its registration function
// ran before: the builder then does nothing) or the name is taken by another type (logged).
TypeInfo* BeginType(TypeInfo info, bool ensureKernelTypes = true);
}  // namespace detail

}  // namespace engine
