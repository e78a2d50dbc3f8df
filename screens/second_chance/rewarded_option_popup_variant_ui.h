#pragma once
// The screens the second-chance popup shows. A variant opens with both buttons inert, enables them
// when its opening animation ends, and reports exactly one choice: the video (at once, the popup then
// waits for the mini-game) or declining (when its closing animation has ended). The countdown running
// out declines. The two variants differ only in their analytics events.
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace game {

class RewardedOptionPopupVariantUI : public engine::Behaviour, public ISaltScripts {
  public:
    // Authored.
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _retryButton;  // the rewarded button
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;

    engine::Event<> RetryButtonClicked;
    engine::Event<> NoThanksButtonClicked;

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    virtual void Initialize();
    void OnRetryButtonClicked();
    void OnNoThanksClicked();
    void OnAnimEventOccured(const std::string& eventName);

  protected:
    virtual void SendRewButtonEvent() = 0;
    virtual void SendNoThanksButtonEvent() = 0;
    // Sends the event with the gameplay time as "m_LevelDuration".
    static void SendChoiceEvent(const char* eventName);

  private:
    void SetButtonsEnabled(bool enabled);
    void RemoveHandlers();
    void SetTrigger(const char* trigger);

    int _selectedOption = 0;   // 0 nothing chosen yet, 1 declined
    bool _choiceMade = false;  // one choice per opening, whichever comes first
};

// Watch a video to play the level again; declining fails it.
class RewardedOptionRetryUI : public RewardedOptionPopupVariantUI {
  protected:
    void SendRewButtonEvent() override { SendChoiceEvent("UI_Button_SecondChance"); }
    void SendNoThanksButtonEvent() override { SendChoiceEvent("UI_Button_SecondC_NoThanks"); }
};

// Watch a video to skip the level as won; declining restarts it.
class RewardedOptionSkipUI : public RewardedOptionPopupVariantUI {
  protected:
    void SendRewButtonEvent() override { SendChoiceEvent("UI_Button_FailScreen_Skip"); }
    void SendNoThanksButtonEvent() override { SendChoiceEvent("UI_Button_FailScreen_Retry"); }
};

}  // namespace game
