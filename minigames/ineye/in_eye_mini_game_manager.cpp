/*
 * Records the activated manager in engine-held static state and passes the level index on to the
 * in-eye game, which hands back through that record.
 */
#include "minigames/ineye/in_eye_mini_game_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct InEyeStatics {
    engine::Ref<InEyeMiniGameManager> instance;
};
}  // namespace

InEyeMiniGameManager* InEyeMiniGameManager::Instance() {
    return engine::StaticState<InEyeStatics>().instance.get();
}

void InEyeMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // Set before Initialize, because a level that cannot be placed hands back through Instance()
    // during that very call.
    engine::StaticState<InEyeStatics>().instance = this;
    if (ineye::InEyeManager* game = _inEyeManager.get()) {
        game->Initialize(minigameLevelIndex);
        return;
    }
    engine::Debug::LogError(name() + ": no in-eye game in the template");
}

}  // namespace game
