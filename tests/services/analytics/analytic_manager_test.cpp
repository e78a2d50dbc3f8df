/*
 * Checks how AnalyticManager passes events, user properties, consent and revenue on to three back
 * ends, seen through what the recorder holds afterwards. Events sent while the app backend's
 * dependency check is open are deferred; once it has answered, failed or timed out they go out in
 * order, and each back end sends or drops by its own readiness. SDK scripts are therefore set
 * before Boot(), and frames have to pass before deferred events can be looked for. Tests that loop
 * over cases create a new runtime each time, so that records and start-up state do not mix.
 */
#include "services/analytics/analytic_manager.h"

#include <gtest/gtest.h>

#include "sdk/analytics_backends.h"
#include "sdk/app_backend.h"
#include "sdk/consent.h"
#include "sdk/recorder.h"
#include "services/analytics/analytics_handlers.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Which back ends received "Probe", as "ga app social".
std::string Receivers() {
    // Looks the event up under each back end's own call name. Only a nonzero count matters, so an
    // event sent twice shows once.
    const sdk::Recorder& r = sdk::Recorder::Current();
    std::string out;
    if (r.Count("game_analytics", "designEvent", "Probe")) out += "ga ";
    if (r.Count("app_backend", "logEvent", "Probe")) out += "app ";
    if (r.Count("social", "logAppEvent", "Probe")) out += "social ";
    // Drops the trailing space; pop_back on an empty string is undefined, hence the test.
    if (!out.empty()) out.pop_back();
    return out;
}

class AnalyticManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    // The layer's start-up: Initialize, then EnableAnalytics; the back ends answer a frame later.
    void Boot(bool enable = true) {
        AnalyticManager::Instance().Initialize();
        if (enable) AnalyticManager::Instance().EnableAnalytics();
    }
};

struct ReadinessCase {
    const char* name;
    bool enable;
    sdk::DependencyStatus dependencies;
    bool socialStarts;
    const char* atOnce;  // receivers right after the send, before the back ends have answered
    const char* later;   // receivers once they have
};

TEST_F(AnalyticManagerTest, EventsWaitForTheAppBackendsResultAndEachBackEndSendsByItsOwnReadiness) {
    const ReadinessCase cases[] = {
        {"disabled: dropped for good", false, sdk::DependencyStatus::Available, true, "", ""},
        {"enabled: sent once the app backend answers", true, sdk::DependencyStatus::Available, true, "",
         "ga app social"},
        {"app backend failed: the other two still send", true, sdk::DependencyStatus::UnavailableOther, true,
         "", "ga social"},
        {"social SDK failed to start: warned and dropped there", true, sdk::DependencyStatus::Available,
         false, "", "ga app"},
    };
    for (const ReadinessCase& c : cases) {
        engine::Runtime fresh;
        engine::LogCapture log;
        sdk::AppBackend::Current().SetScript({.dependencies = c.dependencies});
        sdk::SocialAppEvents::Current().SetScript({.initSucceeds = c.socialStarts});
        Boot(c.enable);
        AnalyticManager::Instance().SendEvent("Probe", AnalyticsParameters{{"k", 1}});
        EXPECT_EQ(Receivers(), c.atOnce) << c.name;
        fresh.Tick(5, kFrame);
        EXPECT_EQ(Receivers(), c.later) << c.name;
        // True in every case: it says that the start-up is over, not that a back end works or that
        // analytics are enabled.
        EXPECT_EQ(AnalyticManager::Instance().IsInitialized(), true) << c.name;
        // The warning needs an event that reaches the social handler, so it is expected only if
        // analytics are enabled and the social start failed.
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "Facebook Analytics not initialized"),
                  c.enable && !c.socialStarts)
            << c.name;
    }
}

TEST_F(AnalyticManagerTest, DeferredCallsKeepTheirOrderAndAreSentOnceInitialised) {
    Boot();
    AnalyticManager::Instance().SendEvent("First", AnalyticsParameters{});
    // Events and user properties share one order: this must come out between the two events around
    // it.
    AnalyticManager::Instance().SetUserProperty("TL_Probe", "1");
    AnalyticManager::Instance().SendEvent("Second",
                                          std::vector<AnalyticPlatform>{AnalyticPlatform::Firebase});
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend"), 1u);  // only the dependency check so far
    Tick(3);
    std::vector<std::string> sent;
    // Leaves out the dependency check, which is a recorded call as well, and keeps call and name
    // together so that the order across both kinds of call is visible.
    for (const sdk::Record& r : sdk::Recorder::Current().Find("app_backend"))
        if (r.call != "checkDependencies") sent.push_back(r.call + " " + r.name);
    // The start-up report of the lifetime-value step 0 was the first deferred call.
    EXPECT_EQ(sent, (std::vector<std::string>{"logEvent TL_conv_est_0f000", "logEvent First",
                                              "setUserProperty TL_Probe", "logEvent Second"}));
}

