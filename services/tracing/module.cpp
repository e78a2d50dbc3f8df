/*
 * Makes the static analytics provider available through the game-progress contract, with an
 * adapter that forwards each call.
 */
#include "core/contracts/game_progress.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "services/tracing/in_game_analytics_provider.h"

namespace {

// The provider as the facades reach it, one per runtime.
struct TracedGameProgress final : game::contracts::GameProgressSource {
    void Initialize() override { game::InGameAnalyticsProvider::Initialize(); }
    sdk::Parameters Parameters() const override {
        return game::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    }
    void UpdateLastLevelIndex() override { game::InGameAnalyticsProvider::UpdateLastLevelIndex(); }
};

}  // namespace

// The adapter is registered by address, so it lives in the runtime's static state rather than in a
// local of the installer.
ENGINE_MODULE_INSTALLER(services_tracing) {
    game::contracts::Service<game::contracts::GameProgressSource>::Provide(
        &engine::StaticState<TracedGameProgress>());
}
