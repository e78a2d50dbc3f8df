/*
 * Installs the rope module by registering its types for reflection.
 */
#include "engine/core/modules.h"
#include "engine/rope/rope_types.h"

ENGINE_MODULE_INSTALLER(engine_rope) {
    engine::RegisterRopeTypes();
}
