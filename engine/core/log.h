#pragma once
// The engine's log stream: typed entries with a message and a stack trace, delivered to handlers on
// the thread that logged. `Debug` is the game-facing front; `LogCapture` collects entries in tests.
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numeric values are part of the interface: colour tables and filters are indexed by them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);
// Error, Assert and Exception are failures; Warning is below them and Log below that.
int LogSeverity(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

// The entry as one line for a person reading a terminal: "<level>: <where>: <message>", where is the
// logging call's file (relative to the source tree) and line; the message's line breaks are folded.
std::string FormatLogLine(const LogEntry& entry);

// Thread-safe: handlers may be added, removed and called from any thread. A handler runs on the
// thread that logged; a handler that logs itself is not re-entered on that thread.
class LogStream {
  public:
    using Handler = std::function<void(const LogEntry&)>;
    using HandlerId = std::uint64_t;

    HandlerId AddHandler(Handler handler);
    void RemoveHandler(HandlerId id);
    void Write(LogType type, std::string message, std::string stackTrace);

    // Mirror entries at or above this severity to stderr (Error is the most severe).
    void SetEchoToStderr(bool echo) { echo_ = echo; }

  private:
    std::mutex mutex_;
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId nextId_ = 1;
    bool echo_ = false;
};

// Where a log call was made. Filled from the caller's default arguments; the compiler builtins work on
// both g++ and clang, which std::source_location does not with every library version.
struct CallSite {
    const char* file = "";
    int line = 0;
    const char* function = "";
    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

// Game-facing logging, as the game code expects to call it.
struct Debug {
    static void Log(std::string_view message, CallSite at = CallSite::Here());
    static void LogWarning(std::string_view message, CallSite at = CallSite::Here());
    static void LogError(std::string_view message, CallSite at = CallSite::Here());
    static void LogAssertion(std::string_view message, CallSite at = CallSite::Here());
    static void LogException(const std::exception& e, std::string_view context = {},
                             CallSite at = CallSite::Here());
    static void Write(LogType type, std::string_view message, std::string stackTrace);
};

// Collects every entry of the current runtime's log while it lives (tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    LogStream::HandlerId id_ = 0;
};

}  // namespace engine
