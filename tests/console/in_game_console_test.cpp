/*
 * Tests the console's log capture and the gate that decides whether a device may use it. Entries
 * logged on any thread go to an appender that fills a bounded buffer, and notices about changes
 * wait for the main thread, which raises the events. Settle therefore flushes the appender first
 * and ticks afterwards, and the checks on the buffer follow it. The gate hashes the device's
 * identifier, compares it with the allow list in the test's content folder, and then keeps the
 * capture or drops it. The last group of tests logs from many threads at once.
 */
#include "console/in_game_console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "console/console_shared.h"
#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"
#include "tests/console/console_fixture.h"

namespace game {
namespace {

using engine::Debug;
using engine::LogType;

// Counts the console's events next to the shared fixture. The counters start again at every
// restart, so a table test can check totals for each case.
class InGameConsoleTest : public testing::ConsoleFixture {
  protected:
    // Subscribes again because a restart brings a new runtime with its statics reset. The counters
    // are cleared first; otherwise a case would begin with the previous one's totals, and a check
    // such as two exceptions per case would fail from the second case on.
    void OnRestart() override {
        countChanged = 0;
        shifted = 0;
        exceptions = 0;
        InGameConsole::LogCountChanged().Subscribe([this] { ++countChanged; });
        InGameConsole::LogsShifted().Subscribe([this] { ++shifted; });
        InGameConsole::ExceptionOccured().Subscribe([this] { ++exceptions; });
    }
    // Copies the messages in buffer order, oldest first, so comparing with a list checks both
    // which entries were kept and their order.
    std::vector<std::string> Messages(InGameConsole* console) {
        std::vector<std::string> out;
        for (const auto& entry : console->Logs()) out.push_back(entry.message);
        return out;
    }
    int countChanged = 0;
    int shifted = 0;
    // Atomic because exceptions are also logged from several threads at once, and an event raised
    // on one of them must not race with this counter.
    std::atomic<int> exceptions{0};
};

// Compares with published digests. The lowercase form matters to the gate, which refuses an allow
// list holding the same digest in upper case.
TEST(StringExtensionsTest, Sha256IsTheLowercaseHexDigestOfTheUtf8Bytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"The quick brown fox jumps over the lazy dog",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(StringExtensions::Sha256(text), digest) << text;
}

// Fills the buffer to its default limit of 200 and then adds one more, to separate the two kinds
// of notice: one for a count that grew and one for a full buffer that moved on.
TEST_F(InGameConsoleTest, TheTwoHundredAndFirstEntryDropsTheOldestAndShifts) {
    InGameConsole* console = StartAllowed();
    for (int i = 0; i < 200; ++i) Debug::Log("entry " + std::to_string(i));
    Settle();
    EXPECT_EQ(console->LogCount(), 200);
    // Only a lower bound, because the notices of many appends may be merged into fewer.
    EXPECT_GE(countChanged, 1);
    EXPECT_EQ(shifted, 0);
    // Cleared so that what follows is due to the next entry alone.
    countChanged = 0;
    Debug::Log("entry 200");
    Settle();
    EXPECT_EQ(console->LogCount(), 200);
    // The count stays at 200, so the listener hears of a shift and not of a changed count. A view
    // that followed the count alone would miss that its rows now show other entries.
    EXPECT_EQ(shifted, 1);
    EXPECT_EQ(countChanged, 0);
    engine::LogEntry first, last;
    ASSERT_TRUE(console->TryGetLogItem(0, first));
    ASSERT_TRUE(console->TryGetLogItem(199, last));
    // Index 0 is the oldest entry left: "entry 0" was dropped, so the valid indices 0 to 199 hold
    // entries 1 to 200.
    EXPECT_EQ(first.message, "entry 1");
    EXPECT_EQ(last.message, "entry 200");
    EXPECT_NE(last.stackTrace.find("in_game_console_test.cpp"), std::string::npos);
    // An index at the count or below zero is answered with false.
    EXPECT_FALSE(console->TryGetLogItem(200, first));
    EXPECT_FALSE(console->TryGetLogItem(-1, first));
}

TEST_F(InGameConsoleTest, TheBufferedLogCountIsNeverBelowOneAndALoweredCountCutsAtTheNextAppend) {
    struct Case {
        int setting;
        int expected;
    };
    // Each case starts with 200 old entries and adds one. A limit of 10 cuts the buffer to 10,
    // while 250 leaves room for 201. Settings of 0 and -7 are raised to 1, which keeps just the
    // new entry.
    for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{10, 10}, Case{250, 201}}) {
        SCOPED_TRACE(c.setting);
        Restart();
        InGameConsole* console = StartAllowed();
        for (int i = 0; i < 200; ++i) Debug::Log("old " + std::to_string(i));
        Settle();
        ASSERT_EQ(console->LogCount(), 200);
        InGameConsoleConfig::SetMaxTrackedLogCount(c.setting);
        EXPECT_EQ(console->MaxTrackedLogCount(), std::max(c.setting, 1));
        EXPECT_EQ(console->LogCount(), 200);  // takes effect at the next append
        Debug::Log("new");
        Settle();
        EXPECT_EQ(console->LogCount(), c.expected);
        // The new entry survives the cut even with a limit of one, because entries are dropped
        // from the old end.
        EXPECT_EQ(Messages(console).back(), "new");
    }
}

