/*
 * Registers the event key pair and its holder with the engine's reflection, exposing `Level`,
 * `Key` and `Pairs` as fields found by name.
 */
#include "core/utils/tiktok_event_keys.h"
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"

ENGINE_MODULE_INSTALLER(core_utils) {
    using namespace game;
    engine::Reflect<TikTokEventKeyPair>("TikTokEventKeyPair")
        .Field("Level", &TikTokEventKeyPair::Level)
        .Field("Key", &TikTokEventKeyPair::Key);
    engine::Reflect<TikTokEventKeyHolder>("TikTokEventKeyHolder")
        .Field("Pairs", &TikTokEventKeyHolder::Pairs);
}
