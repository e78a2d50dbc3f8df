/*
 * Registers the key-system types when the engine runs this module's installer.
 */
#include "engine/core/modules.h"
#include "microgames/keysystem/chestroom_key_system_micro_game.h"

ENGINE_MODULE_INSTALLER(microgames_keysystem) {
    game::RegisterKeySystemTypes();
}
