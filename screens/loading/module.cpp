/*
 * Registers the loading screen with reflection, exposing its bar reference and fetch wait time as
 * authored values.
 */
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"
#include "screens/loading/loading_screen_controller.h"

ENGINE_MODULE_INSTALLER(screens_loading) {
    using L = game::LoadingScreenController;
    engine::Reflect<L>("LoadingScreenController")
        .Ref("_fillingBar", &L::_fillingBar)
        .Field("_fetchWaitDuration", &L::_fetchWaitDuration);
}
