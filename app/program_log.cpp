#include "app/program_log.h"

#include <cstdio>

#include "engine/core/runtime.h"

namespace therapist {

namespace {
int Threshold(Verbosity verbosity) {
    switch (verbosity) {
        case Verbosity::Quiet:
            return engine::LogSeverity(engine::LogType::Error);
        case Verbosity::Verbose:
            return engine::LogSeverity(engine::LogType::Log);
        case Verbosity::Normal:
            break;
    }
    return engine::LogSeverity(engine::LogType::Warning);
}
}  // namespace

StderrLog::StderrLog(Verbosity verbosity) {
    const int threshold = Threshold(verbosity);
    _handler = engine::Runtime::Current().log().AddHandler([threshold](const engine::LogEntry& entry) {
        if (engine::LogSeverity(entry.type) < threshold) return;
        const std::string line = engine::FormatLogLine(entry) + "\n";
        std::fputs(line.c_str(), stderr);
    });
}

StderrLog::~StderrLog() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->log().RemoveHandler(_handler);
}

int Fail(std::string_view why) {
    std::fprintf(stderr, "therapist: %.*s\n", static_cast<int>(why.size()), why.data());
    return 1;
}

}  // namespace therapist
