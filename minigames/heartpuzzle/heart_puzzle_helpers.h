#pragma once
// Two small helpers of the heart puzzle's levels: a camera that turns after a target's rotation within
// clamped limits, and a fader of a set of UI images.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace game::heartpuzzle {

enum class FollowType { Rigid = 0, Lerp = 1, Slerp = 2 };

class HeartPuzzleCameraFollower : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Transform> TargetToFollow;
    glm::vec3 FollowOffset{0, 0, -10};
    float FollowSpeed = 5;
    FollowType FollowMethod = FollowType::Lerp;
    bool Enabled = true;
    engine::Ref<engine::Transform> _initialTransform;
    engine::Ref<engine::Animator> _animator;
    float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;

    void Awake() override;
    void LateUpdate() override;

    void Activate();
    void Deactivate() {}
    void Reset();
    void SetTargetTransform(engine::Transform* target) { TargetToFollow = target; }
    void SetClampValues(float xMin, float xMax, float yMin, float yMax);
    void SetOffset(glm::vec3 offset) { FollowOffset = offset; }
    void ChangeFollowMethod(FollowType type) { FollowMethod = type; }
};

class SpriteFadeOutter : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<engine::Graphic>> sprites;

    // The images' alpha runs from 1 to 0 in `time` seconds.
    void FadeOutAll(float time);
};

}  // namespace game::heartpuzzle
