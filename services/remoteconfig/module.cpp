/*
 * Exposes RCManager's authored fields to the engine's reflection by string name, so renaming a
 * member leaves its authored name unchanged while the string stays.
 */
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"
#include "services/remoteconfig/rc_manager.h"

ENGINE_MODULE_INSTALLER(services_remoteconfig) {
    using R = game::RCManager;
    engine::Reflect<R>("RCManager")
        .Field("_tryFetchingAgainOnFailCount", &R::_tryFetchingAgainOnFailCount)
        .Field("_setDefaultOrCachedOnStartAlways", &R::_setDefaultOrCachedOnStartAlways)
        .Field("_acceptableDelayTimeForFetchingConfig", &R::_acceptableDelayTimeForFetchingConfig);
}
