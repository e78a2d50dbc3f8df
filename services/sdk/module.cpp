/*
 * Binds the telemetry layer's debugging methods to named console commands, each with a button
 * label and a group. The methods are static, so the commands need no object to act on.
 */
#include "engine/core/modules.h"
#include "engine/reflect/bind_markers.h"
#include "services/sdk/debugging.h"

// The telemetry layer's developer commands, offered on the developer console's commands panel.
ENGINE_MODULE_INSTALLER(services_sdk) {
    using engine::InGameConsoleBindMethodAttribute;
    using game::Debugging;
    engine::BindMethod("Debugging.ShowMediationDebugger", &Debugging::ShowMediationDebugger,
                       {InGameConsoleBindMethodAttribute("Show Max Debugger", "MEDIATION DEBUGGING")});
    engine::BindMethod("Debugging.ToggleCreativeDebugger", &Debugging::ToggleCreativeDebugger,
                       {InGameConsoleBindMethodAttribute("Toggle Creative Debugger", "MEDIATION DEBUGGING")});
    // This command takes an argument, so a list with its parameter name follows the attributes;
    // the other commands have no parameters and pass none.
    engine::BindMethod("Debugging.SetFirebaseLogLevel", &Debugging::SetFirebaseLogLevel,
                       {InGameConsoleBindMethodAttribute("Firebase Log Level", "ANALYTICS DEBUGGING")},
                       {{"logLevel"}});
    engine::BindMethod("Debugging.FakeCrash", &Debugging::FakeCrash,
                       {InGameConsoleBindMethodAttribute("Crashlytics-FakeCrash", "ANALYTICS DEBUGGING")});
}
