/*
 * Developer commands that forward to the ad mediation SDK and the app backend, or throw on
 * purpose.
 */
#include "services/sdk/debugging.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "sdk/ad_mediation.h"

namespace game {

namespace {
struct DebuggingStatics {
    bool creativeDebuggerStatus = false;
};
}  // namespace

void Debugging::ShowMediationDebugger() {
    sdk::AdMediation::Current().ShowMediationDebugger();
}

void Debugging::ToggleCreativeDebugger() {
    // The switch position is kept here, not read back from the SDK; successive presses send true,
    // false, true.
    bool& status = engine::StaticState<DebuggingStatics>().creativeDebuggerStatus;
    status = !status;
    sdk::AdMediation::Current().SetCreativeDebuggerEnabled(status);
}

void Debugging::SetFirebaseLogLevel(sdk::BackendLogLevel logLevel) {
    sdk::AppBackend::Current().SetLogLevel(logLevel);
}

void Debugging::FakeCrash() {
    throw std::runtime_error(kFakeCrashMessage);
}

}  // namespace game
