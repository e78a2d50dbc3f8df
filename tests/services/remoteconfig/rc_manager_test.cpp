/*
 * Runs the remote-configuration client against scripted SDK stubs, frame by frame, and checks what
 * it reads, when it answers and which values it applies. A test scripts the stubs first and then
 * calls Start, which brings analytics up and hands the client a setup that records each apply.
 * TickUntilAnswered then advances frames until the completion event arrives. The fixture gathers
 * those events in a vector, so a test can tell one answer from two. Parameterized fixtures cover
 * the retries, the twelve-second give-up and the order of the applied values, and a last test
 * covers the conversion of a response time to text.
 */
#include "services/remoteconfig/rc_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>

#include "engine/core/time.h"
#include "sdk/app_backend.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "services/sdk/service_stubs.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Every apply, with its flags and the level order the snapshot held then.
struct RecordingSetup : IRCClientSetup {
    // Each tuple holds the start-up flag, the resume flag and the level order, in that order; the
    // expected lists further down rely on it.
    std::vector<std::tuple<bool, bool, std::string>> applies;
    void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) override {
        // The setting is read inside the callback because the snapshot can change between two
        // applies. Read after the run, it would show the last value for all of them.
        applies.emplace_back(isStartupApply, isAppResumeApply,
                             RCManager::GetStringSetting("LevelOrder", "default"));
    }
};

class RCManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    RCManagerTest() {
        // Subscribing in the constructor puts this handler in place before Start. The event is not
        // replayed, so a handler added after the answer would leave the vector empty.
        RCManager::FetchingCompleted().Subscribe([this](bool ok) { answers.push_back(ok); });
    }

    static void Serve(sdk::RemoteValues values, bool succeeds = true) {
        sdk::RemoteConfig::Current().SetScript(
            {.fetchSucceeds = succeeds, .serverValues = std::move(values)});
    }
    // Analytics come up here, after the test scripted the app backend's dependency check.
    void Start() {
        engine::testing::AnalyticsReady();
        RCManager::Initialize(setup);
    }
    // The default limit is 60 * 30 = 1800 frames, or 30 s at 60 frames a second, which is well
    // past the 12 s give-up. It returns at once when an answer is already stored, so a test that
    // waits for a second answer has to call Tick itself.
    bool TickUntilAnswered(int limit = 60 * 30) {
        for (int i = 0; i < limit && answers.empty(); ++i) Tick();
        return !answers.empty();
    }
    static std::size_t Fetches() { return sdk::Recorder::Current().Count("remote_config", "fetch"); }

    // The fixture keeps its own share of the setup it passes to Initialize, so the recorded
    // applies can be read after the run.
    std::shared_ptr<RecordingSetup> setup = std::make_shared<RecordingSetup>();
    std::vector<bool> answers;
};

