/*
 * Installs the second-chance module by registering its types with reflection.
 */
#include "engine/core/modules.h"
#include "screens/second_chance/second_chance_types.h"

ENGINE_MODULE_INSTALLER(screens_second_chance) {
    game::RegisterSecondChanceTypes();
}
