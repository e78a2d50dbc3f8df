/*
 * Wraps the backend's crash reporter and, after Initialize, also feeds it the exceptions written
 * to the engine log.
 */
#include "services/sdk/crash_report_manager.h"

#include <string>

#include "engine/core/main_thread.h"
#include "engine/core/runtime.h"
#include "sdk/app_backend.h"

namespace game {

CrashReportManager::~CrashReportManager() {
    if (_handler == 0) return;
    // The runtime may already be gone at teardown; then there is no log to detach from.
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->log().RemoveHandler(_handler);
}

bool CrashReportManager::IsCrashReportCollectionEnabled() {
    return sdk::CrashReporter::Current().IsCollectionEnabled();
}

void CrashReportManager::SetCrashReportCollectionEnabled(bool enabled) {
    sdk::CrashReporter::Current().SetCollectionEnabled(enabled);
}

void CrashReportManager::Initialize() {
    // A nonzero id means the handler is in place; a second one would report each exception twice.
    if (_handler != 0) return;
    // The log handler runs on the thread that logged; the reporter belongs to the main thread.
    _handler = engine::Runtime::Current().log().AddHandler([](const engine::LogEntry& entry) {
        if (entry.type != engine::LogType::Exception) return;
        // Message and trace are copied because the entry is only a reference and the post runs
        // later. Collection is checked at that point, not when the exception was logged.
        engine::MainThread::Post([message = entry.message, trace = entry.stackTrace] {
            if (sdk::CrashReporter::Current().IsCollectionEnabled())
                sdk::CrashReporter::Current().LogException("exception", message, trace);
        });
    });
}

void CrashReportManager::Log(std::string_view message) {
    sdk::CrashReporter::Current().Log(message);
}

void CrashReportManager::LogException(const std::exception& exception) {
    // A std::exception carries no stack trace, so the trace is left empty.
    sdk::CrashReporter::Current().LogException("exception", exception.what(), "");
}

void CrashReportManager::SetCustomKey(std::string_view key, std::string_view value) {
    sdk::CrashReporter::Current().SetCustomKey(key, value);
}

void CrashReportManager::SetUserId(std::string_view id) {
    sdk::CrashReporter::Current().SetUserId(id);
}

}  // namespace game
