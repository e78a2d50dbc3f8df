#pragma once
// The tap-on-brain game's manager: it keeps itself as the static instance, starts the game with the
// level index and its canvas before activation, and hands back with success when the game's finish
// sequence is over.
#include "minigames/framework/game_manager_mini_game_manager.h"
#include "minigames/taponbrain/tap_on_brain.h"

namespace game {

class TapOnBrainMiniGameManager : public GameManagerMiniGameManager {
  public:
    // Authored.
    engine::Ref<taponbrain::TapOnBrainManager> _tapOnBrainManager;

    static TapOnBrainMiniGameManager* Instance();

    void OnDestroy() override { _subscriptions.Clear(); }

  protected:
    void OnJustBeforeMiniGameActivated(int levelIndex) override;
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    engine::SubscriptionSet _subscriptions;
};

void RegisterTapOnBrainTypes();

}  // namespace game
