#include <gtest/gtest.h>

#include "engine/core/guard.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/bind_markers.h"
#include "sdk/app_backend.h"
#include "sdk/consent.h"
#include "sdk/recorder.h"
#include "sdk/social_platform.h"
#include "services/log/transport_layer_logger.h"
#include "services/sdk/crash_report_manager.h"
#include "services/sdk/debugging.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/social_platform_manager.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class SdkServicesTest : public engine::testing::HeadlessRuntime {};

struct ConsentCase {
    const char* name;
    sdk::ConsentScript script;
    std::optional<Consent::Status> result;  // none: the flow never completes
    std::size_t dialogs;
};

// The dialog opens only if there is no earlier consent and it applies to the region. The first
// case sets both flags, which shows that earlier consent wins: it completes as Consented with no
// dialog. Outside the region the flow still completes, with Unknown rather than Denied.
TEST_F(SdkServicesTest, HandleConsentCompletesAsTheUserAndTheRegionDecide) {
    const std::vector<ConsentCase> cases{
        {"consented before", {.hasUserConsent = true, .dialogApplies = true}, Consent::Status::Consented, 0},
        {"outside the dialog's region", {.dialogApplies = false}, Consent::Status::Unknown, 0},
        {"consents in the dialog",
         {.dialogApplies = true, .dismissal = sdk::ConsentDismissal::Consent},
         Consent::Status::Consented,
         1},
        {"refuses in the dialog",
         {.dialogApplies = true, .dismissal = sdk::ConsentDismissal::Deny},
         Consent::Status::Denied,
         1},
        {"never dismisses the dialog",
         {.dialogApplies = true, .dismissal = sdk::ConsentDismissal::Never},
         std::nullopt,
         1},
    };
    for (const auto& c : cases) {
        // The cases share one recorder, so a case is judged by the difference. The third case, for
        // example, starts from 0 and ends at 1, and the fourth starts from 1 and ends at 2.
        const std::size_t dialogsBefore = sdk::Recorder::Current().Count("consent", "showConsentDialog");
        sdk::ConsentDialog::Current().SetScript(c.script);
        GDPRManager manager;
        // Collecting the results in a list checks the number of callbacks as well as the value: a
        // second call would make two entries, and a dialog that is never dismissed must leave the
        // list empty.
        std::vector<Consent::Status> results;
        manager.HandleConsent([&](Consent::Status status) { results.push_back(status); });
        Tick(30);
        EXPECT_EQ(results,
                  c.result ? std::vector<Consent::Status>{*c.result} : std::vector<Consent::Status>{})
            << c.name;
        EXPECT_EQ(sdk::Recorder::Current().Count("consent", "showConsentDialog") - dialogsBefore, c.dialogs)
            << c.name;
    }
}

// Follows a thrown exception from the guard through the log to the crash reporter. The manager is
// initialized before the throw so that it is in place when the exception is logged.
TEST_F(SdkServicesTest, FakeCrashIsLoggedWithItsTraceAndReachesTheCrashReporter) {
    CrashReportManager crashReports;
    crashReports.Initialize();
    // The guard returns false because the body threw; the exception stops there and the test
    // carries on.
    EXPECT_FALSE(engine::Guarded("Crashlytics-FakeCrash", [] { Debugging::FakeCrash(); }));
    Tick();
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "[IGNORE] CRASHLYTICS FAKE EXCEPTION"));
    const auto reports = sdk::Recorder::Current().Find("crash_reporter", "logException");
    ASSERT_EQ(reports.size(), 1u);
    // get_if gives null both for a missing parameter and for one of another type, so the assertion
    // after it covers the two cases before the pointer is used.
    const auto* message = std::get_if<std::string>(reports[0].params.Find("message"));
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->find("[IGNORE] CRASHLYTICS FAKE EXCEPTION"), std::string::npos);
    const auto* trace = std::get_if<std::string>(reports[0].params.Find("trace"));
    ASSERT_NE(trace, nullptr);
    EXPECT_FALSE(trace->empty());
}

// Collects the commands of the two debugging groups in the order they were registered, then calls
// one through its marker as a console would. Renaming, reordering or adding a command in these
// groups changes the expected list.
TEST_F(SdkServicesTest, TheDebuggingCommandsAreMarkedForTheConsole) {
    std::vector<std::string> marked;
    const engine::BoundMember* logLevel = nullptr;
    for (const auto& entry : *engine::BindMarkers::Snapshot()) {
        for (const auto& mark : entry.marks) {
            // Markers of other groups can be registered in the same program, so they are skipped
            // instead of compared.
            if (mark.group != "MEDIATION DEBUGGING" && mark.group != "ANALYTICS DEBUGGING") continue;
            marked.push_back(mark.group + "/" + mark.label);
            if (mark.label == "Firebase Log Level") logLevel = entry.member.get();
        }
    }
    EXPECT_EQ(marked,
              (std::vector<std::string>{
                  "MEDIATION DEBUGGING/Show Max Debugger", "MEDIATION DEBUGGING/Toggle Creative Debugger",
                  "ANALYTICS DEBUGGING/Firebase Log Level", "ANALYTICS DEBUGGING/Crashlytics-FakeCrash"}));
    ASSERT_NE(logLevel, nullptr);
    ASSERT_EQ(logLevel->parameters.size(), 1u);
    const auto names = logLevel->parameters[0].type.enumNames();
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[3].first, "Warning");
    // The argument is built from the enum's own name table, so the call goes through the untyped
    // path, and the recorder then shows that the value arrived as Warning.
    logLevel->call({engine::BoundEnum{names[3].second}});
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "setLogLevel", "Warning"), 1u);
}

