/*
 * Installs the tinder mini-game by registering its types with reflection.
 */
#include "engine/core/modules.h"
#include "minigames/tinder/tinder_minigame_manager.h"

ENGINE_MODULE_INSTALLER(minigames_tinder) {
    game::RegisterTinderTypes();
}
