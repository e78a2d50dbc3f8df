/*
 * Ties the registration of the UI framework's types to the module installer.
 */
#include "core/ui/ui_framework_types.h"
#include "engine/core/modules.h"

ENGINE_MODULE_INSTALLER(core_ui) {
    game::RegisterUIFrameworkTypes();
}