TEST_F(RCManagerTest, TypedGettersReadTheActivatedValuesAndFallBackOnTheCallersDefault) {
    // "Big" is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. "Bad" starts with
    // digits, so a parser that stopped at the first letter would return 12 instead of the default.
    Serve({{"Int", "42"},
           {"Big", "4294967297"},
           {"Bool", "true"},
           {"Float", "2.5"},
           {"Text", "\"Ca\",\"Cb\""},
           {"Bad", "12abc"}});
    Start();
    ASSERT_TRUE(TickUntilAnswered());

    EXPECT_EQ(RCManager::GetIntSetting("Int", -1), 42);
    EXPECT_EQ(RCManager::GetLongSetting("Big", -1), 4294967297LL);
    EXPECT_TRUE(RCManager::GetBoolSetting("Bool", false));
    EXPECT_FLOAT_EQ(RCManager::GetFloatSetting("Float", 0), 2.5f);
    EXPECT_DOUBLE_EQ(RCManager::GetDoubleSetting("Float", 0), 2.5);
    // The string getter hands back the raw text with its inner quotes; splitting a list is left to
    // the readers.
    EXPECT_EQ(RCManager::GetStringSetting("Text", ""), "\"Ca\",\"Cb\"");
    EXPECT_EQ(RCManager::GetIntSetting("Missing", -1), -1);
    // With std::nullopt as the default, a caller can tell an absent key from one that holds text.
    EXPECT_EQ(RCManager::GetStringSetting("Missing", std::nullopt), std::nullopt);
    EXPECT_EQ(RCManager::GetStringSetting("Missing", "fallback"), "fallback");
    // This has to stand before the "Bad" reads: a missing key is silent, and so far no read has
    // logged a warning about a value.
    EXPECT_FALSE(log().Contains("Remote value"));

    // An unreadable value gives the default and says so.
    EXPECT_EQ(RCManager::GetIntSetting("Bad", 7), 7);
    // The default is true here, so a getter that turned unreadable text into false would fail.
    EXPECT_TRUE(RCManager::GetBoolSetting("Bad", true));
    EXPECT_DOUBLE_EQ(RCManager::GetDoubleSetting("Bad", 0.5), 0.5);
    EXPECT_TRUE(log().Contains(
        engine::LogType::Warning,
        "TransportLayer -> Remote value \"Bad\" is not a whole number: \"12abc\"; using the default"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Warning, "TransportLayer -> Remote value \"Bad\" is not a bool"));
}

