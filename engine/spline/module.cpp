/*
 * Installs the spline module by registering its types for reflection.
 */
#include "engine/core/modules.h"
#include "engine/spline/spline_types.h"

ENGINE_MODULE_INSTALLER(engine_spline) {
    engine::RegisterSplineTypes();
}
