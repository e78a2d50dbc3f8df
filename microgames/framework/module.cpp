/*
 * Registers the framework's micro-game types when the module is installed.
 */
#include "engine/core/modules.h"
#include "microgames/framework/micro_game_framework_types.h"

ENGINE_MODULE_INSTALLER(microgames_framework) {
    game::RegisterMicroGameFrameworkTypes();
}
