#pragma once
// A component with the play-and-wait operations of AnimationController, running its waits on
// itself, so they end with its object; the speed goes to the animator's "Direction" parameter.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class AnimationRuntimeHandler : public engine::Behaviour {
  public:
    void PlayAnimationNamed(std::string name, engine::Animator* animator, std::function<void()> action,
                            float speed = 1);
    void PlayAnimationNamed(std::string animationName, engine::Animator* animator, float animationPercentage,
                            std::function<void()> onAnimationFinished,
                            std::function<void()> onPercentageReached, float animationSpeed = 1);

    static engine::Routine WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                               std::function<void()> action);
    static engine::Routine WaitUntilPercentageReached(std::string name, engine::Animator* animator,
                                                      float percentage, std::function<void()> action);
};

}  // namespace game
