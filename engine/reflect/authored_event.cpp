/*
 * Fills an event's call list from a loaded value and runs it. WriteCalls turns each three-part
 * item into a Call and hands the list to the event; Invoke later sends each call through
 * MethodTable, then raises the listeners.
 */
#include "engine/reflect/authored_event.h"

#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"

namespace engine {

void AuthoredEvent::Invoke() {
    // By index: a call may change the list.
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        // A copy, because the invoked method may replace the list through SetCalls and destroy the
        // element being used.
        const Call call = _calls[i];
        Component* target = call.target.get();
        if (!target) continue;
        if (!MethodTable::Invoke(*target, call.method, call.argument))
            Debug::LogError("AuthoredEvent: '" + target->gameObject()->name() + "' has no method '" +
                            call.method + "'");
    }
    _listeners.Raise();
}

namespace detail {

void WriteCalls(AuthoredEvent& event, const Value& value, const WriteContext& context) {
    const auto* items = std::get_if<std::vector<Value>>(&value.data);
    // A value that is not a list leaves the event's present calls alone; an empty list clears
    // them.
    if (!items) return;
    std::vector<AuthoredEvent::Call> calls;
    calls.reserve(items->size());
    for (const Value& item : *items) {
        const auto* parts = std::get_if<std::vector<Value>>(&item.data);
        if (!parts || parts->size() != 3) continue;
        AuthoredEvent::Call call;
        // An object that is not a Component casts to null; the call is still stored, and Invoke
        // skips it.
        if (const auto* target = std::get_if<RefTarget>(&(*parts)[0].data))
            call.target = Ref<Component>(dynamic_cast<Component*>(context.Resolve(*target)));
        if (const auto* method = std::get_if<std::string>(&(*parts)[1].data)) call.method = *method;
        // An argument of another type leaves the Call's default in place.
        const auto& argument = (*parts)[2].data;
        if (const auto* s = std::get_if<std::string>(&argument)) {
            call.argument = *s;
        } else if (const auto* i = std::get_if<std::int64_t>(&argument)) {
            call.argument = static_cast<int>(*i);
        } else if (const auto* d = std::get_if<double>(&argument)) {
            call.argument = static_cast<float>(*d);
        }
        calls.push_back(std::move(call));
    }
    event.SetCalls(std::move(calls));
}

}  // namespace detail

}  // namespace engine
