#pragma once
// The toolset: a 2D bar of three tools that stays open during play of the toolset games. The tools are
// the mini-game's rewarded items 0, 1 and 2: tool 0 is free, tool 1 is bought once with primary money
// and tool 2 is unlocked once by a rewarded video. Tapping an owned tool makes it the mini-game's
// selected item, stored in the player data.
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/data/feedback_type.h"
#include "core/data/item_status.h"
#include "core/flow/micro_game_manager.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/core/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

class ToolsetMicroGame : public MicroGameManager, public ISaltScripts {
  public:
    static constexpr int kToolCount = 3;

    // ---- authored ----
    engine::Ref<engine::GameObject> _mainObject;
    std::vector<engine::Ref<engine::Image>> _rewardedObjectImages;
    engine::Ref<engine::Button> _toolsetRewardedButton;   // tool 2
    engine::Ref<engine::Button> _toolsetBuyMoneyButton;   // tool 1
    engine::Ref<engine::Button> _toolsetNoThanksButton;   // tool 0
    std::vector<engine::Ref<engine::GameObject>> _locks;  // entries may be missing
    std::vector<engine::Ref<engine::GameObject>> _tags;
    std::vector<engine::Ref<engine::Image>> _selectedFrameRenderers;
    engine::Ref<engine::Text> _coinItemPriceAvailable;
    engine::Ref<engine::Text> _coinItemPriceLocked;
    engine::Ref<engine::GameObject> _priceTagAvailable;
    engine::Ref<engine::GameObject> _priceTagLocked;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    engine::Ref<engine::Animator> _rewardedAnimator;
    engine::Color _regularColor = engine::Color::white();
    engine::Color _selectedColor = engine::Color::white();

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    void SetAllButtons();
    void SetLocked(int tool);
    void SetUnlocked(int tool);
    void SetSelected(int tool);
    void SetPriceTagAvailable(bool available);
    void ToolsetNoThanksClicked();
    void ToolsetBuyMoneyPressed();
    void ToolsetRewardedPressed();
    void OnGameScoreUpdated(int score, const FeedbackTypes& feedback);
    void OnMiniGameManagerFinishCalled(bool success);
    void ForceMicroGameClosing(bool rewardedWatched) override;
    // The sprite each tool's picture shows.
    const std::vector<std::string>& ShownSprites() const { return _shownSprites; }

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override;
    void HandleNoThanksButtonEvent() override {}
    void DoOnRewardedAdWatched() override;
    // Tool 2 is selected even when its video ends after the bar has closed.
    std::function<void()> RewardedGrantAfterClose() override;
    void DoOnBoughtWithMoney() override;
    void DoOnNoThanksClicked() override {}
    void HandleMicroGameClosingInternal(bool rewardedWatched) override;

  private:
    MiniGameTypes Game() const;
    ItemStatus Status(int tool) const;
    // The selected tool becomes Unlock and `tool` Selected.
    void Select(int tool);
    // The stored part of Select, as one change: never a moment with no tool selected.
    static void StoreSelection(MiniGameTypes game, int tool);
    void SetTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger);
    void SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, int tool, bool shown);
    void SetFrame(int tool, engine::Color color);
    void OnAnimEvent(const std::string& name);
    void RemoveToolHandlers();

    MiniGameTypes _game = MiniGameTypes::Tinder;
    std::vector<std::string> _shownSprites;
    engine::SubscriptionToken _rewardedClick, _buyClick, _noThanksClick;
    engine::Ref<MiniGameManager> _listenedMiniGame;
    bool _listening = false;
};

void RegisterToolsetTypes();

}  // namespace game
