/*
 * Creates the level root for one play and hands back a failure when there is none. Each new root
 * replaces the previous one, and the chosen variant indexes the authored address list. Loading
 * waits for completion, so the root is ready, or known to be absent, on return.
 */
#include "minigames/framework/level_root_mini_game_manager.h"

#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "minigames/framework/inner_game.h"

namespace game {

MasterControllerBase* LevelRootMiniGameManager::InstantiateLevelRoot(int levelIndex) {
    if (MasterControllerBase* previous = _masterController.get())
        engine::Object::Destroy(previous->gameObject());
    // Cleared before the early returns below, so a failed choice or load leaves no root and
    // RootToStart can detect it.
    _masterController = nullptr;
    const int variant = ChooseLevelVariant(levelIndex, static_cast<int>(levels.size()), Tutorial());
    if (variant < 0) {
        engine::Debug::LogError(name() + ": no level root for level index " + std::to_string(levelIndex));
        return nullptr;
    }
    // The cast and index hold because a non-negative variant is below levels.size().
    const std::string& address = levels[static_cast<std::size_t>(variant)].address;
    auto level = engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
    if (!level) return nullptr;  // the catalogue has logged why
    _masterController = level->Instantiate<MasterControllerBase>(transform(), false);
    if (!_masterController)
        engine::Debug::LogError(name() + ": the level template '" + address +
                                "' has no MasterController at its root");
    return _masterController.get();
}

void LevelRootMiniGameManager::HandBackUnplayable() {
    engine::Debug::LogError(name() + ": no level to play; handing back to the dialogue");
    ReturnToMainWorld(*this, false);
}

}  // namespace game
