/*
 * Starts a single micro-game when its runner awakes: finds it below the holder object, prepares
 * the scene for it and activates it last.
 */
#include "microgames/framework/micro_game_manipulator.h"

#include "core/flow/micro_game_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/render/light_and_shadow_settings.h"
#include "engine/core/log.h"

namespace game {

void MicroGameManipulator::Awake() {
    engine::GameObject* holder = MicroManagerObject.get();
    MicroGameManager* microGame = holder ? holder->GetComponentInChildren<MicroGameManager>(true) : nullptr;
    if (!microGame) {
        engine::Debug::LogError(
            "MicroGameManipulator: no micro-game below its micro-game object; nothing is shown");
        return;
    }
    // Has to run before Impose, so that the captured defaults are not the micro-game's own
    // settings.
    RenderSettingsOverride::CaptureDefaults();
    if (!microGame->Is2DGame) {
        RenderSettingsOverride::Impose(*microGame);
    } else if (engine::Canvas* canvas = _2dCanvas.get()) {
        microGame->transform()->SetParent(canvas->transform());
    } else {
        engine::Debug::LogError("MicroGameManipulator: no canvas for a 2D micro-game; it stays where it is");
    }
    // A missing canvas does not stop the start. The mini-game reference is passed on even when it
    // is null.
    microGame->ActivateMicroGame(MiniGameManager.get());
}

}  // namespace game
