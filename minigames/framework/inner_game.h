#pragma once
// How an inner mini-game hands control back to the patient dialogue: one call of the bridge's
// ReturnToMainWorld, always with the transition, at once or from a delayed call on the manager's
// object (so it dies with the game). An inner game never calls FinishMiniGame, GainScore, CollectKey
// or OpenRewardedPopup.
namespace game {

class MiniGameManager;

// Hands back `isSuccess` after `delay` seconds (0: now). Without a bridge in the scene, logs an error.
void ReturnToMainWorld(MiniGameManager& manager, bool isSuccess, float delay = 0);

}  // namespace game
