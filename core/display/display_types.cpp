/*
 * Registers the display components, the screen-class enum and the per-device record with the
 * reflection system under the names content uses. Only the authored members are listed; run-time
 * state such as the measured frame rate is left out.
 */
#include "core/display/display_types.h"

#include "core/display/fps_display.h"
#include "core/display/resolution_optimizer.h"
#include "engine/reflect/reflect.h"

namespace game {

void RegisterDisplayTypes() {
    engine::Reflect<ResolutionOptimizer>("ResolutionOptimizer")
        .Field("_minimumRatio", &ResolutionOptimizer::_minimumRatio)
        .Field("_targetFrameRate", &ResolutionOptimizer::_targetFrameRate);
    engine::Reflect<FPSDisplay>("FPSDisplay").Field("_buildNote", &FPSDisplay::_buildNote);
    engine::Reflect<GameNameGuiDisplay>("GameNameGuiDisplay");
    // The names stand in the order of the enumerators, whose values run from 0 to 2.
    engine::RegisterEnum<IphoneAspectRatios>("IphoneAspectRatios",
                                             {"Default", "IphoneXXsXrXsMax", "AllIpads"});
    engine::Reflect<DeviceScreenConfigures>("DeviceScreenConfigures")
        .Field("Devices", &DeviceScreenConfigures::Devices)
        .Field("CameraPosition", &DeviceScreenConfigures::CameraPosition)
        .Field("FieldOfView", &DeviceScreenConfigures::FieldOfView);
    // The records in this list are of the type registered just above.
    engine::Reflect<ScreenRatioFixer>("ScreenRatioFixer")
        .Field("_configures", &ScreenRatioFixer::_configures);
}

}  // namespace game
