/*
 * Keeps one call's parameters as a flat list of pairs and turns their values into text or JSON.
 * Lookups scan the list from the front, and additions go to the end, which is what preserves the
 * order of keys. ToJson carries that order into ordered JSON, with ValueJson picking the form by
 * the type held.
 */
#include "sdk/parameters.h"

#include <algorithm>

#include "engine/core/application.h"

namespace sdk {

namespace {
// A float goes through its shortest text so that 0.3f is written as 0.3, not as its double widening.
double ShortestDouble(float value) {
    // Should the text not parse back, the plain widening is used.
    return engine::invariant::ParseDouble(engine::invariant::ToString(value)).value_or(value);
}
}  // namespace

std::string ValueText(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return {};
            } else {
                return engine::invariant::ToString(v);
            }
        },
        value);
}

nlohmann::ordered_json ValueJson(const Value& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            // Only a float needs the detour through text; the other types go into JSON as they
            // are.
            if constexpr (std::is_same_v<T, float>) {
                return ShortestDouble(v);
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

Parameters::Parameters(std::initializer_list<Entry> entries) {
    // Going through Set keeps keys unique: a=1, b=2, a=3 ends as a=3, b=2, with the first position
    // and the last value.
    for (const auto& [key, value] : entries) Set(key, value);
}

void Parameters::Set(std::string key, Value value) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != _entries.end()) {
        it->second = std::move(value);
    } else {
        _entries.emplace_back(std::move(key), std::move(value));
    }
}

bool Parameters::AddIfAbsent(std::string key, Value value) {
    if (Contains(key)) return false;
    // Appending without a search keeps keys unique only because Contains has just ruled this one
    // out.
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
}

bool Parameters::Remove(std::string_view key) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

const Value* Parameters::Find(std::string_view key) const {
    // The pointer returned leads into the list itself, so a later Set of a new key, AddIfAbsent or
    // Remove can leave it dangling.
    for (const auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

nlohmann::ordered_json Parameters::ToJson() const {
    // Starts as an object so that an empty list gives {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _entries) out[key] = ValueJson(value);
    return out;
}

}  // namespace sdk
