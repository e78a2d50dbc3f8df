/*
 * Keeps the provider's callbacks in one StaticState object and forwards to them, testing each
 * first because calling an empty std::function throws.
 */
#include "services/facade/game_progress_tracing.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
struct GameProgressTracingStatics {
    GameProgressTracing::Source source;
    std::function<void()> initialize;
    std::function<void()> updateLastLevelIndex;
};
GameProgressTracingStatics& S() {
    return engine::StaticState<GameProgressTracingStatics>();
}
}  // namespace

// Replaces both callbacks together: leaving out initialize clears an earlier one. The level index
// updater is set separately and stays as it is.
void GameProgressTracing::SetSource(Source source, std::function<void()> initialize) {
    S().source = std::move(source);
    S().initialize = std::move(initialize);
}

void GameProgressTracing::Initialize() {
    if (S().initialize) S().initialize();
}

sdk::Parameters GameProgressTracing::Parameters() {
    return S().source ? S().source() : sdk::Parameters{};
}

void GameProgressTracing::SetLastLevelIndexUpdater(std::function<void()> updater) {
    S().updateLastLevelIndex = std::move(updater);
}

void GameProgressTracing::UpdateLastLevelIndex() {
    if (S().updateLastLevelIndex) S().updateLastLevelIndex();
}

}  // namespace game