// Stopping at an exception is on by default, and in that mode the exception is kept as the last
// entry although its type is not tracked.
TEST_F(InGameConsoleTest, AnExceptionStopsTheCaptureAndIsRecordedWhateverTheAllowedTypes) {
    InGameConsole* console = StartAllowed();
    // The arguments are error, assert, warning, log and exception, in that order, so this turns
    // off exceptions alone.
    InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
    Debug::Log("before");
    Debug::LogException(std::runtime_error("boom"));
    Debug::Log("after");
    Debug::LogError("after error");
    Settle();
    // Both later entries are of tracked types, so it is the stop that keeps them out.
    EXPECT_EQ(Messages(console), (std::vector<std::string>{"before", "boom"}));
    EXPECT_EQ(exceptions.load(), 1);
    EXPECT_TRUE(console->IsStopped());
    // The settings have no effect any more.
    InGameConsoleConfig::SetMaxTrackedLogCount(5);
    // Once stopped, the console keeps its old settings: the limit stays 200 and the stop flag
    // stays true.
    InGameConsoleConfig::SetStopAfterAnyException(false);
    EXPECT_EQ(console->MaxTrackedLogCount(), 200);
    EXPECT_TRUE(console->StopAfterAnyException());
    Debug::Log("later");
    Settle();
    EXPECT_EQ(console->LogCount(), 2);
}

TEST_F(InGameConsoleTest, WithoutStopAnExceptionOrAssertIsRecordedOnlyWhenItsTypeIsAllowed) {
    struct Case {
        bool trackException;
        bool trackAssert;
        std::vector<std::string> expected;
    };
    // The four entries are always logged in the same order, and each case leaves out those whose
    // type is off. Turning exceptions off removes "boom", turning asserts off removes "assert",
    // and "b" shows that the capture went on.
    const Case cases[] = {
        {true, true, {"a", "boom", "assert", "b"}},
        {false, true, {"a", "assert", "b"}},
        {true, false, {"a", "boom", "b"}},
    };
    for (const Case& c : cases) {
        Restart();
        InGameConsole* console = StartAllowed();
        InGameConsoleConfig::SetStopAfterAnyException(false);
        InGameConsoleConfig::SetTrackingLogTypes(true, c.trackAssert, true, true, c.trackException);
        Debug::Log("a");
        Debug::LogException(std::runtime_error("boom"));
        Debug::LogAssertion("assert");
        Debug::Log("b");
        Settle();
        EXPECT_EQ(Messages(console), c.expected);
        // Both the exception and the failed assertion raise the event, including in the cases
        // where the type filter keeps one of them out of the buffer.
        EXPECT_EQ(exceptions.load(), 2);
        EXPECT_FALSE(console->IsStopped());
    }
}

// A call replaces the whole set instead of adding to it: with just the first flag true, errors
// remain and the types tracked before are dropped.
TEST_F(InGameConsoleTest, TrackingLogTypesReplacesTheSetAndDropsTheOthers) {
    InGameConsole* console = StartAllowed();
    InGameConsoleConfig::SetTrackingLogTypes(true, false, false, false, false);
    Debug::Log("plain");
    Debug::LogWarning("warning");
    Debug::LogError("error");
    Settle();
    EXPECT_EQ(Messages(console), (std::vector<std::string>{"error"}));
    EXPECT_EQ(console->AllowedLogs(), LogTypeSet().With(LogType::Error));
}

