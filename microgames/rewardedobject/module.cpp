/*
 * Registers the rewarded-object popup and gift box types at module installation.
 */
#include "engine/core/modules.h"
#include "microgames/rewardedobject/rewarded_object_popup.h"

ENGINE_MODULE_INSTALLER(microgames_rewardedobject) {
    game::RegisterRewardedObjectTypes();
}
