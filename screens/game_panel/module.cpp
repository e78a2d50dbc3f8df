/*
 * Registers the head-up display's types and connects its toggle hooks on installation.
 */
#include "engine/core/modules.h"
#include "screens/game_panel/game_panel_types.h"

namespace game {
void ConnectGamePanelHooks();  // game_panel_ui.cpp
}

ENGINE_MODULE_INSTALLER(screens_game_panel) {
    game::RegisterGamePanelTypes();
    game::ConnectGamePanelHooks();
}
