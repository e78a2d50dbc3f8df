#pragma once
// The telemetry layer's developer commands (offered on the developer console's commands panel):
// the mediation debugger, the creative debugger switch, the app backend's log level, and a fake
// crash that tests the crash reporting path.
#include "sdk/app_backend.h"

namespace game {

class Debugging {
  public:
    // "Show Max Debugger", group "MEDIATION DEBUGGING".
    static void ShowMediationDebugger();
    // "Toggle Creative Debugger", group "MEDIATION DEBUGGING": the first press turns it on.
    static void ToggleCreativeDebugger();
    // "Firebase Log Level", group "ANALYTICS DEBUGGING".
    static void SetFirebaseLogLevel(sdk::BackendLogLevel logLevel);
    // "Crashlytics-FakeCrash", group "ANALYTICS DEBUGGING": throws; the catch boundary around the
    // command logs it with its trace and the crash reporter receives it.
    [[noreturn]] static void FakeCrash();

    static constexpr const char* kFakeCrashMessage = "[IGNORE] CRASHLYTICS FAKE EXCEPTION";
};

}  // namespace game
