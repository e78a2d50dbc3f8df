/*
 * Installs the physics module by registering its types with the engine.
 */
#include "engine/core/modules.h"
#include "engine/physics/physics_types.h"

ENGINE_MODULE_INSTALLER(engine_physics) {
    engine::RegisterPhysicsTypes();
}
