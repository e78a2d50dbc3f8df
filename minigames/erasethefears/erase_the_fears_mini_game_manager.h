#pragma once
// The erase-the-fears game's manager: starts the game with the level index before activation and
// hands back the game's result, false when a choice was wrong: the only inner game that can be lost.
#include "minigames/erasethefears/erase_the_fears.h"
#include "minigames/framework/game_manager_mini_game_manager.h"

namespace game {

class EraseTheFearsMiniGameManager : public GameManagerMiniGameManager {
  public:
    // Authored.
    engine::Ref<erasethefears::EraseTheFearsManager> _gameManager;

    void FinishGame(bool success);
    void OnDestroy() override { _subscriptions.Clear(); }

  protected:
    void OnJustBeforeMiniGameActivated(int levelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    bool _handedBack = false;
    engine::SubscriptionSet _subscriptions;
};

void RegisterEraseTheFearsTypes();

}  // namespace game
