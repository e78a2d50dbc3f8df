/*
 * Builds each line as a new string, since a string_view cannot be added to a literal, and passes
 * it to the engine log.
 */
#include "services/facade/transport_layer_logger.h"

#include <string>

#include "engine/core/log.h"

namespace game {

void TransportLayerLogger::LogError(std::string_view message) {
    engine::Debug::LogError("TransportLayer -> " + std::string(message));
}

void TransportLayerLogger::LogError(std::string_view label, std::string_view message) {
    engine::Debug::Log("TransportLayer - " + std::string(label) + " -> " + std::string(message));
}

}  // namespace game
