/*
 * Forwards each animation callback to the matching event, unchanged and within the same call.
 */
#include "core/anim/anim_event_trigger_detector.h"

#include "engine/core/methods.h"

namespace game {

// The strings are the lookup names for animation events, so renaming a method must leave its
// string alone, or animations that use the old name no longer reach it.
void AnimEventTriggerDetector::RegisterMethods() {
    engine::RegisterMethod<AnimEventTriggerDetector>("OnAnimEvent", &AnimEventTriggerDetector::OnAnimEvent);
    engine::RegisterMethod<AnimEventTriggerDetector>("OnAnimEventWithFloat",
                                                     &AnimEventTriggerDetector::OnAnimEventWithFloat);
    engine::RegisterMethod<AnimEventTriggerDetector>("OnAnimEventNonParam",
                                                     &AnimEventTriggerDetector::OnAnimEventNonParam);
}

void AnimEventTriggerDetector::OnAnimEvent(const std::string& eventKey) {
    AnimEventOccured.Raise(eventKey);
}

void AnimEventTriggerDetector::OnAnimEventWithFloat(float value) {
    AnimEventOccuredWithFloat.Raise(value);
}

// Carries no key, so listeners can tell only which detector raised it.
void AnimEventTriggerDetector::OnAnimEventNonParam() {
    AnimEventOccuredNonParam.Raise();
}

}  // namespace game
