#pragma once
// A lazily created host for routines of code that has no behaviour of its own, and ready-made
// waiting routines to start on it (or on any host) or to await from another routine.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class CoroutineManager : public engine::Behaviour {
  public:
    // Kept for callers that describe a delayed call; the manager itself does not use it.
    struct DelayedWork {
        DelayedWork(float delayInSeconds, std::function<void()> action)
            : DelayInSeconds(delayInSeconds), Action(std::move(action)) {}
        float DelayInSeconds;
        std::function<void()> Action;
    };

    // The instance; when there is none, a new scene object "CoroutineManager" carrying one. It is
    // not kept across scene loads: the next use after a load makes a new one.
    static CoroutineManager* Instance();

    // Each frame adds the frame's scaled delta to the elapsed time, ends early when
    // `interruptCondition` is given and true, else waits a frame; ends once the elapsed time reaches
    // `duration`. Always waits at least one frame unless interrupted at once.
    static engine::Routine WaitForSecondsCoroutine(float duration,
                                                   std::function<bool()> interruptCondition = {});
    // Waits as above, then calls `action`, also after an interruption.
    static engine::Routine RunDelayedCoroutine(float delayInSeconds, std::function<void()> action,
                                               std::function<bool()> interruptCondition = {});
    // Waits `delayInFrames` frames (none when 0 or less), then calls `action`.
    static engine::Routine RunDelayedInFramesCoroutine(std::function<void()> action, int delayInFrames);
    static engine::Routine WaitForFramesCoroutine(int delayInFrames);
    // Calls `lerpAction` with a progress from 0 that grows by the frame's scaled delta / duration per
    // step (a frame, or a fixed step with `useFixedUpdate`), then with exactly 1, then
    // `completedAction`. An interruption calls only `completedAction`. A duration of 0 or less goes
    // straight to 1; without a `lerpAction` an error is logged and nothing runs.
    static engine::Routine LerpCoroutine(std::function<void(float)> lerpAction,
                                         std::function<void()> completedAction,
                                         std::function<bool()> interruptCondition, float durationInSeconds,
                                         bool useFixedUpdate = false);

    void Awake() override;
};

}  // namespace game
