/*
 * Wires the console into the engine at install time: it binds the console's settings, supplies the
 * identifier request and hooks the scene-loaded list. Nothing here starts the console directly;
 * InGameConsoleInit runs from the hook.
 */
#include "console/in_game_console.h"
#include "console/in_game_popup.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/reflect/bind_markers.h"
#include "sdk/attribution.h"

namespace {

// The console's own settings, offered on its commands panel.
void BindConsoleSettings() {
    using game::InGameConsoleConfig;
    const std::string group(InGameConsoleConfig::kGroup);
    // The names label the arguments by position, so they must stay in the parameter order of
    // SetTrackingLogTypes.
    engine::BindMethod("InGameConsoleConfig.SetTrackingLogTypes", &InGameConsoleConfig::SetTrackingLogTypes,
                       {engine::InGameConsoleBindMethodAttribute("Set Tracking Log Types", group)},
                       {{"trackError"}, {"trackAssert"}, {"trackWarning"}, {"trackLog"}, {"trackException"}});
    engine::BindMethod("InGameConsoleConfig.SetMaxTrackedLogCount",
                       &InGameConsoleConfig::SetMaxTrackedLogCount,
                       {engine::InGameConsoleBindMethodAttribute("Set Buffered Log Count", group)},
                       {{"maxTrackedLogCount"}});
    engine::BindProperty<bool>(
        "InGameConsoleConfig.StopAfterAnyException",
        {engine::InGameConsoleBindPropertyAttribute("Stop Tracking After An Exception", group)},
        &InGameConsoleConfig::StopAfterAnyException, &InGameConsoleConfig::SetStopAfterAnyException);
}

}  // namespace

// The console starts once, after the first scene of the run has loaded, and asks the attribution SDK
// for the device's advertising identifier.
ENGINE_MODULE_INSTALLER(console) {
    game::RegisterInGamePopupTypes();
    BindConsoleSettings();
    // The console receives the request as a callable, which passes its answer callback on to the
    // SDK.
    game::InGameConsole::SetIdentifierRequest([](game::InGameConsole::IdentifierCallback answer) {
        sdk::AdvertisingId::Current().Request(std::move(answer));
    });
    auto& loaded = engine::Runtime::Current().scenes().sceneLoaded;
    // The flag is shared so that every copy of the handler sees the same value. The handler stays
    // in the list: exchange returns false for the first scene, and true for each later one, which
    // returns at once.
    auto started = std::make_shared<bool>(false);
    loaded.push_back([started](engine::Scene&) {
        if (std::exchange(*started, true)) return;
        game::InGameConsole::InGameConsoleInit();
    });
}
