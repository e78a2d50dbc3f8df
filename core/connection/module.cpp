/*
 * Registers the connection types with reflection through the module's installer.
 */
#include "core/connection/connection_types.h"
#include "engine/core/modules.h"

ENGINE_MODULE_INSTALLER(core_connection) {
    game::RegisterConnectionTypes();
}
