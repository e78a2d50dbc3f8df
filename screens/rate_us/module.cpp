/*
 * Installs the rate-us module by registering its types with reflection.
 */
#include "engine/core/modules.h"
#include "screens/rate_us/rate_us_types.h"

ENGINE_MODULE_INSTALLER(screens_rate_us) {
    game::RegisterRateUsTypes();
}
