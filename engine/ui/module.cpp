/*
 * Registers the engine's UI types when the engine_ui module is installed.
 */
#include "engine/core/modules.h"
#include "engine/ui/ui_reflection.h"

ENGINE_MODULE_INSTALLER(engine_ui) {
    engine::RegisterUiTypes();
}
