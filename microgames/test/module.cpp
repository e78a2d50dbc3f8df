/*
 * Registers the test micro-game's reflected type when its module is installed.
 */
#include "engine/core/modules.h"
#include "microgames/test/test_micro_game.h"

ENGINE_MODULE_INSTALLER(microgames_test) {
    game::RegisterTestMicroGameTypes();
}
