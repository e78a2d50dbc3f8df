#pragma once
// The floors of the engine's hot paths: the same work written by hand, with nothing of the engine's
// bookkeeping. They live in their own file so the compiler cannot fold them into the benchmarks'
// view of the classes they call (a virtual call stays virtual).
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"

namespace bench {

// Calls Update on each behaviour, in order.
void CallUpdates(const std::vector<engine::Behaviour*>& behaviours);

// Calls each function with `value`, in order.
void CallAll(const std::vector<std::function<void(int)>>& functions, int value);

// One endless ping-pong tween reduced to its arithmetic and its write.
struct HandTween {
    enum class Kind : std::uint8_t { Move, Scale, TurnZ, Value };
    Kind kind = Kind::Value;
    engine::Ease ease = engine::Ease::Linear;
    bool backward = false;
    engine::Transform* transform = nullptr;
    double duration = 1;
    double passed = 0;
    glm::vec4 from{0}, to{0};
    std::function<void(float)> onUpdate;
};

// Advances each tween by `dt`, evaluates its ease and writes its transform (or calls its on-update).
void StepHandTweens(std::vector<HandTween>& tweens, double dt);

}  // namespace bench
