#pragma once
// Sits on an animated object and re-publishes the animation events of its animations as events of
// its own, so that screens and game objects elsewhere can react to named points of an animation.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class AnimEventTriggerDetector : public engine::Behaviour {
  public:
    // Makes the three targets callable by name (the module installer calls it).
    static void RegisterMethods();

    engine::Event<const std::string&> AnimEventOccured;
    engine::Event<float> AnimEventOccuredWithFloat;
    engine::Event<> AnimEventOccuredNonParam;

    // Targets of the animation events authored on the animations (registered by these names).
    void OnAnimEvent(const std::string& eventKey);
    void OnAnimEventWithFloat(float value);
    void OnAnimEventNonParam();
};

}  // namespace game
