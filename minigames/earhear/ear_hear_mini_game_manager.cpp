#include "minigames/earhear/ear_hear_mini_game_manager.h"

#include "engine/core/log.h"
#include "minigames/framework/inner_game.h"

namespace game {

engine::Camera* EarHearMiniGameManager::MiniGameCamera() const {
    return _controller ? _controller->GameCamera() : nullptr;
}

engine::Canvas* EarHearMiniGameManager::MiniGameCanvas() const {
    return _controller ? _controller->GameCanvas() : nullptr;
}

void EarHearMiniGameManager::OnJustAfterMiniGameActivated() {
    earhear::Controller* controller = _controller.get();
    if (!controller) {
        engine::Debug::LogError(name() + ": no ear-hear controller in the template");
        return;
    }
    if (!controller->Init(_levelIndex)) {
        // A level that cannot be played could never be finished: the dialogue gets its turn back.
        ReturnToMainWorld(*this, false);
        return;
    }
    controller->OnFinish.Subscribe(this, &EarHearMiniGameManager::FinishFromController);
}

void EarHearMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    // A late finish of the controller after the hand-back must not hand back again.
    if (earhear::Controller* controller = _controller.get())
        controller->OnFinish.Unsubscribe(this, &EarHearMiniGameManager::FinishFromController);
}

void EarHearMiniGameManager::FinishFromController() {
    ReturnToMainWorld(*this, true);
}

}  // namespace game
