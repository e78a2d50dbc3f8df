#include "engine/core/modules.h"
#include "minigames/earhear/ear_hear_types.h"

// The ear-hear game's component types, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_earhear) {
    game::RegisterEarHearTypes();
}