TEST_F(InGameConsoleTest, SettingStopAfterAnExceptionToItsValueRaisesNothing) {
    StartAllowed();
    std::vector<bool> raised;
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged().Subscribe([&](bool v) { raised.push_back(v); });
    // True is already the value at the start, so this call must stay silent. Of the two calls with
    // false below, the first changes the flag and raises once, and the second finds nothing to
    // change.
    InGameConsoleConfig::SetStopAfterAnyException(true);
    EXPECT_TRUE(raised.empty());
    InGameConsoleConfig::SetStopAfterAnyException(false);
    InGameConsoleConfig::SetStopAfterAnyException(false);
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    EXPECT_FALSE(InGameConsoleConfig::StopAfterAnyException());
}

// ---- the gate -----------------------------------------------------------------------------------

TEST_F(InGameConsoleTest, OnlyAListedDigestOpensTheConsole) {
    // The allow list holds digests, so the expected one is computed from the identifier with the
    // same function.
    const std::string digest = StringExtensions::Sha256(testing::kAllowedId);
    std::string upper = digest;
    // Goes through unsigned char because toupper is undefined for negative values other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::optional<std::string> allowList;  // none: the resource is missing
        std::string identifier;
        bool allowed;
        int errors;
    };
    // The "listed" case puts the digest second, so the search has to go past the first entry. A
    // missing resource or a missing list refuses the device quietly, while a file that cannot be
    // read as a list of strings also logs one error. One entry of the wrong type spoils the whole
    // list, even when the right digest follows it.
    const Case cases[] = {
        {"listed", "{\"_hashedIDFAs\": [\"x\", \"" + digest + "\"]}", testing::kAllowedId, true, 0},
        {"not listed", "{\"_hashedIDFAs\": [\"" + digest + "\"]}", "another-device", false, 0},
        {"empty identifier", "{\"_hashedIDFAs\": [\"" + StringExtensions::Sha256("") + "\"]}", "", false, 0},
        {"upper-case digest", "{\"_hashedIDFAs\": [\"" + upper + "\"]}", testing::kAllowedId, false, 0},
        {"identifier in clear", std::string("{\"_hashedIDFAs\": [\"") + testing::kAllowedId + "\"]}",
         testing::kAllowedId, false, 0},
        {"missing resource", std::nullopt, testing::kAllowedId, false, 0},
        {"no list", "{}", testing::kAllowedId, false, 0},
        {"malformed JSON", "{\"_hashedIDFAs\": [", testing::kAllowedId, false, 1},
        {"not a list", "{\"_hashedIDFAs\": \"" + digest + "\"}", testing::kAllowedId, false, 1},
        {"not strings", "{\"_hashedIDFAs\": [1, \"" + digest + "\"]}", testing::kAllowedId, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A restart keeps the test's content folder, so the previous case's allow list would still
        // be there and the missing-resource case would read it.
        std::filesystem::remove(content_ / "Resources" / "InGameConsole" / "Config.json");
        if (c.allowList) WriteAllowList(*c.allowList);
        InGameConsole* console = Start(c.identifier);
        // Logged after the start but before the frames that decide, to show that the capture
        // already runs while the gate is open. An allowed device keeps this entry and a refused
        // one loses it.
        Debug::Log("captured before the decision");
        Tick(3);
        EXPECT_EQ(console->gateState(),
                  c.allowed ? InGameConsole::GateState::Allowed : InGameConsole::GateState::Refused);
        EXPECT_EQ(log().Count(LogType::Error), static_cast<std::size_t>(c.errors));
        engine::GameObject* root = engine::GameObject::Find(InGameConsoleViewManager::kRootName);
        ASSERT_NE(root, nullptr);  // the dispatcher exists on every device
        // The canvas stands for the console's views, which are built for an allowed device and for
        // no other.
        EXPECT_EQ(root->GetComponent<engine::Canvas>() != nullptr, c.allowed);
        if (c.allowed) {
            Settle();
            EXPECT_EQ(console->LogCount(), 1);
        } else {
            // A refusal both frees the buffer and detaches from the log, so the entry logged next
            // is not counted either.
            EXPECT_FALSE(console->HasBuffer());
            EXPECT_FALSE(console->IsAttached());
            Debug::Log("after the refusal");
            Tick(2);
            EXPECT_EQ(console->LogCount(), 0);
        }
        // The identifier never reaches the log.
        if (!c.identifier.empty()) {
            // Searches the log for the identifier as text, in allowed and refused cases alike.
            for (const auto& entry : log().Entries()) {
                EXPECT_EQ(entry.message.find(c.identifier), std::string::npos);
            }
        }
    }
}

