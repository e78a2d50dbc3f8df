#include "console/in_game_console.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "console/console_shared.h"
#include "console/in_game_console_view_manager.h"
#include "console/string_extensions.h"
#include "engine/assets/resources.h"
#include "engine/core/guard.h"
#include "engine/core/main_thread.h"
#include "engine/core/runtime.h"
#include "services/utils/string_utilities.h"

namespace game {

namespace detail {
namespace {

std::mutex g_sharedMutex;
std::weak_ptr<ConsoleShared> g_shared;

struct ConsoleStatics {
    std::shared_ptr<ConsoleShared> shared = std::make_shared<ConsoleShared>();
    std::shared_ptr<InGameConsole> instance;
    InGameConsole::IdentifierRequest request;

    ConsoleStatics() {
        std::lock_guard lock(g_sharedMutex);
        g_shared = shared;
    }
    ~ConsoleStatics() {
        if (instance) instance->Shutdown();
        std::lock_guard lock(g_sharedMutex);
        if (g_shared.lock() == shared) g_shared.reset();
    }
};

ConsoleStatics& Statics() {
    return engine::StaticState<ConsoleStatics>();
}

}  // namespace

ConsoleShared& Shared() {
    return *Statics().shared;
}

std::shared_ptr<ConsoleShared> SharedFromAnyThread() {
    std::lock_guard lock(g_sharedMutex);
    return g_shared.lock();
}

}  // namespace detail

// ---- settings and allow list --------------------------------------------------------------------

std::optional<InGameConsoleConfigObject> InGameConsoleConfigObject::Deserialize(std::string_view json,
                                                                                std::string& error) {
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = "$: expected an object";
        return std::nullopt;
    }
    InGameConsoleConfigObject config;
    auto it = parsed.find("_hashedIDFAs");
    if (it == parsed.end()) return config;
    if (!it->is_array()) {
        error = "$._hashedIDFAs: expected an array of strings";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& item = (*it)[i];
        if (!item.is_string()) {
            error = "$._hashedIDFAs[" + std::to_string(i) + "]: expected a string";
            return std::nullopt;
        }
        config._hashedIDFAs.push_back(item.get<std::string>());
    }
    return config;
}

