#pragma once
// The developer console's core: it captures the engine's log from any thread into a bounded buffer,
// decides once per run whether this device may see the console (an allow list of SHA-256 digests of
// advertising identifiers), and carries work from other threads to the main thread.
//
// Threads: a logging thread only hands its entry to a pending queue (bounded like the buffer, so a
// thread that logs never waits on the buffer and nothing grows however fast threads log); one
// appender thread moves pending entries into the buffer under the buffer lock and queues a change
// notice for the main thread. Notices of one kind that are already waiting are not queued again, so
// the notice queue stays small also while nothing drains it (before the gate has decided). Settings
// are atomics, written on the main thread and read by the appender under the buffer lock.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/subscription_set.h"

namespace game {

// A set of log types, one bit per type; replaced as a whole.
class LogTypeSet {
  public:
    constexpr LogTypeSet() = default;
    static constexpr LogTypeSet All() { return LogTypeSet(0x1F); }
    static constexpr LogTypeSet FromBits(std::uint8_t bits) { return LogTypeSet(bits & 0x1F); }
    constexpr bool Has(engine::LogType type) const { return (bits_ & Bit(type)) != 0; }
    constexpr LogTypeSet With(engine::LogType type) const { return LogTypeSet(bits_ | Bit(type)); }
    constexpr std::uint8_t bits() const { return bits_; }
    friend constexpr bool operator==(LogTypeSet, LogTypeSet) = default;

  private:
    constexpr explicit LogTypeSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t Bit(engine::LogType type) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(type));
    }
    std::uint8_t bits_ = 0;
};

// The allow list: SHA-256 digests (64 lowercase hexadecimal digits) of the allowed identifiers.
struct InGameConsoleConfigObject {
    std::vector<std::string> _hashedIDFAs;

    const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }
    // Reads {"_hashedIDFAs": ["...", ...]}; null with `error` set when the text is not of that form.
    static std::optional<InGameConsoleConfigObject> Deserialize(std::string_view json, std::string& error);
};

// The console's settings that the commands panel changes (group "In Game Console"), and the allow list.
struct InGameConsoleConfig {
    static constexpr std::string_view kResourcePath = "InGameConsole/Config";
    static constexpr std::string_view kGroup = "In Game Console";

    static engine::Event<LogTypeSet>& LogTypeHandlingIsChanged();
    static engine::Event<int>& MaxTrackedLogCountIsChanged();
    static engine::Event<bool>& StopAfterAnyExceptionFlagIsChanged();

    static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                    bool trackException);
    static void SetMaxTrackedLogCount(int maxTrackedLogCount);
    // The console's current flag (false before the console has started).
    static bool StopAfterAnyException();
    // Raises the change only when the value differs from the current flag.
    static void SetStopAfterAnyException(bool value);

    // The allow list from the resources. A missing resource gives an empty list; a resource that does
    // not parse logs one error and gives an empty list too, so every device is refused.
    static InGameConsoleConfigObject GetFromResources();
    static std::vector<std::string> AllowedUsers();
};

namespace detail {
struct ConsoleShared;
}

class InGameConsole : public std::enable_shared_from_this<InGameConsole> {
  public:
    enum class GateState { Undecided, Allowed, Refused };
    using RoutineFactory = std::function<engine::Routine()>;
    using IdentifierCallback = std::function<void(const std::string& identifier)>;
    // How the console asks the attribution SDK for the advertising identifier; the answer may come on
    // any thread. Without one the request is not made and the console stays undecided for the run.
    using IdentifierRequest = std::function<void(IdentifierCallback answer)>;

    static constexpr int kDefaultMaxTrackedLogCount = 200;

    // The start-up hook (main thread): makes the instance, attaches it to the log and the settings,
    // and asks for the identifier, whose answer runs the gate. Later calls in the same runtime do nothing.
    static void InGameConsoleInit();
    // The current runtime's console; null before the start.
    static InGameConsole* Instance();
    // Sets the identifier request of the current runtime (the module's installer, tests).
    static void SetIdentifierRequest(IdentifierRequest request);

