#pragma once
// Decides after each completed level whether to ask the player to rate the game: from an authored
// level on, at every X-th completion (successes and failures alike). One of the boot object's managers.
#include "core/data/level_result.h"
#include "engine/core/component.h"

namespace game {

class RateUsManager : public engine::Behaviour {
  public:
    // Subscribes to level completions; the boot object calls it after the player data has subscribed.
    // Initialises when the boot object starts its managers.
    void Awake() override;
    void Initialize();

  private:
    void OnLevelSessionCompleted(const LevelResult& result);
    static int ShowAttempts();
    static void SetShowAttempts(int attempts);
};

}  // namespace game