// The app backend's dependency check never answers: the calls wait until the wait for it is over,
// then the two ready back ends receive them, and from then on every call is sent at once instead of
// starting a routine of its own.
TEST_F(AnalyticManagerTest, ADependencyCheckThatNeverAnswersHoldsTheCallsOnlyUntilItCountsAsFailed) {
    sdk::AppBackend::Current().SetScript({.answers = false});
    sdk::SocialAppEvents::Current().SetScript({.readyAtStart = true});
    Boot();
    AnalyticManager::Instance().SendEvent("Probe", AnalyticsParameters{{"k", 1}});
    // 660 frames at 1/60 s are 11 s, still within the wait; the 61 below make 721 frames, about
    // 12.02 s, by which time it has ended.
    Tick(11 * 60);
    EXPECT_EQ(Receivers(), "");
    EXPECT_FALSE(AnalyticManager::Instance().IsInitialized());
    Tick(61);
    EXPECT_TRUE(AnalyticManager::Instance().IsInitialized());
    EXPECT_EQ(Receivers(), "ga social");
    // No tick follows, so the count below holds only if the event went out within the call.
    AnalyticManager::Instance().SendEvent("After", AnalyticsParameters{{"k", 2}});
    EXPECT_EQ(sdk::Recorder::Current().Count("game_analytics", "designEvent", "After"), 1u)
        << "sent in the call, not deferred";
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent"), 0u);
}

struct ConsentCase {
    const char* name;
    bool consentBeforeReady;
    std::vector<std::string> appBackend;  // collection switches, in order
    std::vector<std::string> social;      // advertiser-id collection switches, in order
};

TEST_F(AnalyticManagerTest,
       ConsentBeforeReadinessIsHeldByTheAppBackendAndTakenFromTheConsentManagerBySocial) {
    const ConsentCase cases[] = {
        // Before: the app backend applies it when ready; the social SDK's start applies the consent
        // manager's own answer (true here), the explicit false is lost there.
        {"before readiness", true, {"false"}, {"true"}},
        {"after readiness", false, {"false"}, {"true", "false"}},
    };
    for (const ConsentCase& c : cases) {
        engine::Runtime fresh;
        sdk::ConsentDialog::Current().SetScript({.hasUserConsent = true});
        Boot();
        // Only one of the two SetConsentStatus calls runs per case; the three frames between them
        // are what brings the back ends to readiness.
        if (c.consentBeforeReady) AnalyticManager::Instance().SetConsentStatus(false);
        fresh.Tick(3, kFrame);
        if (!c.consentBeforeReady) AnalyticManager::Instance().SetConsentStatus(false);
        std::vector<std::string> app, social;
        // The list keeps the successive switches, not just the last one, so an extra or missing
        // switch shows up. ValueText writes a true bool as True, which is why the comparison is
        // capitalised.
        for (const auto& r : sdk::Recorder::Current().Find("app_backend", "setAnalyticsCollectionEnabled"))
            app.push_back(sdk::ValueText(*r.params.Find("enabled")) == "True" ? "true" : "false");
        for (const auto& r : sdk::Recorder::Current().Find("social", "setAdvertiserIDCollectionEnabled"))
            social.push_back(sdk::ValueText(*r.params.Find("enabled")) == "True" ? "true" : "false");
        EXPECT_EQ(app, c.appBackend) << c.name;
        EXPECT_EQ(social, c.social) << c.name;
        // Game analytics takes it at once either way.
        EXPECT_EQ(sdk::Recorder::Current().Count("game_analytics", "setEnabledEventSubmission"), 1u)
            << c.name;
    }
}

// Fixture for tests whose back ends must be ready: events go out within the call, without a
// further tick.
class ReadyAnalyticsTest : public AnalyticManagerTest {
  protected:
    void SetUp() override {
        sdk::SocialAppEvents::Current().SetScript({.readyAtStart = true});
        Boot();
        Tick(3);
    }
};

TEST_F(ReadyAnalyticsTest, NullValuesAreRemovedWithAnErrorBeforeAnyBackEndSeesTheMap) {
    AnalyticManager::Instance().SendEvent("Probe",
                                          AnalyticsParameters{{"a", 1}, {"gone", nullptr}, {"b", "x"}});
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "TransportLayer -> Value for key \"gone\" is NULL! Extracting from dictionary..."));
    // The app backend gets the number as text, because the key a is not a metric key, while the
    // social SDK keeps 1 as a number.
    EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent", "Probe")[0].params.ToJson().dump(),
              R"({"a":"1","b":"x"})");
    EXPECT_EQ(sdk::Recorder::Current().Find("social", "logAppEvent", "Probe")[0].params.ToJson().dump(),
              R"({"a":1,"b":"x"})");
}

