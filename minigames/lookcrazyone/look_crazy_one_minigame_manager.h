#pragma once
// The look-at-the-patient game as a level of its own: the gameplay starts once the game is active; a
// win finishes the level a second later, a loss asks for a second chance.
#include "core/flow/mini_game_manager.h"
#include "minigames/lookcrazyone/look_crazy_one.h"

namespace game {

class LookCrazyOne_MinigameManager : public MiniGameManager {
  public:
    static constexpr float kWinFinishDelay = 1;

    // Authored.
    engine::Ref<engine::Camera> _miniGameCamera;
    engine::Ref<engine::Canvas> _miniGameCanvas;
    engine::Ref<lookcrazyone::LookCrazyOne_GameplayManager> _gameplayManager;

    engine::Camera* MiniGameCamera() const override { return _miniGameCamera.get(); }
    engine::Canvas* MiniGameCanvas() const override { return _miniGameCanvas.get(); }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    lookcrazyone::LookCrazyOne_GameplayManager* Gameplay() const { return _gameplayManager.get(); }
    // The handler of the gameplay's end.
    void FinishGame(bool isSuccess);

  protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    int _selectedIndex = 0;  // the level's index; the game has one scene for every level
};

void RegisterLookCrazyOneTypes();

}  // namespace game
