/*
 * Registers the spinner's reflected types when the engine installs this module.
 */
#include "engine/core/modules.h"
#include "microgames/spinner/wheel_of_fortune.h"

ENGINE_MODULE_INSTALLER(microgames_spinner) {
    game::RegisterSpinnerTypes();
}