TEST_F(RCManagerTest, AnIntegerOutsideThe32BitRangeIsUnreadableInsteadOfWrapped) {
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int. The default of 7 differs from what wrapping would give: 2147483648 would become
    // -2147483648, 4294967296 would become 0 and 4294967297 would become 1.
    const std::pair<const char*, int> cases[] = {{"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
                                                 {"2147483648", 7},          {"4294967296", 7},
                                                 {"-2147483649", 7},         {"4294967297", 7}};
    sdk::RemoteValues values;
    // Each text serves as both key and value, so a case needs no separate name and the warning can
    // be matched by the number itself.
    for (const auto& [text, expected] : cases) values.emplace(text, text);
    Serve(values);
    Start();
    ASSERT_TRUE(TickUntilAnswered());
    for (const auto& [text, expected] : cases) {
        // Clearing first ties the warning check to this read; otherwise a warning from an earlier
        // case would still be in the log.
        log().Clear();
        EXPECT_EQ(RCManager::GetIntSetting(text, 7), expected) << text;
        // The two sides are compared as booleans, so the check works both ways: the warning must
        // appear when the default came back, and must be absent for the two limits that fit.
        EXPECT_EQ(log().Contains(engine::LogType::Warning, std::string("TransportLayer -> Remote value \"") +
                                                               text + "\" is outside the 32-bit range"),
                  expected == 7)
            << text;
    }
    // The same stored text that the int getter refuses is a valid 64-bit value, so the range
    // belongs to the getter and not to the stored value.
    EXPECT_EQ(RCManager::GetLongSetting("4294967296", -1), 4294967296LL);
}

TEST_F(RCManagerTest, EarlySubscribersSeeTheFlagStillFalseAndLateOnesAreNotCalled) {
    Serve({{"ConfigID", "c1"}});
    std::vector<bool> flagWhileHandling;
    // The handler records the flag as it stands during the call. One entry of false shows both
    // that it ran once and that the client sets the flag after it has raised the event.
    RCManager::FetchingCompleted().Subscribe(
        [&](bool) { flagWhileHandling.push_back(RCManager::IsFetchingCompleted()); });
    Start();
    EXPECT_FALSE(RCManager::IsFetchingCompleted());
    ASSERT_TRUE(TickUntilAnswered());
    EXPECT_EQ(flagWhileHandling, std::vector<bool>{false});
    EXPECT_TRUE(RCManager::IsFetchingCompleted());

    // A subscriber that may arrive late has to look at IsFetchingCompleted as well, since the
    // event alone would leave it waiting.
    int late = 0;
    RCManager::FetchingCompleted().Subscribe([&](bool) { ++late; });
    Tick(3);
    EXPECT_EQ(late, 0);  // not replayed
}

// Retries: the first attempt and at most five more over the run; a success that brings no values
// is a failed attempt.
struct RetryCase {
    const char* name;
    // How many attempts fail, counted from the first. With 5 the sixth and last attempt gets
    // through; with 6 there is no attempt left that could.
    int failFirst;
    sdk::RemoteValues served;
    bool answer;
    std::size_t fetches;
};

class RCManagerRetryTest : public RCManagerTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RCManagerRetryTest, RetriesAFailedFetchAtOnceAndAnswersOnce) {
    const RetryCase& c = GetParam();
    // The cached and the served level order differ, so the value read at the end tells which
    // snapshot is active.
    sdk::RemoteConfig::Current().SetCachedValues({{"LevelOrder", "cached"}});
    sdk::RemoteConfigScript script{.serverValues = c.served};
    script.failFirst = c.failFirst;
    sdk::RemoteConfig::Current().SetScript(script);
    Start();
    ASSERT_TRUE(TickUntilAnswered());
    // Ten more frames after the answer would bring out a second answer or a fetch beyond the
    // limit.
    Tick(10);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(Fetches(), c.fetches);
    EXPECT_EQ(RCManager::GetStringSetting("LevelOrder", ""), c.answer ? "fresh" : "cached");
    // Each failed attempt logs one error and a successful one logs none. After three failures
    // there are 4 fetches and 4 - 1 = 3 errors; when nothing gets through there are 6 of both.
    EXPECT_EQ(log().Count(engine::LogType::Error), c.fetches - (c.answer ? 1 : 0));
    // The failure message is required only where the answer is false; the cases that succeed pass
    // on the first operand.
    EXPECT_TRUE(c.answer || log().Contains("TransportLayer -> FirebaseRCFetching Failed!"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RCManagerRetryTest,
    ::testing::Values(RetryCase{"FirstAttempt", 0, {{"LevelOrder", "fresh"}}, true, 1},
                      RetryCase{"AfterThreeFailures", 3, {{"LevelOrder", "fresh"}}, true, 4},
                      RetryCase{"LastRetry", 5, {{"LevelOrder", "fresh"}}, true, 6},
                      RetryCase{"EveryAttemptFails", 6, {{"LevelOrder", "fresh"}}, false, 6},
                      RetryCase{"SuccessWithoutValues", 0, {}, false, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The give-up on the manual clock: 12 s after the notification service is ready, whatever the client
// still waits for.
struct GiveUpCase {
    const char* name;
    double answerAfter;  // seconds of the server's latency
    bool dependenciesAvailable;
    bool advertisingIdAnswers;
    bool answer;
    double answeredAt;   // seconds, within a frame
    const char* reason;  // null: no give-up
};

class RCManagerGiveUpTest : public RCManagerTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(RCManagerGiveUpTest, GivesUpTwelveSecondsAfterTheNotificationsWereReady) {
    const GiveUpCase& c = GetParam();
    // Cached values let the test see which snapshot the give-up leaves active: "cached" and not
    // "fresh".
    sdk::RemoteConfig::Current().SetCachedValues({{"LevelOrder", "cached"}});
    sdk::RemoteConfigScript script{.latency = {1, c.answerAfter}, .serverValues = {{"LevelOrder", "fresh"}}};
    sdk::RemoteConfig::Current().SetScript(script);
    if (!c.dependenciesAvailable)
        sdk::AppBackend::Current().SetScript({.dependencies = sdk::DependencyStatus::UnavailableOther});
    if (!c.advertisingIdAnswers) sdk::AdvertisingId::Current().SetScript({.answers = false});
    // The twelve seconds count from here. Because this runs before the first frame, the expected
    // times can be compared with the clock directly.
    NotificationManager::Initialize();
    Start();
    ASSERT_TRUE(TickUntilAnswered());
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    // The 11 s case answers just inside the limit and must end as a normal answer; the 20 s case
    // must end at 12 and not at 20.
    EXPECT_NEAR(engine::Time::unscaledTime(), c.answeredAt,
                kFrame * 2.5);  // the fetch goes out two frames in
    EXPECT_EQ(RCManager::HasGivenUp(), c.reason != nullptr);
    if (c.reason) {
        EXPECT_TRUE(
            log().Contains(engine::LogType::Warning,
                           std::string("TransportLayer -> Remote configuration gave up after 12 s: ") +
                               c.reason + "; the game goes on with the cached or default values"));
        // The values applied at the give-up are the cached ones (or the defaults without a backend).
        ASSERT_FALSE(setup->applies.empty());
        // Both flags are false, so the give-up makes a full apply. When the dependency check fails
        // the getter returns the caller's default, although cached values were scripted.
        EXPECT_EQ(setup->applies.back(),
                  std::make_tuple(false, false, std::string(c.dependenciesAvailable ? "cached" : "default")));
    }

    // Whatever comes later changes nothing.
    const auto applies = setup->applies;
    // The vector above is a copy, so it does not grow with the original. Twenty more seconds take
    // the clock past 30 s, which is long enough for the 20 s answer to arrive and be seen to
    // change nothing.
    Tick(60 * 20);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(setup->applies, applies);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RCManagerGiveUpTest,
    ::testing::Values(GiveUpCase{"AnswerAfterEleven", 11, true, true, true, 11, nullptr},
                      GiveUpCase{"AnswerAfterTwenty", 20, true, true, false, 12, "the server did not answer"},
                      GiveUpCase{"NoAdvertisingId", 0, true, false, false, 12,
                                 "no advertising identifier arrived"},
                      GiveUpCase{"DependencyCheckFails", 0, false, true, false, 12,
                                 "the app backend's dependency check failed (UnavailableOther)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RCManagerTest, AnAnswerAfterTheGiveUpOnlyReportsItsResponseTime) {
    Serve({{"LevelOrder", "fresh"}});
    sdk::RemoteConfig::Current().SetScript({.latency = {1, 20}, .serverValues = {{"LevelOrder", "fresh"}}});
    NotificationManager::Initialize();
    Start();
    // 25 s covers both the give-up at 12 s and the server's answer at 20 s. The single false comes
    // from the first, and the second must not add a true.
    Tick(60 * 25);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // No cached values were scripted, so "default" shows that the late values were not activated.
    EXPECT_EQ(RCManager::GetStringSetting("LevelOrder", "default"), "default");
    const auto responses = sdk::Recorder::Current().Find("app_backend", "logEvent", "RC_ResponseTime");
    // The ASSERT guards the index below, which would be out of bounds if the late answer sent no
    // event.
    ASSERT_EQ(responses.size(), 1u);
    // 20 s after the give-up timer started: the character 80 past "1", U+0081, written as UTF-8.
    EXPECT_EQ(*responses[0].params.Find("segment_0_25"), sdk::Value(std::string("\xC2\x81")));
}

// Which values the start-up apply sees: the cached ones when an earlier run left some, else the
// callers' defaults; then the fetched ones, applied twice (a resume apply on the previous snapshot,
// then the full apply).
struct ValuesCase {
    const char* name;
    bool cached;
    bool fetchSucceeds;
    std::vector<std::tuple<bool, bool, std::string>> applies;
};

class RCManagerValuesTest : public RCManagerTest, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(RCManagerValuesTest, AppliesCachedOrDefaultValuesFirst) {
    const ValuesCase& c = GetParam();
    if (c.cached) sdk::RemoteConfig::Current().SetCachedValues({{"LevelOrder", "cached"}});
    Serve({{"LevelOrder", "fresh"}}, c.fetchSucceeds);
    Start();
    ASSERT_TRUE(TickUntilAnswered());
    // The whole sequence is compared, so an extra or misplaced apply fails too. A fetch that fails
    // in all its attempts leaves just the start-up apply, unlike the timed give-up, which applies
    // once more.
    EXPECT_EQ(setup->applies, c.applies);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RCManagerValuesTest,
    ::testing::Values(
        ValuesCase{"FreshInstallFetched",
                   false,
                   true,
                   {{true, false, "default"}, {false, true, "default"}, {false, false, "fresh"}}},
        ValuesCase{"CachedFetched",
                   true,
                   true,
                   {{true, false, "cached"}, {false, true, "cached"}, {false, false, "fresh"}}},
        ValuesCase{"FreshInstallFailed", false, false, {{true, false, "default"}}},
        ValuesCase{"CachedFailed", true, false, {{true, false, "cached"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RCManagerTest, AFetchAskedWhileOneRunsStartsNoSecond) {
    // The two-second latency keeps the first fetch running at frame 5, when the second request is
    // made.
    sdk::RemoteConfig::Current().SetScript({.latency = {1, 2}, .serverValues = {{"LevelOrder", "fresh"}}});
    Start();
    Tick(5);
    ASSERT_EQ(Fetches(), 1u);
    RCManager::InGameFetch();
    ASSERT_TRUE(TickUntilAnswered());
    // These frames would reveal a request that had been queued behind the first instead of
    // dropped.
    Tick(5);
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // Once it has answered, a new session fetches again: a resume apply only.
    RCManager::InGameFetch();
    // Three seconds outlast the two-second latency. TickUntilAnswered would not wait here, because
    // the first answer is already in the vector.
    Tick(60 * 3);
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // The middle element is the resume flag. Since it is set on the last entry, no full apply
    // followed this second fetch.
    EXPECT_EQ(std::get<1>(setup->applies.back()), true);
}

TEST_F(RCManagerTest, ReportsTheAdvertisingIdentifierAndTheResponseTime) {
    Serve({{"ConfigID", "c7"}});
    sdk::RemoteConfig::Current().SetScript({.latency = {1, 0.3}, .serverValues = {{"ConfigID", "c7"}}});
    NotificationManager::Initialize();
    Start();
    ASSERT_TRUE(TickUntilAnswered());
    // With nothing cached the earlier snapshot has no identifier and reports "FirstTime", while
    // the one in use already comes from the fetch.
    EXPECT_EQ(RCManager::InCacheConfigId(), "FirstTime");
    EXPECT_EQ(RCManager::UsingConfigId(), "c7");
    const auto vsi = sdk::Recorder::Current().Find("app_backend", "setUserProperty", "TL_VSI");
    ASSERT_EQ(vsi.size(), 1u);
    EXPECT_EQ(*vsi[0].params.Find("value"), sdk::Value(std::string("1")));
    const auto responses = sdk::Recorder::Current().Find("app_backend", "logEvent", "RC_ResponseTime");
    ASSERT_EQ(responses.size(), 1u);
    // 0.3 s contains one whole quarter, and the count starts from one, so the text is "2". A frame
    // or two of delay does not change it, as the next step comes at 0.5 s.
    EXPECT_EQ(*responses[0].params.Find("segment_0_25"), sdk::Value(std::string("2")));
}

// The segment is the character "1" moved on by the number of whole quarters: 2.0 s gives 8 and so
// "9", 2.4 s gives 9 and so ":", the next character after "9". Zero, negative and not-a-number
// input gives "0". 13812 s gives 55248 + 49 = 55297, or 0xD801, a surrogate code, so the
// replacement character is returned, as it is for a count too large for any character.
TEST(RCManagerSegmentTest, QuartersOfASecondCountFromOneAndStayText) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},
        {-1, "0"},
        {0.1, "1"},
        {0.25, "2"},
        {0.3, "2"},
        {2.0, "9"},
        {2.4, ":"},
        {19.5, "\x7F"},
        {20, "\xC2\x81"},         // past ASCII: the character, not a stray byte
        {13812, "\xEF\xBF\xBD"},  // a code of the surrogate range is no character
        {1e12, "\xEF\xBF\xBD"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& [seconds, segment] : cases)
        EXPECT_EQ(RCManager::ResponseSegment(seconds), segment) << seconds;
}

}  // namespace
}  // namespace game