TEST_F(InGameConsoleTest, TheGateRunsOnceAndAnIdentifierFromAnotherThreadIsCarriedToTheMainThread) {
    AllowOnly(testing::kAllowedId);
    std::thread answering;
    InGameConsole::SetIdentifierRequest([&answering](InGameConsole::IdentifierCallback answer) {
        // The callback is copied into the thread, because the request returns before the thread is
        // done with it. The thread object lives in the test so that it can be joined before it is
        // destroyed.
        answering = std::thread([answer] { answer(testing::kAllowedId); });
    });
    InGameConsole::InGameConsoleInit();
    InGameConsole* console = InGameConsole::Instance();
    InGameConsole::InGameConsoleInit();  // a second start does nothing
    EXPECT_EQ(InGameConsole::Instance(), console);
    // Gives the console a frame to make its request, so that there is a thread to join.
    Tick();
    answering.join();
    // After the join the answer has been given, yet the state has not changed: the other thread
    // merely hands the identifier over, and a later frame on the main thread decides.
    EXPECT_EQ(console->gateState(), InGameConsole::GateState::Undecided);
    Tick(2);
    EXPECT_EQ(console->gateState(), InGameConsole::GateState::Allowed);
    // This identifier would be refused on a first answer, so the state staying Allowed shows that
    // the decision is final.
    console->OnIdentifierGotten("another-device");  // later answers change nothing
    EXPECT_EQ(console->gateState(), InGameConsole::GateState::Allowed);
}

TEST_F(InGameConsoleTest, TheAttributionStandInAnswersTheProgramsRequest) {
    struct Case {
        const char* name;
        std::optional<std::string> id;  // none: the device gives no identifier
        InGameConsole::GateState state;
    };
    const Case cases[] = {
        {"allowed device", testing::kAllowedId, InGameConsole::GateState::Allowed},
        {"another device", "another-device", InGameConsole::GateState::Refused},
        {"no identifier", std::nullopt, InGameConsole::GateState::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AllowOnly(testing::kAllowedId);
        sdk::AdvertisingId::Current().SetScript({.id = c.id});
        InGameConsole* console = Start(std::nullopt);
        Tick(4);
        EXPECT_EQ(console->gateState(), c.state);
    }
}

// While the gate is undecided the capture fills its buffer but nothing drains the notices, so 5000
// entries must not leave 5000 actions waiting.
TEST_F(InGameConsoleTest, WithoutAnAnswerTheConsoleStaysUndecidedAndItsNoticesDoNotPileUp) {
    InGameConsole* console = Start(std::nullopt);
    for (int i = 0; i < 5000; ++i) Debug::Log("entry");
    Settle(5);
    EXPECT_EQ(console->gateState(), InGameConsole::GateState::Undecided);
    // The usual limit holds before the decision too: of the 5000 entries the buffer keeps 200.
    EXPECT_EQ(console->LogCount(), 200);
    EXPECT_EQ(countChanged + shifted, 0);  // nothing drains before the decision
    auto& shared = detail::Shared();
    // The queue is shared with the code that posts notices, so its size is read under its mutex.
    std::lock_guard lock(shared._mainThreadActionsMutex);
    EXPECT_LE(shared._mainThreadActions.size(), 2u);
}

// An exception before the decision ends the capture but must not discard it: once the device is
// allowed, the entries up to and including the exception are there to read.
TEST_F(InGameConsoleTest, AStopBeforeTheDecisionKeepsTheBufferForAnAllowedDevice) {
    AllowOnly(testing::kAllowedId);
    InGameConsole::IdentifierCallback later;
    InGameConsole::SetIdentifierRequest(
        [&later](InGameConsole::IdentifierCallback answer) { later = answer; });
    InGameConsole* console = Start(std::nullopt);
    InGameConsole::SetIdentifierRequest(nullptr);
    console = InGameConsole::Instance();
    Debug::Log("one");
    Debug::LogException(std::runtime_error("two"));
    Debug::Log("three");
    Settle();
    EXPECT_TRUE(console->IsStopped());
    // Hands in the identifier directly, so the decision falls after the stop and not before it.
    console->OnIdentifierGotten(testing::kAllowedId);
    Settle();
    EXPECT_EQ(console->gateState(), InGameConsole::GateState::Allowed);
    EXPECT_EQ(Messages(console), (std::vector<std::string>{"one", "two"}));
}

// ---- threads ------------------------------------------------------------------------------------

TEST_F(InGameConsoleTest, EntriesOfManyThreadsAllArriveEachThreadInItsOrder) {
    InGameConsole* console = StartAllowed();
    constexpr int kThreads = 16, kPerThread = 500;
    // Room for all 16 * 500 = 8000 entries; with the default limit of 200 the oldest would be
    // dropped and the order check would find gaps.
    InGameConsoleConfig::SetMaxTrackedLogCount(kThreads * kPerThread);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) Debug::Log(std::to_string(t) + ":" + std::to_string(i));
        });
    for (int frame = 0; frame < 5; ++frame) Tick();  // the main thread drains meanwhile
    for (auto& thread : threads) thread.join();
    Settle();
    ASSERT_EQ(console->LogCount(), kThreads * kPerThread);
    // Holds the next number expected from each thread, and a thread not seen yet starts at 0.
    // Entries of different threads may mix freely, but "3:17" has to come after "3:16" with no
    // other entry of thread 3 in between.
    std::map<int, int> next;
    for (const auto& message : Messages(console)) {
        const auto colon = message.find(':');
        const int t = std::stoi(message.substr(0, colon)), i = std::stoi(message.substr(colon + 1));
        EXPECT_EQ(i, next[t]) << message;
        next[t] = i + 1;
    }
}

