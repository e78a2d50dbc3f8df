/*
 * Returns an inner game's result to the main world through the scene's bridge, either immediately
 * or through a delayed call. Both routes end in the same helper, so the missing-bridge check
 * happens at the moment of hand-back.
 */
#include "minigames/framework/inner_game.h"

#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
void HandBack(MiniGameManager& manager, bool isSuccess) {
    MGSBridge* bridge = MGSBridge::Instance();
    if (!bridge) {
        engine::Debug::LogError(manager.name() + ": no bridge to hand the inner game back through");
        return;
    }
    bridge->ReturnToMainWorld(&manager, isSuccess, true);
}
}  // namespace

void ReturnToMainWorld(MiniGameManager& manager, bool isSuccess, float delay) {
    if (delay <= 0) {
        HandBack(manager, isSuccess);
        return;
    }
    // The callback outlives this call, so it holds a Ref instead of the reference parameter and
    // does nothing if the manager is gone by then.
    engine::Ref<MiniGameManager> self(&manager);
    engine::Tween::DelayedCall(manager.gameObject(), delay, [self, isSuccess] {
        if (MiniGameManager* game = self.get()) HandBack(*game, isSuccess);
    });
}

}  // namespace game
