/*
 * Registers the training-day types when the engine runs this module's installer.
 */
#include "engine/core/modules.h"
#include "screens/training_day/training_day_types.h"

ENGINE_MODULE_INSTALLER(screens_training_day) {
    game::RegisterTrainingDayTypes();
}
