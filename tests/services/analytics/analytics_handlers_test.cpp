/*
 * Checks the two handlers between the analytics layer and the SDKs: how parameter values are
 * converted for the app backend, when its events are let through, and what pausing and resuming do
 * to the social SDK. No manager is started; readiness comes from calling Handle_InitializeFinish
 * or from letting the social SDK's start answer. Results are read from the recorder and the
 * captured log.
 */
#include "services/analytics/analytics_handlers.h"

#include <gtest/gtest.h>

#include "sdk/analytics_backends.h"
#include "sdk/recorder.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class FirebaseAnalyticsHandlerTest : public engine::testing::HeadlessRuntime {};

TEST_F(FirebaseAnalyticsHandlerTest, MetricKeysKeepNumbersAndEverythingElseBecomesText) {
    // Numbers under keys beginning with m_ stay numbers and the others become text; a bool becomes
    // text even under m_. A null is not dropped: its key becomes the value of
    // NotExpectedParameterTypeForKey.
    const sdk::Parameters converted = FirebaseAnalyticsHandler::Convert({
        {"m_LevelDuration", 12.5},
        {"m_Long", 7LL},
        {"m_Float", 0.25f},
        {"m_Int", 3},
        {"m_Text", "t"},
        {"m_Bool", true},
        {"IsSuccess", true},
        {"Ratio", 1.5},
        {"Level", 4},
        {"Missing", nullptr},
    });
    EXPECT_EQ(converted.ToJson().dump(),
              R"({"m_LevelDuration":12.5,"m_Long":7,"m_Float":0.25,"m_Int":3,"m_Text":"t","m_Bool":"True",)"
              R"("IsSuccess":"True","Ratio":"1.5","Level":"4","NotExpectedParameterTypeForKey":"Missing"})");
    // The JSON text cannot tell int from long long or float from double, so the widened types are
    // checked on the stored values.
    EXPECT_TRUE(std::holds_alternative<long long>(*converted.Find("m_Int")));
    EXPECT_TRUE(std::holds_alternative<double>(*converted.Find("m_Float")));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Parameter (Missing) is NULL!"));
}

TEST_F(FirebaseAnalyticsHandlerTest, AnAbsentMapIsRefusedAndNothingIsSentBeforeReadiness) {
    FirebaseAnalyticsHandler::SendEvent("Probe", nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "parameters can not be null if you use this method"));
    const sdk::Parameters map{{"a", 1}};
    // Sends before readiness are dropped, not queued: once the handler is ready the count is 1,
    // from the last send alone.
    FirebaseAnalyticsHandler::SendEvent("Probe", &map);
    FirebaseAnalyticsHandler::SetUserProperty("P", "v");
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend"), 0u);
    FirebaseAnalyticsHandler::Handle_InitializeFinish(FirebaseInitializeStatus::Initialized);
    FirebaseAnalyticsHandler::SendEvent("Probe", &map);
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "Probe"), 1u);
}

TEST_F(FirebaseAnalyticsHandlerTest, SocialNetworkResumeStartsTheSdkOrActivatesTheApp) {
    FacebookAnalyticsHandler::OnApplicationPause(true);
    EXPECT_EQ(sdk::Recorder::Current().Count("social"), 0u);
    FacebookAnalyticsHandler::OnApplicationPause(false);
    EXPECT_EQ(sdk::Recorder::Current().Count("social", "init"), 1u);
    // Gives the start time to answer, so that the second resume finds the SDK running and
    // activates the app instead of starting it.
    Tick(2);
    FacebookAnalyticsHandler::OnApplicationPause(false);
    // Once from the start callback, once from the second resume.
    EXPECT_EQ(sdk::Recorder::Current().Count("social", "activateApp"), 2u);
}

}  // namespace
}  // namespace game
