#include "console/in_game_console.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

// The console starts once, after the first scene of the run has loaded.
ENGINE_MODULE_INSTALLER(console) {
    auto& loaded = engine::Runtime::Current().scenes().sceneLoaded;
    auto started = std::make_shared<bool>(false);
    loaded.push_back([started](engine::Scene&) {
        if (std::exchange(*started, true)) return;
        game::InGameConsole::InGameConsoleInit();
    });
}
