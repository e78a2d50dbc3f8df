/*
 * Installs the display module by calling its one registration function.
 */
#include "core/display/display_types.h"
#include "engine/core/modules.h"

ENGINE_MODULE_INSTALLER(core_display) {
    game::RegisterDisplayTypes();
}
