/*
 * Writes the layer's log lines: two helpers build the prefixed text, the public methods choose the
 * engine's level, and Format makes the message for the header's templates.
 */
#include "services/log/transport_layer_logger.h"

#include <string>

#include "engine/core/log.h"

namespace game {

namespace {
std::string Plain(std::string_view message) {
    return "TransportLayer -> " + std::string(message);
}
std::string Labelled(std::string_view label, std::string_view message) {
    return "TransportLayer - " + std::string(label) + " -> " + std::string(message);
}
}  // namespace

#ifdef VS_TL_LOGS
void TransportLayerLogger::Log(std::string_view message) {
    engine::Debug::Log(Plain(message));
}

void TransportLayerLogger::Log(std::string_view label, std::string_view message) {
    engine::Debug::Log(Labelled(label, message));
}
#endif

// vformat parses the pattern at run time and throws on a mismatch; catching that here keeps a bad
// log pattern from unwinding its caller. "{0} of {1}" with one argument yields that text plus the
// reason.
std::string TransportLayerLogger::Format(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& e) {
        return std::string(format) + " (unformatted: " + e.what() + ")";
    }
}

void TransportLayerLogger::LogWarning(std::string_view message) {
    engine::Debug::LogWarning(Plain(message));
}

void TransportLayerLogger::LogError(std::string_view message) {
    engine::Debug::LogError(Plain(message));
}

void TransportLayerLogger::LogError(std::string_view label, std::string_view message) {
    engine::Debug::Log(Labelled(label, message));
}

}  // namespace game
