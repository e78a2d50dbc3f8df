/*
 * Registers the level-end popup types when the module is installed.
 */
#include "engine/core/modules.h"
#include "screens/level_end/level_end_types.h"

ENGINE_MODULE_INSTALLER(screens_level_end) {
    game::RegisterLevelEndTypes();
}
