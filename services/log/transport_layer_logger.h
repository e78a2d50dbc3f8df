#pragma once
// The telemetry layer's log lines, with its fixed prefixes "TransportLayer -> {message}" and
// "TransportLayer - {label} -> {message}". The ordinary-level forms exist only in builds that define
// VS_TL_LOGS, and TL_LOG compiles to nothing (arguments included) without it; the error forms always
// write (the labelled one at ordinary level).
#include <string_view>

namespace game {

struct TransportLayerLogger {
#ifdef VS_TL_LOGS
    static void Log(std::string_view message);
    static void Log(std::string_view label, std::string_view message);
#endif
    // "TransportLayer -> {message}" at warning level: something the layer works around.
    static void LogWarning(std::string_view message);
    // "TransportLayer -> {message}" at error level.
    static void LogError(std::string_view message);
    // "TransportLayer - {label} -> {message}" at ordinary level.
    static void LogError(std::string_view label, std::string_view message);
};

}  // namespace game

#ifdef VS_TL_LOGS
#define TL_LOG(...) ::game::TransportLayerLogger::Log(__VA_ARGS__)
#else
#define TL_LOG(...) ((void)0)
#endif
