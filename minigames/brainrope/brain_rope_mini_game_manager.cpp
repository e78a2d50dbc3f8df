/*
 * Connects a rope level to the mini-game flow: it hands the camera to the level root, starts the
 * root and listens for its end, which leads to FinishGame and the delayed return.
 */
#include "minigames/brainrope/brain_rope_mini_game_manager.h"

#include "minigames/framework/inner_game.h"

namespace game {

engine::Canvas* BrainRopeMiniGameManager::MiniGameCanvas() const {
    brainrope::MasterController* root = Root();
    return root ? root->_canvas.get() : nullptr;
}

void BrainRopeMiniGameManager::OnJustAfterMiniGameActivated() {
    brainrope::MasterController* root = RootToStart<brainrope::MasterController>();
    if (!root) return;
    root->camera = _camera;
    root->StartGame();
    root->OnGameEnd.AddListener(this, &BrainRopeMiniGameManager::FinishGame);
}

void BrainRopeMiniGameManager::FinishGame() {
    // Only the first call counts, so the return is scheduled once.
    if (_finished) return;
    _finished = true;
    MarkFirstTimeFinished(_tutorial.firstTimeKey);
    // The callback captures this reference instead of the manager, and checks it again when the
    // delay is over.
    engine::Ref<engine::Camera> camera = _camera;
    engine::Tween::DelayedCall(gameObject(), kCameraTriggerDelay, [camera] {
        if (engine::Camera* c = camera.get())
            if (auto* animator = c->GetComponent<engine::Animator>()) animator->SetTrigger("Finish");
    });
    ReturnToMainWorld(*this, true, kFinishDelay);
}

}  // namespace game
