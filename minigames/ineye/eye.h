#pragma once
// The eye that glances around until the beam catches it, the tutorial hand of the first level, and a
// message that fades in.
#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subscription_set.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace game::ineye {

class EyeBehaviour : public engine::Behaviour {
  public:
    static constexpr float kTurnTime = 0.2f;

    // Authored.
    engine::Ref<engine::Animator> _animator;
    float _maxTime = 1.2f, _minTime = 0.6f;
    float _maxAngle = 25, _minAngle = -25;
    float _deltaAngle = 15;
    float _waitBetweenRot = 0.3f;

    // Starts the repeating glances.
    void LookAtTarget();
    // The beam struck the eye at `pos`: the eye turns towards it.
    void LaserCaught(glm::vec3 pos);
    void Dispose();

    float RandomAngle() const { return _randomAngle; }

  private:
    void Glance();

    float _randomAngle = 0;
    engine::TweenDescriptor _glance;
    bool _glancing = false;
};

class InEyeTutorialHandManager : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<GenericInputHandler> _inputHandler;

    void Initialize(float xThreshold);
    void StartHandAnim();
    void Dispose();
    bool IsShowing() const;

  private:
    void Touched(const engine::PointerEventData& data);
    void StopHandAnim(const engine::PointerEventData& data);

    float _firstPosX = 0;
    float _xThreshold = 0;
    engine::SubscriptionSet _subscriptions;
};

class MessageController : public engine::Behaviour {
  public:
    static constexpr float kDelay = 0.3f;

    // Authored.
    engine::Ref<engine::CanvasGroup> _message;
    float _showTime = 0.5f;

    void ShowMessage();
};

}  // namespace game::ineye