TEST_F(InGameConsoleTest, TheBufferStaysBoundedWhileManyThreadsLogFasterThanItDrains) {
    InGameConsole* console = StartAllowed();
    InGameConsoleConfig::SetMaxTrackedLogCount(50);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&stop, t] {
            // Runs until the stop flag is set and at least 200 entries are written. Even if the
            // flag comes early, 16 threads write at least 3200 entries, so the buffer of 50 is
            // certain to be full at the end.
            for (int i = 0; !stop.load() || i < 200; ++i)
                Debug::Log(std::to_string(t) + ":" + std::to_string(i));
        });
    int largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Tick();
        // Samples the count while the threads are still logging; a limit applied only after they
        // finish would show up here as a larger number.
        largest = std::max(largest, console->LogCount());
    }
    stop = true;
    for (auto& thread : threads) thread.join();
    Settle();
    EXPECT_LE(largest, 50);
    EXPECT_EQ(console->LogCount(), 50);
}

// Decides against the device while eight threads are logging, so entries are still arriving when
// the buffer is taken away. None of them may bring it back.
TEST_F(InGameConsoleTest, ARefusalWhileThreadsLogLeavesNoBuffer) {
    WriteAllowList("{\"_hashedIDFAs\": []}");
    InGameConsole::IdentifierCallback answer;
    InGameConsole::SetIdentifierRequest([&answer](InGameConsole::IdentifierCallback a) { answer = a; });
    InGameConsole* console = Start(std::nullopt);
    Tick();
    // Checked before the threads start: an assertion that left the test with running threads would
    // destroy them unjoined, which ends the program.
    ASSERT_TRUE(answer);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&stop] {
            while (!stop.load()) Debug::Log("noise");
        });
    answer("unlisted");
    Tick(2);
    EXPECT_EQ(console->gateState(), InGameConsole::GateState::Refused);
    // The threads stop after the decision has been made, so some of their entries are logged on
    // each side of it.
    stop = true;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(console->LogCount(), 0);
    EXPECT_FALSE(console->HasBuffer());
}

// Sixteen threads compete to be the one that stops the capture. One wins and its entry is
// recorded; the rest must find the console stopped, so the count is exactly 1.
TEST_F(InGameConsoleTest, ConcurrentExceptionsRecordOnlyTheFirst) {
    InGameConsole* console = StartAllowed();
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([] { Debug::LogException(std::runtime_error("boom")); });
    for (auto& thread : threads) thread.join();
    Settle();
    EXPECT_EQ(console->LogCount(), 1);
    EXPECT_TRUE(console->IsStopped());
}

}  // namespace
}  // namespace game
