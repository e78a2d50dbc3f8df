#pragma once
// The ear-hear character: the joystick's axes read at every physics step, the movement step of the
// engine's character mover (full speed whenever the stick is off centre, the facing smoothed), its
// animation states, and its contacts with collectibles, floor buttons and the exit.
#include "core/input/modular_dynamic_joystick.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/character_controller.h"

namespace game::earhear {

enum class AnimState { Default = 0, Run = 1, Idle = 2 };

class AnimationController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _characterAnimator;

    void RunAnim();
    void IdleAnim();
    void FinishAnim();
    AnimState State() const { return _currentAnimState; }

  private:
    void Trigger(const char* name);

    AnimState _currentAnimState = AnimState::Default;
};

class MovementController : public engine::Behaviour {
  public:
    // Authored.
    float _moveSpeed = 7;
    float _turnSmoothTime = 0.1f;
    float _minControlSpeed = 0.15f;
    bool _gravityOn = false;
    float _gravity = 9.81f;
    engine::Ref<engine::CharacterController> CharacterController;
    engine::Ref<earhear::AnimationController> AnimationController;

    float InputHorizontal = 0;
    float InputVertical = 0;

    // One step of the character at the physics rate.
    void Control_Update();

  private:
    float _turnSmoothVelocity = 0;
    float _gravityCurrent = 0;
};

class PlayerController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<MovementController> _movementController;
    engine::Ref<earhear::AnimationController> _animationController;
    engine::Ref<ModularDynamicJoystick> _joystick;  // the game controller's when not set

    engine::Event<> OnUpdate;  // at every physics step

    void Control_Enabled();
    void Control_Disabled();
    void Control_Update();
    void Anim_Finish();
    bool IsControlled() const { return _controlled; }

    void FixedUpdate() override { OnUpdate.Raise(); }

  private:
    bool _controlled = false;
};

// On the character: what its contacts touch.
class PlayerTrigger : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game::earhear
