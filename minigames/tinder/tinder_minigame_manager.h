#pragma once
// The swipe-sorting game's manager: a level of its own. It starts the drawing set and swipe level
// that the level index picks (three of each), finishes a won game after 0.5 s and asks for a second
// chance when it is lost.
#include "core/flow/mini_game_manager.h"
#include "engine/core/subscription_set.h"
#include "minigames/tinder/tinder.h"

namespace game {

class Tinder_MinigameManager : public MiniGameManager {
  public:
    // Authored.
    engine::Ref<engine::Camera> _miniGameCamera;
    engine::Ref<engine::Canvas> _miniGameCanvas;
    engine::Ref<Tinder_Gameplay> _gameplay;

    engine::Camera* MiniGameCamera() const override { return _miniGameCamera.get(); }
    engine::Canvas* MiniGameCanvas() const override { return _miniGameCanvas.get(); }
    bool HasFailScreen() const override { return true; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    Tinder_Gameplay* Gameplay() const { return _gameplay.get(); }
    void FinishGame(bool isSuccess);
    void OnDestroy() override { _subscriptions.Clear(); }

  protected:
    void OnJustBeforeMiniGameActivated(int levelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    int _selectedIndex = 0;
    engine::SubscriptionSet _subscriptions;
};

void RegisterTinderTypes();

}  // namespace game
