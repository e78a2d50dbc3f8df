#pragma once
// Static events looked up by (type name, event name), for the few places that attach to another
// subsystem's event without including its header, and the type names (with their public property
// names) such a place may ask for. Entries belong to the current runtime: a fresh runtime starts with
// none, and the events themselves live in the owners' StaticState.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace engine {

class EventRegistry {
  public:
    // Registers `event` (any event type) under its owner's type name and its own name; registering the
    // same names again replaces the entry. Needs a current runtime.
    // Registering an event registers its type name too.
    template <class E>
    static void Register(std::string_view typeName, std::string_view eventName, E& event) {
        Put(typeName, eventName,
            Entry{&event, std::type_index(typeid(E)),
                  [&event](std::function<void()> handler) {
                      return event.Subscribe([handler = std::move(handler)](auto&&...) { handler(); });
                  },
                  [&event](SubscriptionToken token) { return event.Unsubscribe(token); }});
    }

    // A type known by name, with the names of its public properties; registering again adds names.
    static void RegisterType(std::string_view typeName, const std::vector<std::string>& properties = {});
    static bool HasType(std::string_view typeName);
    static bool HasProperty(std::string_view typeName, std::string_view property);

    // Subscribes a handler that ignores the event's arguments; an empty token when no such event is
    // registered.
    static SubscriptionToken SubscribeSignal(std::string_view typeName, std::string_view eventName,
                                             std::function<void()> handler);
    static bool UnsubscribeSignal(std::string_view typeName, std::string_view eventName,
                                  SubscriptionToken token);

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
        std::function<SubscriptionToken(std::function<void()>)> subscribe;
        std::function<bool(SubscriptionToken)> unsubscribe;
    };
    struct State {
        std::map<std::pair<std::string, std::string>, Entry, std::less<>> entries;
        std::map<std::string, std::set<std::string, std::less<>>, std::less<>> types;
    };
    static void Put(std::string_view typeName, std::string_view eventName, Entry entry);
    static const Entry* Get(std::string_view typeName, std::string_view eventName);
};

}  // namespace engine
