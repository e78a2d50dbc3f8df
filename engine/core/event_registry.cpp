#include "engine/core/event_registry.h"

namespace engine {

namespace {
std::pair<std::string, std::string> Key(std::string_view typeName, std::string_view eventName) {
    return {std::string(typeName), std::string(eventName)};
}
}  // namespace

void EventRegistry::Put(std::string_view typeName, std::string_view eventName, Entry entry) {
    auto& entries = StaticState<State>().entries;
    entries.insert_or_assign(Key(typeName, eventName), entry);
}

const EventRegistry::Entry* EventRegistry::Get(std::string_view typeName, std::string_view eventName) {
    Runtime* runtime = Runtime::TryCurrent();
    State* state = runtime ? runtime->TryStatics<State>() : nullptr;
    if (!state) return nullptr;
    auto it = state->entries.find(Key(typeName, eventName));
    return it == state->entries.end() ? nullptr : &it->second;
}

bool EventRegistry::Contains(std::string_view typeName, std::string_view eventName) {
    return Get(typeName, eventName) != nullptr;
}

void EventRegistry::Unregister(std::string_view typeName, std::string_view eventName) {
    Runtime* runtime = Runtime::TryCurrent();
    if (State* state = runtime ? runtime->TryStatics<State>() : nullptr)
        state->entries.erase(Key(typeName, eventName));
}

}  // namespace engine
