#pragma once
// The process-wide animation helper: plays a named animator state and reports when it has run to
// its end or to a fraction of its length, and measures clips by name. The boot object constructs
// the one instance; the waiting routines run on the CoroutineManager host.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"

namespace game {

class AnimationController {
  public:
    AnimationController();
    ~AnimationController();
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    // The instance the boot object made, or null.
    static AnimationController* Instance();

    // Length in seconds of the first clip of the animator's controller named `animationName`; a
    // name without a clip (or no animator) logs an error and gives 0.
    static float GetAnimationLength(std::string_view animationName, const engine::Animator* animator);

    // Plays the state from its start, with the "AnimationSpeed" parameter set to `animationSpeed`
    // when the animator has it; calls `onPercentageReached` after `animationPercentage` of the state's
    // length and `onAnimationFinished` after all of it. A missing state calls both at once, the
    // finish callback first.
    static void PlayAnimationNamed(std::string animationName, engine::Animator* animator,
                                   std::function<void()> onAnimationFinished, float animationSpeed = 1,
                                   float animationPercentage = 1,
                                   std::function<void()> onPercentageReached = {});

    static engine::Routine WaitUntilAnimFinish(std::string name, engine::Animator* animator,
                                               std::function<void()> action);
    static engine::Routine WaitUntilPercentageReached(std::string name, engine::Animator* animator,
                                                      float percentage, std::function<void()> action);
    // Waits to the end of the current frame.
    static engine::Routine WaitOneFrame();
};

}  // namespace game
