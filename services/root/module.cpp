/*
 * Registers the root and the banner backdrop for reflection by name. The root lists its three
 * authored fields; the backdrop lists none, as its Awake looks up its references.
 */
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/root/banner_background.h"
#include "services/root/transport_layer.h"

ENGINE_MODULE_INSTALLER(services_root) {
    using T = game::TransportLayer;
    engine::Reflect<T>("TransportLayer")
        .Field("BannerBackgroundColor", &T::BannerBackgroundColor)
        .Ref("_rCManager", &T::_rCManager)
        .Field("_editorRetrievedDataBuildNumber", &T::_editorRetrievedDataBuildNumber);
    engine::Reflect<game::BannerBackground>("BannerBackground");
}
