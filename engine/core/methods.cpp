#include "engine/core/methods.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

namespace {
struct Entry {
    const std::type_info* type;
    MethodTable::Matcher matches;
    MethodTable::Thunk call;
    MethodTable::ClassMatcher matchesClass;
};
// Type metadata, not game state: filled once at start-up and shared by every runtime.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<Entry>> byName;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
const Entry* Find(Component& component, std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    if (it == r.byName.end()) return nullptr;
    // The component's own class first, so a derived class's method shadows its base's.
    for (const Entry& e : it->second)
        if (*e.type == typeid(component)) return &e;
    for (const Entry& e : it->second)
        if (e.matches(component)) return &e;
    return nullptr;
}
}  // namespace

void MethodTable::Register(std::string name, const std::type_info& type, Matcher matches, Thunk call,
                           ClassMatcher matchesClass) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Again for the same class (a module installer runs for every runtime): the new one replaces it.
    auto& entries = r.byName[std::move(name)];
    for (Entry& e : entries) {
        if (*e.type == type) {
            e = {&type, matches, std::move(call), matchesClass};
            return;
        }
    }
    entries.push_back({&type, matches, std::move(call), matchesClass});
}

bool MethodTable::Invoke(Component& component, std::string_view name, const MethodArg& arg) {
    const Entry* e = Find(component, name);
    if (!e) return false;
    e->call(component, arg);
    return true;
}

bool MethodTable::Has(Component& component, std::string_view name) {
    return Find(component, name) != nullptr;
}

bool MethodTable::HasForClass(std::type_index type, void (*throwAsPointer)(), std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    if (it == r.byName.end()) return false;
    for (const Entry& e : it->second)
        if (std::type_index(*e.type) == type || (e.matchesClass && e.matchesClass(throwAsPointer)))
            return true;
    return false;
}

}  // namespace engine
