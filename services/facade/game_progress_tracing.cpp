#include "services/facade/game_progress_tracing.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
struct GameProgressTracingStatics {
    GameProgressTracing::Source source;
};
GameProgressTracingStatics& S() {
    return engine::StaticState<GameProgressTracingStatics>();
}
}  // namespace

void GameProgressTracing::SetSource(Source source) {
    S().source = std::move(source);
}

sdk::Parameters GameProgressTracing::Parameters() {
    return S().source ? S().source() : sdk::Parameters{};
}

}  // namespace game
