/*
 * Makes the animation-event triggers callable by name when the module is installed.
 */
#include "core/haptics/vibration_trigger_with_event.h"
#include "engine/core/modules.h"

ENGINE_MODULE_INSTALLER(core_haptics) {
    game::VibrationTriggerWithEvent::RegisterMethods();
}
