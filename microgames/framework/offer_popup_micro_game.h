#pragma once
// The shape the offer popups share (rewarded objects, the mystery box, the character offer): a visible
// root shown and hidden together with the object above the script's, an animator that plays "Start"
// when the offer opens and "Open" (the reveal) or "Close" (the dismissal) when it closes, and whose end
// events "FinishWatched" and "FinishUnwatched" end the micro-game.
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/flow/micro_game_manager.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"

namespace game {

class OfferPopupMicroGame : public MicroGameManager, public ISaltScripts {
  public:
    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    // The index of the offered thing; -1 before the offer was set up.
    int ItemToChange() const { return _itemToChange; }

  protected:
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleMicroGameClosingInternal(bool rewardedWatched) override;

    // For the before-activation hook of a subclass.
    void ListenToAnimationEvents();
    // The offered thing's picture: its name (the last part of the address) on the name text.
    void ShowOffered(const std::string& spriteAddress);
    // No thanks, and either the buy button with the price on the money text (the money counter of the
    // head-up display stays visible) or the rewarded button.
    void ShowButtons(bool withMoney);

    // ---- authored ----
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTrigger;
    engine::Ref<engine::Image> _changeableShowRewardedObjectImage;
    engine::Ref<engine::Text> _changeableShowRewardedObjectName;  // optional
    engine::Ref<engine::Text> _moneyText;                         // the money variants' price

    int _itemToChange = -1;

  private:
    friend void RegisterMicroGameFrameworkTypes();

    void OnAnimEvent(const std::string& eventName);
    void SetTrigger(const char* trigger);
    static void SetShown(const engine::Ref<engine::Button>& button,
                         const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace game
