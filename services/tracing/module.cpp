#include "engine/core/modules.h"
#include "services/facade/game_progress_tracing.h"
#include "services/tracing/in_game_analytics_provider.h"

ENGINE_MODULE_INSTALLER(services_tracing) {
    game::GameProgressTracing::SetSource(&game::InGameAnalyticsProvider::GetGameProgressTracingParameters,
                                         &game::InGameAnalyticsProvider::Initialize);
    game::GameProgressTracing::SetLastLevelIndexUpdater(&game::InGameAnalyticsProvider::UpdateLastLevelIndex);
}
