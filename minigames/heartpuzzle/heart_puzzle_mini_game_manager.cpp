/*
 * Creates the level root before activation, starts it once the game is active, and hands back when
 * the root raises OnGameEnd. Camera and canvas are read from the current root on demand, so both
 * are null while no root exists.
 */
#include "minigames/heartpuzzle/heart_puzzle_mini_game_manager.h"

#include "minigames/framework/inner_game.h"

namespace game {

engine::Camera* HeartPuzzleMiniGameManager::MiniGameCamera() const {
    heartpuzzle::MasterController* root = Root();
    return root ? root->camera.get() : nullptr;
}

engine::Canvas* HeartPuzzleMiniGameManager::MiniGameCanvas() const {
    heartpuzzle::MasterController* root = Root();
    return root ? root->canvas.get() : nullptr;
}

void HeartPuzzleMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    InstantiateLevelRoot(minigameLevelIndex);
}

void HeartPuzzleMiniGameManager::OnJustAfterMiniGameActivated() {
    heartpuzzle::MasterController* root = RootToStart<heartpuzzle::MasterController>();
    // Without a root nothing is started and no end is awaited.
    if (!root) return;
    root->StartGame();
    root->OnGameEnd.AddListener(this, &HeartPuzzleMiniGameManager::FinishMiniGameWithDelay);
}

void HeartPuzzleMiniGameManager::FinishMiniGameWithDelay() {
    ReturnToMainWorld(*this, true, kFinishDelay);
}

}  // namespace game
