/*
 * Registers the input components and the AxisOptions enum with the engine's reflection, giving
 * authored content the names under which it can fill their members. Component links are declared
 * as references, plain values as fields, and values that need cleaning as properties that go
 * through a setter.
 */
#include "core/input/input_types.h"

#include "core/input/easy_input_manager.h"
#include "core/input/generic_input_handler.h"
#include "core/input/modular_dynamic_joystick.h"
#include "engine/reflect/reflect.h"

namespace game {

void RegisterInputTypes() {
    // The names stand in the order of the enumerator values 0, 1 and 2, so a reordering of
    // AxisOptions has to be matched here.
    engine::RegisterEnum<AxisOptions>("AxisOptions", {"Both", "Horizontal", "Vertical"});
    engine::Reflect<InputEventHandler>("InputEventHandler");
    engine::Reflect<ExtendedInputEventHandler>("ExtendedInputEventHandler");
    engine::Reflect<PlayerInputBase>("PlayerInputBase");
    engine::Reflect<GenericInputHandler>("GenericInputHandler")
        .Field("multiTouch", &GenericInputHandler::multiTouch);
    engine::Reflect<EasyInputManager>("EasyInputManager");
    // Handle range, dead zone and move threshold go through their setters, so an authored -0.2 is
    // kept as 0.2; the other values are stored as written.
    engine::Reflect<ModularDynamicJoystick>("ModularDynamicJoystick")
        .Ref("baseContainer", &ModularDynamicJoystick::baseContainer)
        .Ref("background", &ModularDynamicJoystick::background)
        .Ref("actionBorder", &ModularDynamicJoystick::actionBorder)
        .Ref("handle", &ModularDynamicJoystick::handle)
        .Field("multiTouch", &ModularDynamicJoystick::multiTouch)
        .Field("axisOptions", &ModularDynamicJoystick::axisOptions)
        .Field("snapX", &ModularDynamicJoystick::snapX)
        .Field("snapY", &ModularDynamicJoystick::snapY)
        .Field("visibleOnTouch", &ModularDynamicJoystick::visibleOnTouch)
        .Property("handleRange", &ModularDynamicJoystick::SetHandleRange)
        .Property("deadZone", &ModularDynamicJoystick::SetDeadZone)
        .Property("moveThreshold", &ModularDynamicJoystick::SetMoveThreshold)
        .Field("backgroundRadius", &ModularDynamicJoystick::backgroundRadius)
        .Field("actionBorderRadius", &ModularDynamicJoystick::actionBorderRadius)
        .Field("handleRadius", &ModularDynamicJoystick::handleRadius);
}

}  // namespace game
