#pragma once
// The telemetry layer's log lines, with its fixed prefixes. The ordinary-level forms are compiled out
// of this build; the error forms always write (the labelled one at ordinary level).
#include <string_view>

namespace game {

struct TransportLayerLogger {
    // "TransportLayer -> {message}" at error level.
    static void LogError(std::string_view message);
    // "TransportLayer - {label} -> {message}" at ordinary level.
    static void LogError(std::string_view label, std::string_view message);
};

}  // namespace game
