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
    return "Log";
}

LogStream::HandlerId LogStream::AddHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void LogStream::RemoveHandler(HandlerId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void LogStream::Write(LogType type, std::string message, std::string stackTrace) {
    thread_local bool writing = false;
    if (writing) return;  // a handler that logs must not recurse into the handlers
    writing = true;
    LogEntry entry{type, std::move(message), std::move(stackTrace)};
    if (echo_ && type != LogType::Log)
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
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

namespace {
std::string Where(const CallSite& at) {
    return std::string("at ") + at.function + " (" + at.file + ":" + std::to_string(at.line) + ")";
}
}  // namespace

void Debug::Write(LogType type, std::string_view message, std::string stackTrace) {
    if (Runtime* rt = Runtime::TryCurrent()) {
        rt->log().Write(type, std::string(message), std::move(stackTrace));
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                     message.data());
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
    std::string message = context.empty() ? std::string(e.what()) : std::string(context) + ": " + e.what();
    Write(LogType::Exception, message, Where(at));
}

LogCapture::LogCapture() {
    id_ = Runtime::Current().log().AddHandler([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->log().RemoveHandler(id_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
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
