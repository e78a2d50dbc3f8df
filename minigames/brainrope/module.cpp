#include "engine/core/modules.h"
#include "minigames/brainrope/brain_rope_types.h"

// The rope game's component types and methods, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_brainrope) {
    game::RegisterBrainRopeTypes();
}
