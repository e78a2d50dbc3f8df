#pragma once
// Base of the screens the level-end popup shows: a variant receives the level result, plays its
// opening animation and, at the end of its closing animation, closes the popup. The base variant
// closes itself as soon as it has opened, so it needs no input.
#include <any>
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"

namespace game {

class LevelEndPopupVariantUI : public engine::Behaviour, public ISaltScripts {
  public:
    // Authored.
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    // `parameters` is the level result (a LevelResult).
    virtual void Initialize(const std::any& parameters);
    virtual void OnAnimEventOccured(const std::string& eventName);

  protected:
    void SetTrigger(const char* trigger);
    void SubscribeToAnimEvents();
    void UnsubscribeFromAnimEvents();
    // Closes the level-end popup through the UI manager.
    static void CloseCurrentPopup();
};

// The plain level-complete screen: the base behaviour, a transition and the level number.
class LevelCompletePopupUIVariant : public LevelEndPopupVariantUI {
  public:
    // Authored.
    engine::Ref<engine::Text> _levelText;

    void Initialize(const std::any& parameters) override;
};

}  // namespace game
