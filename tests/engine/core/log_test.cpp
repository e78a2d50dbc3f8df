/*
 * Checks how a log entry becomes one line of text, with its level, source position and message,
 * and how log levels rank. One test goes through the real logging calls, the others build entries
 * by hand and need no runtime.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using LogLine = testing::HeadlessRuntime;

TEST_F(LogLine, NamesLevelSourceLineAndMessageOnOneLine) {
    Debug::LogError("PlayerPrefs: key \"a\"\nsecond line");
    Debug::LogWarning("careful");
    const auto entries = log().Entries();
    ASSERT_EQ(entries.size(), 2u);
    const std::string here = "tests/engine/core/log_test.cpp:";
    // The numbers after the path are where the two calls stand in this source, so moving the calls
    // means changing them too. The line break in the message becomes a bar.
    EXPECT_EQ(FormatLogLine(entries[0]), "error: " + here + "16: PlayerPrefs: key \"a\" | second line");
    EXPECT_EQ(FormatLogLine(entries[1]), "warning: " + here + "17: careful");
}

TEST(LogLineWithoutCallSite, KeepsWhatTheTraceSays) {
    struct Case {
        LogEntry entry;
        std::string expected;
    };
    // An empty trace adds nothing, a trace without a recognizable position is kept whole, and one
    // of the form "at F (file:line)" is cut down to the position.
    const std::vector<Case> cases = {
        {{LogType::Exception, "boom", ""}, "exception: boom"},
        {{LogType::Assert, "x", "somewhere else"}, "assert: somewhere else: x"},
        {{LogType::Log, "plain", "at F (/elsewhere/file.cpp:3)"}, "log: /elsewhere/file.cpp:3: plain"},
        // However the build named the source file, it is shown from the tree's root.
        {{LogType::Error, "e", std::string("at F (") + THERAPIST_SOURCE_ROOT + "core/flow/a.cpp:4)"},
         "error: core/flow/a.cpp:4: e"},
        {{LogType::Error, "e", "at F (../../core/flow/a.cpp:5)"}, "error: core/flow/a.cpp:5: e"},
        {{LogType::Error, "e", "at F (./core/flow/a.cpp:6)"}, "error: core/flow/a.cpp:6: e"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatLogLine(c.entry), c.expected) << c.entry.message;
}

TEST(LogSeverity, RanksFailuresAboveWarningsAboveLogs) {
    EXPECT_GT(LogSeverity(LogType::Warning), LogSeverity(LogType::Log));
    // Each failure level is compared only with Warning; their order among themselves is left open.
    for (LogType failure : {LogType::Error, LogType::Assert, LogType::Exception})
        EXPECT_GT(LogSeverity(failure), LogSeverity(LogType::Warning));
}

}  // namespace
}  // namespace engine
