#pragma once
// The telemetry layer's log lines, with its fixed prefixes "TransportLayer -> {message}" and
// "TransportLayer - {label} -> {message}". The ordinary-level forms exist only in builds that define
// VS_TL_LOGS, and TL_LOG compiles to nothing (arguments included) without it; the error forms always
// write (the labelled one at ordinary level).
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

struct TransportLayerLogger {
    // The label of a labelled formatted line, so that it cannot be taken for the format.
    struct Label {
        std::string_view text;
    };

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

    // The same with a formatted message: "{0}", "{1}" ... name the arguments. A format that does not
    // fit its arguments is written as it stands, with the reason.
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void LogErrorFormat(Label label, std::string_view format, const Args&... args) {
        LogError(label.text, Format(format, fmt::make_format_args(args...)));
    }
#ifdef VS_TL_LOGS
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(Format(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void LogFormat(Label label, std::string_view format, const Args&... args) {
        Log(label.text, Format(format, fmt::make_format_args(args...)));
    }
#endif

  private:
    static std::string Format(std::string_view format, fmt::format_args args);
};

}  // namespace game

#ifdef VS_TL_LOGS
#define TL_LOG(...) ::game::TransportLayerLogger::Log(__VA_ARGS__)
#else
#define TL_LOG(...) ((void)0)
#endif
