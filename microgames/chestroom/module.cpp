/*
 * Makes the chest room's types and payout hook part of the engine's startup.
 */
#include "engine/core/modules.h"
#include "microgames/chestroom/chestroom_micro_game.h"

ENGINE_MODULE_INSTALLER(microgames_chestroom) {
    game::RegisterChestroomTypes();
}
