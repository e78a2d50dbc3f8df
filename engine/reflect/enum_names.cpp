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
        lock.unlock();
        Debug::LogError("RegisterEnum: another enum type is already registered as '" + table.typeName + "'");
        return;
    }
    r.byName.emplace(table.typeName, type);
    r.byType.emplace(type, std::move(table));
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
    return it == r.byName.end() ? nullptr : &r.byType.at(it->second);
}

}  // namespace engine
