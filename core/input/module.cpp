#include "core/input/input_types.h"
#include "engine/core/modules.h"

ENGINE_MODULE_INSTALLER(core_input) {
    game::RegisterInputTypes();
}