    // Raised on the thread that logged an Exception or Assert entry. Safe from any thread.
    static engine::ThreadSafeEvent<>& ExceptionOccured();
    // Raised on the main thread when the drain runs the notice of an append that removed nothing,
    // or removed entries from the front.
    static engine::ThreadSafeEvent<>& LogCountChanged();
    static engine::ThreadSafeEvent<>& LogsShifted();

    // Queues an action for the main thread's drain. Any thread.
    static void RunOnMainThread(std::function<void()> action);
    static void RunCoroutineOnMainThread(RoutineFactory factory);
    // The routine that runs every queued notice in order, then waits one frame.
    static engine::Routine ExecuteOnMainThread();
    static bool HasQueuedNotices();

    void AttachConsole();
    void DeAttachConsole();
    void OnLogMessageReceived(const std::string& condition, const std::string& stacktrace,
                              engine::LogType type);
    void DoAfterIDGotten(IdentifierCallback onComplete);
    // The gate: allows the device when the identifier's digest is on the allow list, else refuses it.
    // Runs at most once per run; main thread.
    void OnIdentifierGotten(const std::string& identifier);

    // The buffer, read under its lock (main thread).
    std::vector<engine::LogEntry> Logs() const;
    int LogCount() const;
    bool TryGetLogItem(int index, engine::LogEntry& entry) const;
    bool HasBuffer() const;

    bool StopAfterAnyException() const { return _stopAfterAnyException.load(); }
    int MaxTrackedLogCount() const { return _maxTrackedLogCount.load(); }
    LogTypeSet AllowedLogs() const { return LogTypeSet::FromBits(_allowedLogs.load()); }
    GateState gateState() const { return gate_; }
    bool IsAttached() const { return attached_.load(); }
    // True once an Exception or Assert entry stopped the capture.
    bool IsStopped() const { return stopped_.load(); }

    // Waits until the appender has taken every entry handed to it so far (tests, the program).
    void Flush();

    static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

    InGameConsole(std::shared_ptr<detail::ConsoleShared> shared, engine::LogStream& stream);
    ~InGameConsole();
    InGameConsole(const InGameConsole&) = delete;
    InGameConsole& operator=(const InGameConsole&) = delete;

    // Detaches and stops the appender (the runtime is going away).
    void Shutdown();

  private:
    void Record(engine::LogEntry entry);
    void AppenderLoop();
    void Append(std::deque<engine::LogEntry>& batch);
    void StopAppender();
    void Refuse();
    void OnLogTypeHandlingIsChanged(LogTypeSet types);
    void OnMaxTrackedLogCountIsChanged(int value);
    void OnStopAfterAnyExceptionFlagIsChanged(bool flag);

    std::shared_ptr<detail::ConsoleShared> shared_;
    engine::LogStream& stream_;
    std::atomic<engine::LogStream::HandlerId> handlerId_{0};
    std::atomic<bool> attached_{false};
    std::atomic<bool> stopped_{false};
    engine::SubscriptionSet settings_;
    std::thread::id mainThread_;
    GateState gate_ = GateState::Undecided;
    bool gateRan_ = false;

    std::atomic<bool> _stopAfterAnyException{true};
    std::atomic<int> _maxTrackedLogCount{kDefaultMaxTrackedLogCount};
    std::atomic<std::uint8_t> _allowedLogs{LogTypeSet::All().bits()};

    mutable std::mutex _queueMutex;
    std::deque<engine::LogEntry> _logs;
    bool _isActivelyTracking = true;
    bool hasBuffer_ = true;

    std::mutex pendingMutex_;
    std::condition_variable pendingChanged_;
    std::condition_variable batchDone_;
    std::deque<engine::LogEntry> pending_;
    std::uint64_t submitted_ = 0;  // entries handed over (or dropped from the pending queue)
    std::uint64_t applied_ = 0;
    bool stopping_ = false;
    std::thread appender_;
};

}  // namespace game
