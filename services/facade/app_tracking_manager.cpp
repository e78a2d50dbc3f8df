#include "services/facade/app_tracking_manager.h"

#include <array>
#include <exception>
#include <string>

#include "services/facade/game_progress_tracing.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 4> kProgressKeys{"LevelIndex", "LevelTag", "TriggerAction",
                                                        "PrevOppLevelIndex"};
}

void AppTrackingManager::TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParams,
                                    bool withGameProgressTracing) {
    try {
        CallbackParameters all;
        if (withGameProgressTracing) {
            const sdk::Parameters progress = GameProgressTracing::Parameters();
            for (std::string_view key : kProgressKeys)
                if (const sdk::Value* value = progress.Find(key))
                    all.emplace_back(key, sdk::ValueText(*value));
        }
        all.insert(all.end(), callbackParams.begin(), callbackParams.end());
        sdk::Attribution::TrackEvent(eventToken, all);
    } catch (const std::exception& e) {
        TransportLayerLogger::LogError(std::string("Exception in AppTrackingManager.TrackEvent -> ") +
                                       e.what());
    }
}

}  // namespace game
