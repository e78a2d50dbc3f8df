#include "minigames/stomach/stomach_mini_game_manager.h"

#include "engine/core/log.h"
#include "minigames/framework/inner_game.h"

namespace game {

engine::Camera* StomachMiniGameManager::MiniGameCamera() const {
    return _controller ? _controller->GameCamera() : nullptr;
}

engine::Canvas* StomachMiniGameManager::MiniGameCanvas() const {
    return _controller ? _controller->GameCanvas() : nullptr;
}

void StomachMiniGameManager::OnJustAfterMiniGameActivated() {
    stomach::Controller* controller = _controller.get();
    if (!controller) {
        engine::Debug::LogError(name() + ": no stomach controller in the template");
        return;
    }
    if (!controller->Init(_levelIndex)) {
        // A level that cannot be played could never be finished: the dialogue gets its turn back.
        ReturnToMainWorld(*this, false);
        return;
    }
    controller->OnFinish.Subscribe(this, &StomachMiniGameManager::FinishFromController);
}

void StomachMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    // A late finish of the controller after the hand-back must not hand back again.
    if (stomach::Controller* controller = _controller.get())
        controller->OnFinish.Unsubscribe(this, &StomachMiniGameManager::FinishFromController);
}

void StomachMiniGameManager::FinishFromController() {
    ReturnToMainWorld(*this, true, kReturnDelay);
}

}  // namespace game