TEST_F(ReadyAnalyticsTest, WorkRunAtOnceThatThrowsIsLoggedAndTheCallIsLost) {
    // The platforms are served in list order: Facebook is sent first, then 7, which the manager
    // does not accept, throws. The exception is caught and logged as an error, so the log holds no
    // entry of type Exception and the test goes on.
    AnalyticManager::Instance().SendEvent("Probe", AnalyticsParameters{},
                                          {AnalyticPlatform::Facebook, static_cast<AnalyticPlatform>(7)});
    EXPECT_EQ(Receivers(), "social");  // the platforms before the bad one were served
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TransportLayer -> AnalyticPlatform 7"));
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0u);
}

TEST_F(ReadyAnalyticsTest, PlatformListsWithoutAPlatformAreRefusedWithTheirMessage) {
    // The explicit vector type picks the overload. Each of the three forms sends nothing, but only
    // the first two report it.
    AnalyticManager::Instance().SendEvent("Probe", std::vector<AnalyticPlatform>{});
    AnalyticManager::Instance().SendEvent("Probe", 1.5f, std::vector<AnalyticPlatform>{});
    AnalyticManager::Instance().SendEvent("Probe", AnalyticsParameters{}, std::vector<AnalyticPlatform>{});
    EXPECT_EQ(Receivers(), "");
    EXPECT_TRUE(
        log().Contains("SendEvent (string label, params AnalyticPlatform[] platforms) - You should have "
                       "at least one AnalyticPlatform"));
    EXPECT_TRUE(
        log().Contains("SendEvent (string label, float value, params AnalyticPlatform[] platforms) - You "
                       "should have at least one AnalyticPlatform"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 2u);  // the parameter form logs nothing
}

TEST_F(ReadyAnalyticsTest, AValueGoesToEachBackEndInItsOwnForm) {
    AnalyticManager::Instance().SendEvent(
        "Probe", 2.5f,
        {AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase, AnalyticPlatform::Facebook});
    // The app backend's key is Value with a capital V, while the other two use value. Here the
    // number stays a number on the app backend too, unlike one under an ordinary key of a
    // parameter map.
    const sdk::Recorder& r = sdk::Recorder::Current();
    EXPECT_EQ(r.Find("game_analytics", "designEvent", "Probe")[0].params.ToJson().dump(), R"({"value":2.5})");
    EXPECT_EQ(r.Find("app_backend", "logEvent", "Probe")[0].params.ToJson().dump(), R"({"Value":2.5})");
    EXPECT_EQ(r.Find("social", "logAppEvent", "Probe")[0].params.ToJson().dump(), R"({"value":2.5})");
}

TEST_F(AnalyticManagerTest, RevenueIsLoggedTwiceEvenWhileAnalyticsAreDisabled) {
    // Boot() is not called: the handler alone is marked ready, so the revenue events must get
    // through without the manager having been enabled.
    FirebaseAnalyticsHandler::Handle_InitializeFinish(FirebaseInitializeStatus::Initialized);
    AnalyticManager::Instance().SendROASEvent("AppLovin", "net", "INTER", "unit", 0.0125, "USD", "exact");
    const auto sent = sdk::Recorder::Current().Find("app_backend", "logEvent");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "ad_impression");
    EXPECT_EQ(sent[1].name, "custom_ad_impression");
    // The parameters do not follow the argument order: the unit comes before the format, and the
    // last argument, exact, does not appear.
    EXPECT_EQ(sent[1].params.ToJson().dump(),
              R"({"ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"unit","ad_format":"INTER",)"
              R"("value":0.0125,"currency":"USD"})");
}

// With bounds 0, 10, 20 the first bound above 5 is 10 at index 1, so 5 gets index 0. Nothing comes
// before the first bound, so -1 gets none. At the top, 21 gets the last index, 2, while 20, equal
// to the last bound, gets none.
TEST(AnalyticBucketsTest, AValueFallsUnderTheEntryBeforeTheFirstBoundAboveIt) {
    const std::vector<int> bounds{0, 10, 20};
    const std::pair<int, std::optional<std::size_t>> cases[] = {
        {-1, std::nullopt}, {0, 0}, {5, 0}, {10, 1}, {19, 1}, {20, std::nullopt}, {21, 2}};
    for (const auto& [value, index] : cases)
        EXPECT_EQ(AnalyticManager::BucketIndex(value, bounds), index) << value;
}

}  // namespace
}  // namespace game
