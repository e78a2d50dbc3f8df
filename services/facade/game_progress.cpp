/*
 * Forwards each call to the provider that contracts::Service returns at that moment; no pointer is
 * kept here, so the lookup and its null test are repeated in every function.
 */
#include "services/facade/game_progress.h"

#include "core/contracts/game_progress.h"

namespace game {

sdk::Parameters GameProgressParameters() {
    const contracts::GameProgressSource* source = contracts::Service<contracts::GameProgressSource>::Get();
    return source ? source->Parameters() : sdk::Parameters{};
}

void InitializeGameProgress() {
    if (auto* source = contracts::Service<contracts::GameProgressSource>::Get()) source->Initialize();
}

void UpdateGameProgressLastLevelIndex() {
    if (auto* source = contracts::Service<contracts::GameProgressSource>::Get())
        source->UpdateLastLevelIndex();
}

}  // namespace game
