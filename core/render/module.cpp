/*
 * Registers the reflection mode and fog mode enums, pairing each name with its value.
 */
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"
#include "engine/render/render_settings.h"

// The light and shadow settings that mini-games and micro-games author name these enums.
ENGINE_MODULE_INSTALLER(core_render) {
    engine::RegisterEnum<engine::DefaultReflectionMode>("DefaultReflectionMode",
                                                        {{"Skybox", engine::DefaultReflectionMode::Skybox},
                                                         {"Custom", engine::DefaultReflectionMode::Custom}});
    // AuthoredLightAndShadowSettings reflects its _fogMode field with this enum. Since each name
    // carries its own value, the order of the entries does not matter.
    engine::RegisterEnum<engine::FogMode>("FogMode",
                                          {{"Linear", engine::FogMode::Linear},
                                           {"Exponential", engine::FogMode::Exponential},
                                           {"ExponentialSquared", engine::FogMode::ExponentialSquared}});
}
