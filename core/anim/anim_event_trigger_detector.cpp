#include "core/anim/anim_event_trigger_detector.h"

#include "engine/core/methods.h"

namespace game {

namespace {
void RegisterMethods() {
    engine::RegisterMethod<AnimEventTriggerDetector>("OnAnimEvent", &AnimEventTriggerDetector::OnAnimEvent);
    engine::RegisterMethod<AnimEventTriggerDetector>("OnAnimEventWithFloat",
                                                     &AnimEventTriggerDetector::OnAnimEventWithFloat);
    engine::RegisterMethod<AnimEventTriggerDetector>("OnAnimEventNonParam",
                                                     &AnimEventTriggerDetector::OnAnimEventNonParam);
}
}  // namespace

// Registering from the constructor, not from a static initialiser: a static library leaves out an
// object file nothing refers to, and with it such an initialiser, while every detector that an
// animator can call has been constructed.
AnimEventTriggerDetector::AnimEventTriggerDetector() {
    static const bool registered = (RegisterMethods(), true);
    (void)registered;
}

void AnimEventTriggerDetector::OnAnimEvent(const std::string& eventKey) {
    AnimEventOccured.Raise(eventKey);
}

void AnimEventTriggerDetector::OnAnimEventWithFloat(float value) {
    AnimEventOccuredWithFloat.Raise(value);
}

void AnimEventTriggerDetector::OnAnimEventNonParam() {
    AnimEventOccuredNonParam.Raise();
}

}  // namespace game
