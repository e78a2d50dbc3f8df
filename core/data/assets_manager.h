#pragma once
// A component of the boot object that only makes itself reachable as a process-wide instance.
#include "engine/core/component.h"

namespace game {

class AssetsManager : public engine::Behaviour {
  public:
    // Stores this component as the instance.
    void Initialize();
    // The stored instance, or null (also once its object is gone).
    static AssetsManager* Instance();
};

}  // namespace game
