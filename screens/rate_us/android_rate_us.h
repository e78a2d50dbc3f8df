#pragma once
// The rate-us prompt: an overlay with a rate button, which starts the store's review flow, and a
// no-thanks button. One choice per showing; the overlay closes when its closing animation ends.
#include <any>
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/selectable.h"

namespace game {

class AndroidRateUs : public OverlayUI, public ISaltScripts {
  public:
    AndroidRateUs();

    // Authored.
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<engine::Button> _rateButton;

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    void OnRateUsClicked();
    void OnNoThanksClicked();
    bool ButtonsEnabled() const { return _enabled; }

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

  private:
    void AnimEventTriggerDetectorOnAnimEventOccured(const std::string& eventName);
    void SetTrigger(const char* trigger);

    bool _enabled = false;
    engine::SubscriptionToken _rateClick;
    engine::SubscriptionToken _noThanksClick;
};

}  // namespace game