engine::Event<LogTypeSet>& InGameConsoleConfig::LogTypeHandlingIsChanged() {
    return detail::Shared().logTypeHandlingIsChanged;
}
engine::Event<int>& InGameConsoleConfig::MaxTrackedLogCountIsChanged() {
    return detail::Shared().maxTrackedLogCountIsChanged;
}
engine::Event<bool>& InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged() {
    return detail::Shared().stopAfterAnyExceptionFlagIsChanged;
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning,
                                              bool trackLog, bool trackException) {
    using engine::LogType;
    LogTypeSet types;
    if (trackError) types = types.With(LogType::Error);
    if (trackAssert) types = types.With(LogType::Assert);
    if (trackWarning) types = types.With(LogType::Warning);
    if (trackLog) types = types.With(LogType::Log);
    if (trackException) types = types.With(LogType::Exception);
    LogTypeHandlingIsChanged().Raise(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
    MaxTrackedLogCountIsChanged().Raise(maxTrackedLogCount);
}

bool InGameConsoleConfig::StopAfterAnyException() {
    InGameConsole* console = InGameConsole::Instance();
    return console && console->StopAfterAnyException();
}

void InGameConsoleConfig::SetStopAfterAnyException(bool value) {
    if (value == StopAfterAnyException()) return;
    StopAfterAnyExceptionFlagIsChanged().Raise(value);
}

InGameConsoleConfigObject InGameConsoleConfig::GetFromResources() {
    auto text = engine::Resources::LoadText(kResourcePath);
    if (!text) return {};
    std::string error;
    auto config = InGameConsoleConfigObject::Deserialize(text->text(), error);
    if (!config) {
        engine::Debug::LogError("In-game console: the allow list \"" + std::string(kResourcePath) +
                                "\" does not parse (" + error + "); every device is refused");
        return {};
    }
    return *config;
}

std::vector<std::string> InGameConsoleConfig::AllowedUsers() {
    return GetFromResources()._hashedIDFAs;
}

// ---- the console --------------------------------------------------------------------------------

namespace {

engine::Routine IdentifierRoutine(InGameConsole::IdentifierRequest request,
                                  InGameConsole::IdentifierCallback onComplete) {
    if (request) {
        // The answer may come on any thread; the gate builds views, so it runs on the main thread.
        request([onComplete](const std::string& identifier) {
            engine::MainThread::Post([onComplete, identifier] { onComplete(identifier); });
        });
    }
    co_await engine::Wait::NextFrame();
}

}  // namespace

InGameConsole::InGameConsole(std::shared_ptr<detail::ConsoleShared> shared, engine::LogStream& stream)
    : shared_(std::move(shared)), stream_(stream), mainThread_(std::this_thread::get_id()) {
    appender_ = std::thread([this] { AppenderLoop(); });
}

InGameConsole::~InGameConsole() {
    Shutdown();
}

void InGameConsole::Shutdown() {
    DeAttachConsole();
    StopAppender();
}

void InGameConsole::InGameConsoleInit() {
    auto& statics = detail::Statics();
    if (statics.instance) return;
    statics.instance = std::make_shared<InGameConsole>(statics.shared, engine::Runtime::Current().log());
    InGameConsoleViewManager::Dispatcher();
    statics.instance->AttachConsole();
    std::weak_ptr<InGameConsole> weak = statics.instance;
    statics.instance->DoAfterIDGotten([weak](const std::string& identifier) {
        if (auto console = weak.lock()) console->OnIdentifierGotten(identifier);
    });
}

InGameConsole* InGameConsole::Instance() {
    auto* runtime = engine::Runtime::TryCurrent();
    auto* statics = runtime ? runtime->TryStatics<detail::ConsoleStatics>() : nullptr;
    return statics ? statics->instance.get() : nullptr;
}

void InGameConsole::SetIdentifierRequest(IdentifierRequest request) {
    detail::Statics().request = std::move(request);
}

engine::ThreadSafeEvent<>& InGameConsole::ExceptionOccured() {
    return detail::Shared().exceptionOccured;
}
engine::ThreadSafeEvent<>& InGameConsole::LogCountChanged() {
    return detail::Shared().logCountChanged;
}
engine::ThreadSafeEvent<>& InGameConsole::LogsShifted() {
    return detail::Shared().logsShifted;
}

void InGameConsole::RunOnMainThread(std::function<void()> action) {
    if (auto shared = detail::SharedFromAnyThread()) shared->QueueAction(std::move(action));
}

void InGameConsole::RunCoroutineOnMainThread(RoutineFactory factory) {
    InGameConsoleViewManager::StartCoroutineOnMain(std::move(factory));
}

bool InGameConsole::HasQueuedNotices() {
    auto shared = detail::SharedFromAnyThread();
    return shared && shared->HasActions();
}

engine::Routine InGameConsole::ExecuteOnMainThread() {
    if (auto shared = detail::SharedFromAnyThread()) {
        while (auto action = shared->TakeAction()) engine::Guarded("console notice", action);
    }
    co_await engine::Wait::NextFrame();
}

void InGameConsole::AttachConsole() {
    if (attached_.exchange(true)) return;
    settings_.Add(shared_->logTypeHandlingIsChanged, this, &InGameConsole::OnLogTypeHandlingIsChanged);
    settings_.Add(shared_->maxTrackedLogCountIsChanged, this, &InGameConsole::OnMaxTrackedLogCountIsChanged);
    settings_.Add(shared_->stopAfterAnyExceptionFlagIsChanged, this,
                  &InGameConsole::OnStopAfterAnyExceptionFlagIsChanged);
    // The handler keeps the console alive: a logging thread may still be inside it after removal.
    std::weak_ptr<InGameConsole> weak = weak_from_this();
    handlerId_ = stream_.AddHandler([weak](const engine::LogEntry& entry) {
        if (auto console = weak.lock())
            console->OnLogMessageReceived(entry.message, entry.stackTrace, entry.type);
    });
}

void InGameConsole::DeAttachConsole() {
    attached_ = false;  // from now on the handler and the settings do nothing
    if (const auto id = handlerId_.exchange(0)) stream_.RemoveHandler(id);
    // The settings' events belong to the main thread; elsewhere the flag above disables them.
    if (std::this_thread::get_id() == mainThread_) settings_.Clear();
}

void InGameConsole::OnLogMessageReceived(const std::string& condition, const std::string& stacktrace,
                                         engine::LogType type) {
    if (!attached_.load()) return;
    if (type == engine::LogType::Exception || type == engine::LogType::Assert) {
        shared_->exceptionOccured.Raise();
        if (_stopAfterAnyException.load()) {
            // Only the first such entry is recorded, however many threads log one at once.
            bool expected = true;
            if (!attached_.compare_exchange_strong(expected, false)) return;
            stopped_ = true;
            Record({type, condition, stacktrace});
            DeAttachConsole();
            return;
        }
    }
    if (AllowedLogs().Has(type)) Record({type, condition, stacktrace});
}

void InGameConsole::Record(engine::LogEntry entry) {
    {
        std::lock_guard lock(pendingMutex_);
        if (stopping_) return;
        // The buffer keeps only the newest entries, so pending entries beyond its capacity would be
        // removed at once: drop them here, and the pending queue stays bounded too.
        const auto capacity = static_cast<std::size_t>(std::max(1, _maxTrackedLogCount.load()));
        while (pending_.size() >= capacity) {
            pending_.pop_front();
        }
        pending_.push_back(std::move(entry));
        ++submitted_;
    }
    pendingChanged_.notify_one();
}

void InGameConsole::AppenderLoop() {
    std::unique_lock lock(pendingMutex_);
    for (;;) {
        pendingChanged_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) break;  // stopping
        std::deque<engine::LogEntry> batch = std::exchange(pending_, {});
        const std::uint64_t upTo = submitted_;
        lock.unlock();
        Append(batch);
        lock.lock();
        applied_ = upTo;
        batchDone_.notify_all();
    }
    applied_ = submitted_;
    batchDone_.notify_all();
}

