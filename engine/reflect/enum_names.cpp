/*
 * Keeps one process-wide table of enum names per C++ enum type, reachable by type or by the name
 * it was registered under. RegisterEnumTable fills both maps under one lock, AddEnumEntry appends
 * to a table already there, and the two find functions hand out pointers into the type map. A type
 * must be registered before entries can be added to it.
 */
#include "engine/reflect/enum_names.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

namespace {
// Type metadata, not game state: filled at start-up and shared by every runtime.
struct EnumRegistry {
    std::mutex mutex;
    std::unordered_map<std::type_index, EnumTable> byType;
    std::unordered_map<std::string, std::type_index> byName;
};
EnumRegistry& TheEnums() {
    static EnumRegistry registry;
    return registry;
}
}  // namespace

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    // A linear scan in declaration order; NameOf works the same way, so if a table was registered
    // with two names for one value, the earlier name is the one returned.
    for (const auto& [n, v] : entries)
        if (n == name) return v;
    return std::nullopt;
}

const std::string* EnumTable::NameOf(std::int64_t value) const {
    for (const auto& [n, v] : entries)
        if (v == value) return &n;
    return nullptr;
}

namespace detail {

void RegisterEnumTable(std::type_index type, EnumTable table) {
    EnumRegistry& r = TheEnums();
    std::unique_lock lock(r.mutex);
    if (r.byType.contains(type)) return;
    if (r.byName.contains(table.typeName)) {
        // Released first, so that logging doesn't run while the registry is locked.
        lock.unlock();
        Debug::LogError("RegisterEnum: another enum type is already registered as '" + table.typeName + "'");
        return;
    }
    // The name must be copied into this map before the next line moves the table away.
    r.byName.emplace(table.typeName, type);
    r.byType.emplace(type, std::move(table));
}

bool AddEnumEntry(std::type_index type, std::string name, std::int64_t value) {
    EnumRegistry& r = TheEnums();
    std::unique_lock lock(r.mutex);
    auto it = r.byType.find(type);
    std::string fault;
    if (it == r.byType.end()) {
        fault = "no enum is registered for the value '" + name + "'";
    } else {
        EnumTable& table = it->second;
        const auto taken = table.ValueOf(name);
        const std::string* holder = table.NameOf(value);
        // Checked before the conflicts, because an exact repeat also finds its value held, by
        // itself.
        if (taken && *taken == value) return true;
        if (taken)
            fault = table.typeName + ": '" + name + "' names another value already";
        else if (holder)
            fault = table.typeName + ": value " + std::to_string(value) + " is '" + *holder + "' already";
        else {
            table.entries.emplace_back(std::move(name), value);
            return true;
        }
    }
    lock.unlock();
    Debug::LogError("AddEnumValue: " + fault + "; not added");
    return false;
}

const EnumTable* FindEnumTable(std::type_index type) {
    EnumRegistry& r = TheEnums();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : &it->second;
}

}  // namespace detail

const EnumTable* FindEnum(std::string_view typeName) {
    EnumRegistry& r = TheEnums();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(typeName));
    // A name is only ever stored together with its type's table, so at() finds it.
    return it == r.byName.end() ? nullptr : &r.byType.at(it->second);
}

}  // namespace engine
