/*
 * Registers the toolset bar's reflected type when its module is installed.
 */
#include "engine/core/modules.h"
#include "microgames/toolset/toolset_micro_game.h"

ENGINE_MODULE_INSTALLER(microgames_toolset) {
    game::RegisterToolsetTypes();
}
