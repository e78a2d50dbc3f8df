/*
 * Keeps the enumerations declared through `Register` in one locked table and turns stored
 * positions back into values. `Put` files an entry under its type name; `Contains`, `Values` and
 * `Resolve` read it through `Lookup`. `ToEnum` hands the wanted C++ type to `Resolve`, which gives
 * a value only if name, type and position all fit.
 */
#include "core/utils/serializable_enum.h"

#include <map>

#include "engine/core/log.h"

namespace game {

namespace {

struct Entry {
    std::type_index type;
    std::vector<EnumRegistry::Value> values;
};

struct Table {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Returns a copy, so callers can use the entry after the lock is released, even if another thread
// replaces it.
std::optional<Entry> Lookup(std::string_view typeName) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto it = table.entries.find(typeName);
    if (it == table.entries.end()) return std::nullopt;
    return it->second;
}

}  // namespace

void EnumRegistry::Put(std::string_view typeName, std::type_index type, std::vector<Value> values) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    table.entries.insert_or_assign(std::string(typeName), Entry{type, std::move(values)});
}

bool EnumRegistry::Contains(std::string_view typeName) {
    return Lookup(typeName).has_value();
}

std::vector<EnumRegistry::Value> EnumRegistry::Values(std::string_view typeName) {
    auto entry = Lookup(typeName);
    return entry ? entry->values : std::vector<Value>{};
}

std::optional<int> SerializableEnum::Resolve(std::type_index expected) const {
    const auto entry = Lookup(_type);
    if (!entry) {
        engine::Debug::LogError("SerializableEnum --> unknown enumeration type \"" + _type + "\"");
        return std::nullopt;
    }
    if (entry->type != expected) {
        engine::Debug::LogError("SerializableEnum --> \"" + _type + "\" is not the requested enumeration");
        return std::nullopt;
    }
    // `_value` is a position, not the enumerator's number: with declared values 10 and 20,
    // position 1 gives 20 and position 2 is refused.
    if (_value < 0 || static_cast<std::size_t>(_value) >= entry->values.size()) {
        engine::Debug::LogError("SerializableEnum --> " + _type + " has no value at position " +
                                std::to_string(_value));
        return std::nullopt;
    }
    return entry->values[static_cast<std::size_t>(_value)].value;
}

}  // namespace game
