/*
 * Plain loops that do the work of the engine's update, event and tween paths directly, so that a
 * benchmark can time the engine against them. The tween loop carries its progress from call to
 * call in the HandTween items themselves.
 */
#include "engine_bench/floors.h"

#include <cmath>

namespace bench {

void CallUpdates(const std::vector<engine::Behaviour*>& behaviours) {
    for (engine::Behaviour* b : behaviours) b->Update();
}

void CallAll(const std::vector<std::function<void(int)>>& functions, int value) {
    for (const auto& f : functions) f(value);
}

void StepHandTweens(std::vector<HandTween>& tweens, double dt) {
    for (HandTween& t : tweens) {
        t.passed += dt;
        if (t.passed >= t.duration) {
            // At most one duration is taken off per call, so dt must not exceed it. The remainder
            // carries over: 0.695 s of 0.7 plus 1/60 s leaves about 0.012 s, now running backward
            // from progress 0.98.
            t.passed -= t.duration;
            t.backward = !t.backward;
        }
        float progress = static_cast<float>(t.passed / t.duration);
        if (t.backward) progress = 1 - progress;
        const glm::vec4 v = glm::mix(t.from, t.to, engine::EvaluateEase(t.ease, progress));
        switch (t.kind) {
            case HandTween::Kind::Move:
                t.transform->SetPosition(v);
                break;
            case HandTween::Kind::Scale:
                t.transform->SetLocalScale(v);
                break;
            case HandTween::Kind::TurnZ: {
                // A quaternion holds half the turn: 90 degrees gives cos 45 and sin 45, both about
                // 0.707.
                const float half = glm::radians(v.z) * 0.5f;
                t.transform->SetLocalRotation(glm::quat(std::cos(half), 0, 0, std::sin(half)));
                break;
            }
            case HandTween::Kind::Value:
                t.onUpdate(v.x);
                break;
        }
    }
}

}  // namespace bench
