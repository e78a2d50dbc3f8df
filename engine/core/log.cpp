/*
 * Carries a log call from Debug to the handlers of the current runtime. The Debug calls that take
 * a call site turn it into a trace string and pass it to Debug::Write, which hands the entry to
 * the runtime's LogStream or, with no runtime, prints it to stderr. LogStream runs its handlers on
 * the logging thread, outside its lock; LogCapture registers itself as one of them. FormatLogLine
 * takes the trace apart again to show file and line.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/runtime.h"

namespace engine {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Log";
}

// The enum's numbers cannot serve as a ranking, since Error is 0 and Log is 3. A value outside the
// enumerators ranks with the failures.
int LogSeverity(LogType type) {
    switch (type) {
        case LogType::Log:
            return 0;
        case LogType::Warning:
            return 1;
        default:
            return 2;
    }
}

namespace {
// Where writes this prefix and FileAndLine recognises a trace by it, so the two must keep the same
// format.
constexpr std::string_view kWherePrefix = "at ";

// The call site as Debug records it: "at <function> (<file>:<line>)".
std::string Where(const CallSite& at) {
    return std::string(kWherePrefix) + at.function + " (" + at.file + ":" + std::to_string(at.line) + ")";
}

// The compiler names files as the build passed them: by absolute path, or relative to the build
// directory when a compiler cache rewrote the paths. Both are taken back to the source tree's root.
std::string_view SourceRelative(std::string_view file) {
    constexpr std::string_view root = THERAPIST_SOURCE_ROOT;
    if (file.substr(0, root.size()) == root) return file.substr(root.size());
    // An absolute path outside the source tree stays whole.
    if (file.empty() || file.front() == '/') return file;
    // Strips leading steps one at a time: "../../engine/a.cpp" loses three characters twice and
    // becomes "engine/a.cpp", while "./" loses two.
    while (file.substr(0, 3) == "../" || file.substr(0, 2) == "./")
        file.remove_prefix(file.front() == '.' && file[1] == '/' ? 2 : 3);
    return file;
}

// "<file>:<line>" out of a trace written by Where, else the trace as it is.
std::string_view FileAndLine(std::string_view trace) {
    if (trace.substr(0, kWherePrefix.size()) != kWherePrefix || trace.empty() || trace.back() != ')')
        return trace;
    const auto open = trace.rfind(" (");
    if (open == std::string_view::npos) return trace;
    // The 3 stands for the " (" and the closing ")". For "at Run (a.cpp:12)", 17 characters with
    // `open` at 6, this takes 8 characters from index 8: "a.cpp:12".
    return SourceRelative(trace.substr(open + 2, trace.size() - open - 3));
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

std::string FormatLogLine(const LogEntry& entry) {
    std::string line = LowerCase(LogTypeName(entry.type));
    const std::string_view where = FileAndLine(entry.stackTrace);
    if (!where.empty()) line.append(": ").append(where);
    line += ": ";
    for (char c : entry.message) {
        // Dropping the carriage return makes a "\r\n" break give one separator: "a\r\nb" becomes
        // "a | b".
        if (c == '\n')
            line += " | ";
        else if (c != '\r')
            line += c;
    }
    return line;
}

LogStream::HandlerId LogStream::AddHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(nextId_, std::move(handler));
    // Ids start at 1, so the 0 that LogCapture begins with never names a handler.
    return nextId_++;
}

void LogStream::RemoveHandler(HandlerId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void LogStream::Write(LogType type, std::string message, std::string stackTrace) {
    // There is one flag per thread, so other threads still log meanwhile. What a handler logs is
    // dropped, neither queued nor echoed.
    thread_local bool writing = false;
    if (writing) return;  // a handler that logs must not recurse into the handlers
    writing = true;
    LogEntry entry{type, std::move(message), std::move(stackTrace)};
    if (echo_ && type != LogType::Log) std::fprintf(stderr, "%s\n", FormatLogLine(entry).c_str());
    // The handlers are copied so that they run without the lock; one that adds or removes a
    // handler would otherwise deadlock on the mutex. Its change counts from the next entry.
    std::vector<Handler> snapshot;
    {
        std::lock_guard lock(mutex_);
        snapshot.reserve(handlers_.size());
        for (auto& [id, h] : handlers_) snapshot.push_back(h);
    }
    for (auto& h : snapshot) {
        try {
            h(entry);
        } catch (...) {
            // A failing log handler must not take the logging thread down.
        }
    }
    writing = false;
}

void Debug::Write(LogType type, std::string_view message, std::string stackTrace) {
    if (Runtime* rt = Runtime::TryCurrent()) {
        rt->log().Write(type, std::string(message), std::move(stackTrace));
    } else {
        std::fprintf(stderr, "%s\n",
                     FormatLogLine({type, std::string(message), std::move(stackTrace)}).c_str());
    }
}

void Debug::Log(std::string_view message, CallSite at) {
    Write(LogType::Log, message, Where(at));
}
void Debug::LogWarning(std::string_view message, CallSite at) {
    Write(LogType::Warning, message, Where(at));
}
void Debug::LogError(std::string_view message, CallSite at) {
    Write(LogType::Error, message, Where(at));
}
void Debug::LogAssertion(std::string_view message, CallSite at) {
    Write(LogType::Assert, message, Where(at));
}
void Debug::LogException(const std::exception& e, std::string_view context, CallSite at) {
    // A context of "main-thread work" and an exception text of "boom" give "main-thread work:
    // boom".
    std::string message = context.empty() ? std::string(e.what()) : std::string(context) + ": " + e.what();
    Write(LogType::Exception, message, Where(at));
}

LogCapture::LogCapture() {
    // The handler holds `this`, so it must be removed before the capture dies, and the capture
    // cannot be copied.
    id_ = Runtime::Current().log().AddHandler([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() {
    // The runtime may already be gone when the capture ends, hence TryCurrent.
    if (Runtime* rt = Runtime::TryCurrent()) rt->log().RemoveHandler(id_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can read while other threads go on logging.
    return entries_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (auto& e : entries_) n += e.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
