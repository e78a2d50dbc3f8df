/*
 * Registers the boot behaviours with the reflection system under their type names; _mainSceneName
 * is the only field registered, so content can set it.
 */
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"
#include "services/boot/transport_layer_initializer.h"

ENGINE_MODULE_INSTALLER(services_boot) {
    using I = game::TransportLayerInitializer;
    engine::Reflect<I>("TransportLayerInitializer").Field("_mainSceneName", &I::_mainSceneName);
    engine::Reflect<game::BehaviourStartTracker>("BehaviourStartTracker");
    engine::Reflect<game::DestroyAfterMainSceneLoad>("DestroyAfterMainSceneLoad");
}
