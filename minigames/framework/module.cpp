/*
 * Installs the reflected types shared by the mini-games.
 */
#include "engine/core/modules.h"
#include "minigames/framework/framework_types.h"

ENGINE_MODULE_INSTALLER(minigames_framework) {
    game::RegisterMiniGameFrameworkTypes();
}
