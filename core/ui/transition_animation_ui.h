#pragma once
// A transition played by an animator: the trigger "Play" starts it, and the animation's event
// "AnimFinish" (re-published by the animated object's detector) closes it.
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"

namespace game {

class TransitionAnimationUI : public TransitionUI {
  public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimEventTriggerDetector> animEventTriggerDetector;

  protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

  private:
    void OnAnimEventOccured(const std::string& key);
};

}  // namespace game
