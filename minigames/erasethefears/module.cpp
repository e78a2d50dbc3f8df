#include "engine/core/modules.h"
#include "minigames/erasethefears/erase_the_fears_mini_game_manager.h"

// The erase-the-fears game's component types, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_erasethefears) {
    game::RegisterEraseTheFearsTypes();
}
