/*
 * Installs the test mini-game by registering its type with reflection.
 */
#include "engine/core/modules.h"
#include "minigames/test/test_mini_game_manager.h"

ENGINE_MODULE_INSTALLER(minigames_test) {
    game::RegisterTestMiniGameTypes();
}
