#pragma once
// A swing that an animator drives: the object turns about its local z between −amplitude and
// +amplitude as the sine of the animator's current state's normalised time (one back-and-forth per
// play of the state). Setting the animator's speed to 0 holds the swing where it is.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace engine {

class AnimatedSwing : public Behaviour {
  public:
    // Authored.
    Ref<Animator> animator;  // the animator on this object when unset
    float amplitude = 60;    // degrees

    void LateUpdate() override;
};

}  // namespace engine
