/*
 * Forwards the start and end of a level to its authored events.
 */
#include "minigames/framework/master_controller.h"

namespace game {

void MasterControllerBase::StartGame() {
    OnGameStart.Invoke();
}

void MasterControllerBase::FinishGame() {
    OnGameEnd.Invoke();
}

}  // namespace game
