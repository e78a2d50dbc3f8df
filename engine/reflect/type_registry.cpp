/*
 * Keeps a single registry of types that can be looked up by name or by C++ type. Registration goes
 * through BeginType, which stores an entry and returns a pointer to it; AddBaseFields and AddField
 * then fill that entry. Lookups first make sure that Transform and GameObject are registered, then
 * search under the registry's mutex. The mutex guards the table of types but not the fields inside
 * an entry, so an entry must be filled before others read it. Resolve and Targets work on parsed
 * references instead of on the registry.
 */
#include "engine/reflect/type_registry.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/reflect/reflect.h"

namespace engine {

std::vector<RefTarget> AuthoredComponent::Targets(std::string_view field) const {
    std::vector<RefTarget> targets;
    const Value* value = Field(field);
    const auto* items = value ? std::get_if<std::vector<Value>>(&value->data) : nullptr;
    if (!items) return targets;
    // Items that hold something other than a RefTarget are skipped too, so the result can be
    // shorter than the authored list and its positions need not match the list's.
    for (const Value& item : *items)
        if (const auto* target = std::get_if<RefTarget>(&item.data); target && target->object >= 0)
            targets.push_back(*target);
    return targets;
}

namespace {

// The deque owns the entries and both maps point into it, so an entry must be added to all three
// under the mutex and never be removed from the deque alone.
struct Registry {
    std::mutex mutex;
    std::deque<TypeInfo> types;  // a deque: TypeInfo addresses stay valid as types are added
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

// A function-local static is built on first use, so types can be registered from static
// initialisers elsewhere whatever order those run in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Placement and the object's own settings, which every template sets through the same fields as any
// component's.
void RegisterKernelTypes() {
    // The false keeps BeginType from calling EnsureKernelTypes again: this already runs inside its
    // call_once, and re-entering the same once_flag would deadlock.
    TypeBuilder<Transform>(detail::BeginType(detail::DescribeType<Transform>("Transform"), false))
        .Property("position", &Transform::SetLocalPosition)
        .Property("rotation", &Transform::SetLocalRotation)
        .Property("scale", &Transform::SetLocalScale);
    TypeBuilder<GameObject>(detail::BeginType(detail::DescribeType<GameObject>("GameObject"), false))
        .Property("name", &GameObject::set_name)
        .Property("active", &GameObject::SetActive)
        .Property("layer", &GameObject::set_layer)
        .Property("tag", &GameObject::set_tag);
}

void EnsureKernelTypes() {
    static std::once_flag once;
    std::call_once(once, RegisterKernelTypes);
}

}  // namespace

// The switch has no default, which lets a compiler warn when a new kind lacks a name; a value
// outside the enumerators falls through to "?".
const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::Bool:
            return "bool";
        case FieldKind::String:
            return "string";
        case FieldKind::Enum:
            return "enum";
        case FieldKind::Vec2:
            return "vec2";
        case FieldKind::Vec3:
            return "vec3";
        case FieldKind::Vec4:
            return "vec4";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Quat:
            return "rotation";
        case FieldKind::List:
            return "list";
        case FieldKind::Record:
            return "record";
        case FieldKind::ObjectRef:
            return "object reference";
        case FieldKind::ComponentRef:
            return "component reference";
        case FieldKind::Asset:
            return "asset address";
        case FieldKind::Calls:
            return "calls";
    }
    return "?";
}

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Address:
            return "catalogue address";
        case AssetKind::Sprite:
            return "sprite name";
        case AssetKind::AudioClip:
            return "audio clip name";
        case AssetKind::Controller:
            return "animator controller name";
        case AssetKind::Text:
            return "text resource path";
        case AssetKind::Font:
            return "font resource path";
        case AssetKind::Material:
            return "material name";
        case AssetKind::Cubemap:
            return "cube map name";
    }
    return "?";
}

Object* WriteContext::Resolve(RefTarget target) const {
    if (target.object < 0 || static_cast<std::size_t>(target.object) >= objects.size()) return nullptr;
    const auto object = static_cast<std::size_t>(target.object);
    if (target.component < 0) return objects[object];
    // All objects' components lie in one flat array. With firstComponent {0, 3}, the target
    // {object 1, component 2} is components[3 + 2]. Only the end of the whole array is checked,
    // not the end of this object's own run.
    const std::size_t index = firstComponent[object] + static_cast<std::size_t>(target.component);
    return index < components.size() ? components[index] : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    // Must come before the lock: the first call registers the kernel types through BeginType,
    // which takes the same non-recursive mutex.
    EnsureKernelTypes();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    EnsureKernelTypes();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    EnsureKernelTypes();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Pointers come out in registration order and stay valid as more types are added, but the
    // vector itself is a snapshot.
    std::vector<const TypeInfo*> out;
    for (const TypeInfo& t : r.types) out.push_back(&t);
    return out;
}

namespace detail {

TypeInfo* BeginType(TypeInfo info, bool ensureKernelTypes) {
    if (ensureKernelTypes) EnsureKernelTypes();
    Registry& r = TheRegistry();
    std::unique_lock lock(r.mutex);
    if (r.byType.contains(info.type)) {
        // The same type under the same name is a repeated registration and ends quietly; only a
        // differing name is reported below.
        if (r.byType.at(info.type)->name == info.name) return nullptr;
        // The name is copied while the lock is held, and the lock is released before logging so
        // that no logging code runs with the registry locked.
        const std::string earlier = r.byType.at(info.type)->name;
        lock.unlock();
        Debug::LogError("Reflect: '" + info.name + "' is already registered as '" + earlier + "'");
        return nullptr;
    }
    if (r.byName.contains(info.name)) {
        lock.unlock();
        Debug::LogError("Reflect: another type is already registered as '" + info.name + "'");
        return nullptr;
    }
    // `info` is moved from here, so the maps take their keys from the stored entry.
    TypeInfo& stored = r.types.emplace_back(std::move(info));
    r.byName.emplace(stored.name, &stored);
    r.byType.emplace(stored.type, &stored);
    return &stored;
}

void AddField(TypeInfo* info, std::string name, FieldType type, FieldInfo::Writer write) {
    // A null entry means that BeginType declined the type, so a repeated registration adds no
    // fields and reports no duplicates.
    if (!info) return;
    if (info->FindField(name)) {
        Debug::LogError("Reflect: " + info->name + " declares the field '" + name + "' twice");
        return;
    }
    info->fields.push_back(FieldInfo{std::move(name), std::move(type), std::move(write)});
}

// Copies the base's fields as they stand now, so the base must already have all of its own; fields
// it gains later do not reach this type. A name the type already has is rejected by AddField,
// which keeps the earlier one.
void AddBaseFields(TypeInfo* info, std::type_index base, void* (*upcast)(void*)) {
    if (!info) return;
    const TypeInfo* baseInfo = TypeRegistry::Find(base);
    if (!baseInfo) {
        Debug::LogError("Reflect: the base class of " + info->name + " is not registered; register it first");
        return;
    }
    for (const FieldInfo& f : baseInfo->fields) {
        // The base's writer expects a pointer to the base, whose address can differ from the
        // derived object's under multiple inheritance, so the new writer converts `owner` before
        // passing it on.
        AddField(info, f.name, f.type,
                 [upcast, write = f.write](void* owner, const Value& v, const WriteContext& c) {
                     write(upcast(owner), v, c);
                 });
    }
}

}  // namespace detail

}  // namespace engine
