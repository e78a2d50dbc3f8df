/*
 * Runs a mini-game in a scene of its own by calling its phases directly. Manipulator activates it
 * on Awake and tears it down when its closing event fires; CreativeSceneManipulator initialises
 * only the player data and tears down when called.
 */
#include "core/standalone/manipulator.h"

#include "core/render/light_and_shadow_settings.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"

namespace game {

namespace {

// Both deactivation phases run while the object is still active; only then is it switched off and
// destroyed.
void DeactivateAndDestroy(MiniGameManager& manager) {
    manager.VanishMinigame();
    manager.BeforeDeactivateMiniGame();
    manager.AfterDeactivateMinigame();
    manager.gameObject()->SetActive(false);
    engine::Object::Destroy(manager.gameObject());
}

}  // namespace

void Manipulator::Awake() {
    MiniGameManager* manager = _manager.get();
    if (!manager) {
        engine::Debug::LogError("Manipulator: no mini-game authored; nothing runs");
        return;
    }
    // Capturing must precede Impose, or the mini-game's own lighting would be recorded as the
    // defaults.
    RenderSettingsOverride::CaptureDefaults();
    RenderSettingsOverride::Impose(*manager);
    // Subscribed before activation, so a closing event raised during the activation phases is
    // still heard.
    manager->DelayedClosingMiniGameSequenceStarted.Subscribe(this, &Manipulator::FinishMiniGame);
    manager->BeforeActivationMiniGame(_miniGameLevelIndex, false);
    manager->gameObject()->SetActive(true);
    manager->AfterActivationMiniGame();
}

void Manipulator::FinishMiniGame() {
    MiniGameManager* manager = _manager.get();
    if (!manager) return;
    manager->DelayedClosingMiniGameSequenceStarted.Unsubscribe(this, &Manipulator::FinishMiniGame);
    DeactivateAndDestroy(*manager);
}

void CreativeSceneManipulator::Awake() {
    // The qualified name is needed because the member GameDataManager hides the type.
    if (game::GameDataManager* data = GameDataManager.get()) {
        data->Initialize();
    } else {
        engine::Debug::LogError("CreativeSceneManipulator: no player data authored");
    }
}

void CreativeSceneManipulator::FinishMiniGame() {
    if (MiniGameManager* manager = _manager.get()) DeactivateAndDestroy(*manager);
}

}  // namespace game
