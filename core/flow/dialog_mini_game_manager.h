#pragma once
// What the orchestration and the inner-game bridge need of the patient dialogue, the main world that
// launches the inner mini-games: the dialogue derives from this, so they can drive it without
// depending on its module.
#include "core/flow/mini_game_manager.h"

namespace game {

class DialogMiniGameManager : public MiniGameManager {
  public:
    // Shows and hides the main world around an inner mini-game.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // True once the patient has been classified.
    virtual bool IsFinished() const = 0;
    // The stage order of the dialogue's current level, sent with the inner mini-game's events.
    virtual int CurrentStageOrder() const = 0;
};

}  // namespace game
