#pragma once
// The in-eye laser game as an inner mini-game: its game is the template's InEyeManager, and the game's
// finish sequence returns through the static instance.
#include "minigames/framework/game_manager_mini_game_manager.h"
#include "minigames/ineye/in_eye_manager.h"

namespace game {

class InEyeMiniGameManager : public GameManagerMiniGameManager {
  public:
    // Authored.
    engine::Ref<ineye::InEyeManager> _inEyeManager;

    // The running in-eye game's manager; null before its first activation.
    static InEyeMiniGameManager* Instance();

    ineye::InEyeManager* Game() const { return _inEyeManager.get(); }

  protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace game
