#include "engine/core/modules.h"
#include "minigames/stomach/stomach_types.h"

// The stomach game's component types, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_stomach) {
    game::RegisterStomachTypes();
}
