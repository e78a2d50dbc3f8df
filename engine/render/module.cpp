/*
 * Installs the render module by registering its world types for reflection.
 */
#include "engine/core/modules.h"
#include "engine/render/render_reflection.h"

ENGINE_MODULE_INSTALLER(engine_render) {
    engine::RegisterWorldRenderTypes();
}
