#pragma once
// Stands in for the telemetry layer's tracing provider in the facades' tests: the parameters it
// hands out come from the test, provided for the current runtime as the provider provides its own.
#include <functional>
#include <utility>

#include "core/contracts/game_progress.h"
#include "engine/core/runtime.h"
#include "sdk/parameters.h"

namespace game::testing {

struct FakeGameProgress final : contracts::GameProgressSource {
    std::function<sdk::Parameters()> parameters;
    void Initialize() override {}
    sdk::Parameters Parameters() const override { return parameters ? parameters() : sdk::Parameters{}; }
    void UpdateLastLevelIndex() override {}
};

inline void ProvideGameProgress(std::function<sdk::Parameters()> parameters) {
    FakeGameProgress& fake = engine::StaticState<FakeGameProgress>();
    fake.parameters = std::move(parameters);
    contracts::Service<contracts::GameProgressSource>::Provide(&fake);
}

}  // namespace game::testing
