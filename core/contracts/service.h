#pragma once
// A narrow interface one module provides and others call, found through the current runtime: a
// fresh runtime has no providers. The provider is usually a component that provides itself while it
// exists (Provide in Awake, Withdraw in OnDestroy); a caller handles the absent provider, which
// reads as a scene without that module.
#include "engine/core/runtime.h"

namespace game::contracts {

template <class Interface>
class Service {
  public:
    // Null when nothing provides the interface.
    static Interface* Get() {
        auto* runtime = engine::Runtime::TryCurrent();
        auto* slot = runtime ? runtime->TryStatics<Slot>() : nullptr;
        return slot ? slot->provider : nullptr;
    }
    // Replaces the current provider.
    static void Provide(Interface* provider) { engine::StaticState<Slot>().provider = provider; }
    // Removes `provider` if it is still the current one (a later provider stays).
    static void Withdraw(const Interface* provider) {
        auto* runtime = engine::Runtime::TryCurrent();
        auto* slot = runtime ? runtime->TryStatics<Slot>() : nullptr;
        if (slot && slot->provider == provider) slot->provider = nullptr;
    }

  private:
    struct Slot {
        Interface* provider = nullptr;
    };
};

}  // namespace game::contracts
