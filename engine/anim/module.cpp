#include "engine/anim/animated_swing.h"
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"

// The animator itself is registered with its controller loader by the boot object's module.
ENGINE_MODULE_INSTALLER(engine_anim) {
    engine::Reflect<engine::AnimatedSwing>("AnimatedSwing")
        .Ref("animator", &engine::AnimatedSwing::animator)
        .Field("amplitude", &engine::AnimatedSwing::amplitude);
}
