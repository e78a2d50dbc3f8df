#include "engine/core/modules.h"
#include "minigames/lookcrazyone/look_crazy_one_minigame_manager.h"

// The look-at-the-patient game's component types, which its template names.
ENGINE_MODULE_INSTALLER(minigames_lookcrazyone) {
    game::RegisterLookCrazyOneTypes();
}
