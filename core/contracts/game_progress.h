#pragma once
// The game-progress parameters most events carry ("TriggerAction", "LevelIndex",
// "PrevOppLevelIndex", "LevelTag"), as the facades ask for them. The telemetry layer's tracing
// provider builds them; it reads the level session and the touches, so it sits above the facades
// and provides this from its module's installer, for the current runtime. Without a provider,
// events asked to carry the parameters carry none, and the calls do nothing.
#include "core/contracts/service.h"

namespace sdk {
class Parameters;
}  // namespace sdk

namespace game::contracts {

class GameProgressSource {
  public:
    // Starts the provider (its touch tracking); the service root calls it at its second boot step.
    virtual void Initialize() = 0;
    // A new map on every call.
    virtual sdk::Parameters Parameters() const = 0;
    // An ad opportunity happened: its level becomes "PrevOppLevelIndex".
    virtual void UpdateLastLevelIndex() = 0;

  protected:
    ~GameProgressSource() = default;
};

}  // namespace game::contracts
