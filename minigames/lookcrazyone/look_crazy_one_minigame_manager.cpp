/*
 * Connects the mini-game lifecycle to the gameplay: it hooks GameFinished before activation,
 * starts the level check after it, and turns the outcome into a finished level or the rewarded
 * popup.
 */
#include "minigames/lookcrazyone/look_crazy_one_minigame_manager.h"

#include "engine/core/log.h"

namespace game {

void LookCrazyOne_MinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _selectedIndex = minigameLevelIndex;
    // Subscribed before the gameplay wires its bystanders, so the level's end is handled first.
    if (lookcrazyone::LookCrazyOne_GameplayManager* gameplay = _gameplayManager.get())
        gameplay->GameFinished.Subscribe(this, &LookCrazyOne_MinigameManager::FinishGame);
}

void LookCrazyOne_MinigameManager::OnJustAfterMiniGameActivated() {
    lookcrazyone::LookCrazyOne_GameplayManager* gameplay = _gameplayManager.get();
    if (!gameplay) {
        engine::Debug::LogError(name() + ": no look-at-the-patient gameplay in the template");
        return;
    }
    gameplay->StartCheckingLevel();
}

void LookCrazyOne_MinigameManager::FinishGame(bool isSuccess) {
    // Unsubscribing first makes this handler run once per activation;
    // OnJustBeforeMiniGameActivated hooks it again for the next one.
    if (lookcrazyone::LookCrazyOne_GameplayManager* gameplay = _gameplayManager.get())
        gameplay->GameFinished.Unsubscribe(this, &LookCrazyOne_MinigameManager::FinishGame);
    if (isSuccess) {
        FinishMiniGame(true, kWinFinishDelay);
    } else {
        // A loss does not call FinishMiniGame here; the popup comes first.
        OpenRewardedPopup();
    }
}

}  // namespace game
