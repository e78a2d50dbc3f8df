/*
 * Keeps one table of type-erased events and one of type names with their property names, both held
 * in the current runtime's statics. Registration goes through StaticState, while lookups and
 * removal use TryCurrent and TryStatics, so without a runtime or a state they answer false, null
 * or an empty token, or do nothing. Subscribing and unsubscribing both find the entry through Get
 * and then run the closures stored in it.
 */
#include "engine/core/event_registry.h"

namespace engine {

namespace {
// Copies both names, so a stored key never points into the caller's characters.
std::pair<std::string, std::string> Key(std::string_view typeName, std::string_view eventName) {
    return {std::string(typeName), std::string(eventName)};
}
}  // namespace

void EventRegistry::Put(std::string_view typeName, std::string_view eventName, Entry entry) {
    State& state = StaticState<State>();
    state.entries.insert_or_assign(Key(typeName, eventName), std::move(entry));
    // A type that is already known keeps its property names, because try_emplace leaves an
    // existing set untouched.
    state.types.try_emplace(std::string(typeName));
}

void EventRegistry::RegisterType(std::string_view typeName, const std::vector<std::string>& properties) {
    auto& names = StaticState<State>().types[std::string(typeName)];
    names.insert(properties.begin(), properties.end());
}

bool EventRegistry::HasType(std::string_view typeName) {
    Runtime* runtime = Runtime::TryCurrent();
    State* state = runtime ? runtime->TryStatics<State>() : nullptr;
    return state && state->types.find(typeName) != state->types.end();
}

bool EventRegistry::HasProperty(std::string_view typeName, std::string_view property) {
    Runtime* runtime = Runtime::TryCurrent();
    State* state = runtime ? runtime->TryStatics<State>() : nullptr;
    if (!state) return false;
    auto it = state->types.find(typeName);
    return it != state->types.end() && it->second.find(property) != it->second.end();
}

SubscriptionToken EventRegistry::SubscribeSignal(std::string_view typeName, std::string_view eventName,
                                                 std::function<void()> handler) {
    const Entry* entry = Get(typeName, eventName);
    // An empty handler is turned away here; wrapped and subscribed, it would throw
    // std::bad_function_call once the event fired.
    return entry && handler ? entry->subscribe(std::move(handler)) : SubscriptionToken{};
}

bool EventRegistry::UnsubscribeSignal(std::string_view typeName, std::string_view eventName,
                                      SubscriptionToken token) {
    const Entry* entry = Get(typeName, eventName);
    return entry && entry->unsubscribe(token);
}

const EventRegistry::Entry* EventRegistry::Get(std::string_view typeName, std::string_view eventName) {
    Runtime* runtime = Runtime::TryCurrent();
    State* state = runtime ? runtime->TryStatics<State>() : nullptr;
    if (!state) return nullptr;
    auto it = state->entries.find(Key(typeName, eventName));
    // Map nodes don't move, so the pointer outlives other insertions but not the erasure of this
    // entry.
    return it == state->entries.end() ? nullptr : &it->second;
}

bool EventRegistry::Contains(std::string_view typeName, std::string_view eventName) {
    return Get(typeName, eventName) != nullptr;
}

// Removes just the event; its type name stays, so HasType still answers true afterwards.
void EventRegistry::Unregister(std::string_view typeName, std::string_view eventName) {
    Runtime* runtime = Runtime::TryCurrent();
    if (State* state = runtime ? runtime->TryStatics<State>() : nullptr)
        state->entries.erase(Key(typeName, eventName));
}

}  // namespace engine
