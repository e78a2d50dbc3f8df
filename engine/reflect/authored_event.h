#pragma once
// An event whose calls content authors: a list of (target object, component type, method, argument)
// that a template fills and code invokes, plus listeners that code adds at run time.
//
//     "OnGameStart": [
//       {"target": "Level/Pendulum", "component": "Pendulum", "method": "StartSwinging"},
//       {"target": "Level/Hint", "component": "HintText", "method": "Show", "argument": "Look here"}
//     ]
//
// The methods are those of the engine's method table (engine/core/methods.h). Loading checks every
// call: the target object must exist, carry the named component, and the component's class must have
// the method; a fault names the file and the JSON path of the call. The argument is optional: a
// string, an integer or a number.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/methods.h"
#include "engine/core/object.h"

namespace engine {

class AuthoredEvent {
  public:
    struct Call {
        Ref<Component> target;
        std::string method;
        MethodArg argument;
    };

    // The authored calls in order, then the listeners. A call whose target is gone is skipped; a call
    // the target cannot take is logged as an error and skipped. The calls run in order even when one
    // of them fails.
    void Invoke();

    // A listener added at run time, called after the authored calls.
    template <class... A>
    SubscriptionToken AddListener(A&&... args) {
        return _listeners.Subscribe(std::forward<A>(args)...);
    }
    template <class... A>
    bool RemoveListener(A&&... args) {
        return _listeners.Unsubscribe(std::forward<A>(args)...);
    }

    const std::vector<Call>& calls() const { return _calls; }
    void SetCalls(std::vector<Call> calls) { _calls = std::move(calls); }

  private:
    std::vector<Call> _calls;
    Event<> _listeners;
};

}  // namespace engine
