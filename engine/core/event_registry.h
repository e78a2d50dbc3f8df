#pragma once
// Static events looked up by (type name, event name), for the few places that attach to another
// subsystem's event without including its header. Entries belong to the current runtime: a fresh
// runtime starts with none, and the events themselves live in the owners' StaticState.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/runtime.h"

namespace engine {

class EventRegistry {
  public:
    // Registers `event` (any event type) under its owner's type name and its own name; registering the
    // same names again replaces the entry. Needs a current runtime.
    template <class E>
    static void Register(std::string_view typeName, std::string_view eventName, E& event) {
        Put(typeName, eventName, Entry{&event, std::type_index(typeid(E))});
    }

    // The registered event, or null when none is registered under these names, when it is of another
    // event type, or when there is no current runtime.
    template <class E>
    static E* Find(std::string_view typeName, std::string_view eventName) {
        const Entry* entry = Get(typeName, eventName);
        if (!entry || entry->type != std::type_index(typeid(E))) return nullptr;
        return static_cast<E*>(entry->event);
    }

    static bool Contains(std::string_view typeName, std::string_view eventName);
    static void Unregister(std::string_view typeName, std::string_view eventName);

  private:
    struct Entry {
        void* event;
        std::type_index type;
    };
    struct State {
        std::map<std::pair<std::string, std::string>, Entry, std::less<>> entries;
    };
    static void Put(std::string_view typeName, std::string_view eventName, Entry entry);
    static const Entry* Get(std::string_view typeName, std::string_view eventName);
};

}  // namespace engine