void InGameConsole::Append(std::deque<engine::LogEntry>& batch) {
    std::lock_guard lock(_queueMutex);
    if (!_isActivelyTracking) return;
    bool grew = false, shifted = false;
    for (auto& entry : batch) {
        const int max = std::max(1, _maxTrackedLogCount.load());
        const auto n = static_cast<long long>(_logs.size()) - max;
        if (n >= 0) {
            _logs.erase(_logs.begin(), _logs.begin() + (n + 1));
            shifted = true;
        } else {
            grew = true;
        }
        _logs.push_back(std::move(entry));
    }
    if (grew) shared_->QueueNotice(false);
    if (shifted) shared_->QueueNotice(true);
}

void InGameConsole::Flush() {
    std::unique_lock lock(pendingMutex_);
    const std::uint64_t target = submitted_;
    batchDone_.wait(lock, [&] { return applied_ >= target || !appender_.joinable(); });
}

void InGameConsole::StopAppender() {
    {
        std::lock_guard lock(pendingMutex_);
        stopping_ = true;
    }
    pendingChanged_.notify_all();
    if (appender_.joinable() && appender_.get_id() != std::this_thread::get_id()) appender_.join();
}

void InGameConsole::DoAfterIDGotten(IdentifierCallback onComplete) {
    IdentifierRequest request = detail::Statics().request;
    InGameConsoleViewManager::StartCoroutineOnMain(
        [request, onComplete] { return IdentifierRoutine(request, onComplete); });
}

void InGameConsole::OnIdentifierGotten(const std::string& identifier) {
    if (gateRan_) return;
    gateRan_ = true;
    // The identifier itself is neither kept nor logged: only its digest is compared.
    bool allowed = false;
    if (!identifier.empty()) {
        const std::vector<std::string> list = InGameConsoleConfig::GetFromResources()._hashedIDFAs;
        allowed = std::find(list.begin(), list.end(), StringExtensions::Sha256(identifier)) != list.end();
    }
    if (!allowed) {
        Refuse();
        return;
    }
    gate_ = GateState::Allowed;
    InGameConsoleViewManager::Initialize();
    InGameConsoleViewManager::StartLoopedCoroutineOnMain([] { return InGameConsole::HasQueuedNotices(); },
                                                         [] { return InGameConsole::ExecuteOnMainThread(); });
}

void InGameConsole::Refuse() {
    gate_ = GateState::Refused;
    DeAttachConsole();
    StopAppender();
    std::lock_guard lock(_queueMutex);
    _logs.clear();
    _logs.shrink_to_fit();
    hasBuffer_ = false;
    _isActivelyTracking = false;
}

std::vector<engine::LogEntry> InGameConsole::Logs() const {
    std::lock_guard lock(_queueMutex);
    return {_logs.begin(), _logs.end()};
}

int InGameConsole::LogCount() const {
    std::lock_guard lock(_queueMutex);
    return static_cast<int>(_logs.size());
}

bool InGameConsole::TryGetLogItem(int index, engine::LogEntry& entry) const {
    std::lock_guard lock(_queueMutex);
    if (index < 0 || index >= static_cast<int>(_logs.size())) return false;
    entry = _logs[static_cast<std::size_t>(index)];
    return true;
}

bool InGameConsole::HasBuffer() const {
    std::lock_guard lock(_queueMutex);
    return hasBuffer_;
}

void InGameConsole::OnLogTypeHandlingIsChanged(LogTypeSet types) {
    if (attached_.load()) _allowedLogs = types.bits();
}

void InGameConsole::OnMaxTrackedLogCountIsChanged(int value) {
    if (attached_.load()) _maxTrackedLogCount = std::max(value, 1);
}

void InGameConsole::OnStopAfterAnyExceptionFlagIsChanged(bool flag) {
    if (attached_.load()) _stopAfterAnyException = flag;
}

bool InGameConsole::IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
    return services::StringUtilities::IsVersionGreaterThanOrEqual(thisVersion, fromVersion);
}

}  // namespace game