// The toggle keeps its own state, starting from off: the first call sends true and the second
// sends false.
TEST_F(SdkServicesTest, TheCreativeDebuggerTogglesOnThenOff) {
    Debugging::ToggleCreativeDebugger();
    Debugging::ToggleCreativeDebugger();
    const auto calls = sdk::Recorder::Current().Find("ad_mediation", "setCreativeDebuggerEnabled");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(*calls[0].params.Find("enabled"), sdk::Value(true));
    EXPECT_EQ(*calls[1].params.Find("enabled"), sdk::Value(false));
}

// The number and kind of arguments choose the format. A lone message is logged as an error after
// "TransportLayer -> ", while a message with a label goes out as a plain log entry with the label
// in its prefix, even though both calls are named LogError.
TEST_F(SdkServicesTest, LoggerWritesItsTwoFormats) {
    TransportLayerLogger::LogError("x");
    TransportLayerLogger::LogError("RatingSystem", "NoError");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TransportLayer -> x"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "TransportLayer - RatingSystem -> NoError"));
    TransportLayerLogger::LogErrorFormat("{0} of {1}", 2, "three");
    // The Label type tells a label apart from a format string. Placeholders go by index, so
    // "{1}/{0}" with 1.5 and 'x' gives "x/1.5".
    TransportLayerLogger::LogErrorFormat(TransportLayerLogger::Label{"Ads"}, "{1}/{0}", 1.5, 'x');
    // Index 2 has no argument here. The logger does not fail; it writes the raw format followed by
    // a note that it was left unformatted.
    TransportLayerLogger::LogErrorFormat("{2} missing", 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TransportLayer -> 2 of three"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "TransportLayer - Ads -> x/1.5"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TransportLayer -> {2} missing (unformatted: "));
}

TEST_F(SdkServicesTest, SignInIsRememberedUntilAPauseFindsTheUserSignedOut) {
    SocialPlatformManager social;
    std::vector<bool> answers;
    social.AuthenticateCallback.Subscribe([&](bool ok) { answers.push_back(ok); });
    social.Initialize(false);  // never signed in: nothing asked
    Tick(3);
    EXPECT_EQ(sdk::Recorder::Current().Count("social_platform", "authenticate"), 0u);

    sdk::SocialPlatform::Current().SetScript({.signInSucceeds = false});
    // No callback is passed, yet the subscriber to AuthenticateCallback still gets the answer, a
    // failure included.
    social.Authenticate(nullptr);
    Tick(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(social.IsLoggedin());

    sdk::SocialPlatform::Current().SetScript({.signInSucceeds = true});
    social.Authenticate(nullptr);
    Tick(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(social.IsLoggedin());
    social.Authenticate(nullptr);  // already signed in: nothing asked
    // The two requests are the failed and the successful one; the last call added none.
    EXPECT_EQ(sdk::Recorder::Current().Count("social_platform", "authenticate"), 2u);
}

// The user is never signed in here, so the pause has to overwrite the stored 1. Reading with a
// default of -1 separates a stored 0 from a key that was removed.
TEST_F(SdkServicesTest, PausingWhileSignedOutStoresZero) {
    engine::PlayerPrefs::SetInt(SocialPlatformManager::kLoggedInKey, 1);
    SocialPlatformManager social;
    social.OnApplicationPause(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SocialPlatformManager::kLoggedInKey, -1), 0);
}

// Exercises the scripted backend directly, without the manager: the failure reaches the callback
// unchanged after one tick, and the check is recorded once.
TEST_F(SdkServicesTest, AFailedDependencyCheckIsRecorded) {
    sdk::AppBackend::Current().SetScript({.dependencies = sdk::DependencyStatus::UnavailableMissing});
    std::vector<sdk::DependencyStatus> answers;
    sdk::AppBackend::Current().CheckAndFixDependencies(
        [&](sdk::DependencyStatus s) { answers.push_back(s); });
    Tick();
    EXPECT_EQ(answers, std::vector<sdk::DependencyStatus>{sdk::DependencyStatus::UnavailableMissing});
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "checkDependencies"), 1u);
}

}  // namespace
}  // namespace game
