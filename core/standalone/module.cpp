/*
 * Leaves all type registration to one function in the standalone types.
 */
#include "core/standalone/standalone_types.h"
#include "engine/core/modules.h"

ENGINE_MODULE_INSTALLER(core_standalone) {
    game::RegisterStandaloneTypes();
}
