/*
 * Registers the progression bar's types when this module is installed.
 */
#include "engine/core/modules.h"
#include "microgames/progression/progression_system_micro_game.h"

ENGINE_MODULE_INSTALLER(microgames_progression) {
    game::RegisterProgressionTypes();
}
