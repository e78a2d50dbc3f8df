#pragma once
// The telemetry layer's delayed and conditional callbacks: each starts, on a host behaviour, a
// routine that waits and then runs the callback (when there is one). The *Routine forms make the
// routine without starting it.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game::services {

class CoroutineUtilities {
  public:
    // Waits `time` seconds of real time, whatever the time scale.
    static engine::Coroutine DoAfterSecondsRealtime(engine::Behaviour* host, float time,
                                                    std::function<void()> onComplete);
    // Waits `time` seconds of scaled game time (at least a frame).
    static engine::Coroutine DoAfterSeconds(engine::Behaviour* host, float time,
                                            std::function<void()> onComplete);
    // Waits until `condition` returns true, tested once per frame.
    static engine::Coroutine DoAfterCondition(engine::Behaviour* host, std::function<bool()> condition,
                                              std::function<void()> onComplete);

    static engine::Routine DoAfterSecondsRealtimeRoutine(float time, std::function<void()> onComplete);
    static engine::Routine DoAfterSecondsRoutine(float time, std::function<void()> onComplete);
    static engine::Routine DoAfterConditionRoutine(std::function<bool()> condition,
                                                   std::function<void()> onComplete);
};

}  // namespace game::services
