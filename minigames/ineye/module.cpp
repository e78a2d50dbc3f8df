#include "engine/core/modules.h"
#include "minigames/ineye/in_eye_types.h"

// The in-eye laser game's component types and methods, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_ineye) {
    game::RegisterInEyeTypes();
}
