/*
 * Registers the tutorial types and connects the tutorial hand's hooks on installation.
 */
#include "engine/core/modules.h"
#include "screens/tutorial/tutorial_types.h"

namespace game {
void ConnectTutorialHooks();  // tutorial_manager.cpp
}

ENGINE_MODULE_INSTALLER(screens_tutorial) {
    game::RegisterTutorialTypes();
    game::ConnectTutorialHooks();
}
