#pragma once
// One day of the training-day calendar: a sign that shows a past day as ticked or crossed at once,
// and today's day with its tick or cross animation.
#include "core/anim/anim_event_trigger_detector.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

class PassSign : public engine::Behaviour {
  public:
    // Raised when today's tick or cross animation has ended.
    engine::Event<PassSign*> CrossFinished;

    // Authored.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEvent;

    // A past day: ticked when it was passed, crossed otherwise.
    void StartOpened(bool success);
    // Today: the tick on success, the cross otherwise, at double speed when hurried.
    void Open(bool success, bool speedUp);

  private:
    void OnAnimEvent(const std::string& eventName);
};

}  // namespace game
