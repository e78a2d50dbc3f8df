/*
 * Moves the character and turns its contacts into game events. While control is enabled, each
 * FixedUpdate raises OnUpdate, which copies the joystick's axes into the movement controller and
 * runs one step of it. That step applies gravity, then either idles or turns, moves and runs.
 * Contacts arrive separately through the player trigger.
 */
#include "minigames/earhear/player.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/gameobject.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "minigames/earhear/ear_hear_controller.h"

namespace game::earhear {

void AnimationController::Trigger(const char* name) {
    if (engine::Animator* animator = _characterAnimator.get()) animator->SetTrigger(name);
}

// The state check keeps the trigger from being set again at every physics step; only a change of
// state reaches the animator.
void AnimationController::RunAnim() {
    if (_currentAnimState == AnimState::Run) return;
    Trigger("Run");
    _currentAnimState = AnimState::Run;
}

void AnimationController::IdleAnim() {
    if (_currentAnimState == AnimState::Idle) return;
    Trigger("Idle");
    _currentAnimState = AnimState::Idle;
}

void AnimationController::FinishAnim() {
    Trigger("Finish");
}

void MovementController::Control_Update() {
    const float dt = engine::Time::fixedDeltaTime();
    // The input is normalised: its length is 1 whenever the stick is off centre, 0 when centred.
    glm::vec3 direction(InputHorizontal, 0, InputVertical);
    const float raw = glm::length(direction);
    // A stick at (0.3, 0.4) has raw length 0.5 and becomes (0.6, 0.8) with length 1. The test on
    // raw avoids dividing by zero when the stick is centred.
    if (raw > 0) direction /= raw;
    const float length = raw > 0 ? 1.0f : 0.0f;
    engine::CharacterController* mover = CharacterController.get();
    if (_gravityOn && mover) {
        // The fall as a displacement per step that keeps growing; the mover's floor holds the character.
        _gravityCurrent -= _gravity * dt;
        mover->Move(glm::vec3(0, 1, 0) * _gravityCurrent);
    }
    earhear::AnimationController* animation = AnimationController.get();
    if (length < _minControlSpeed) {
        if (animation) animation->IdleAnim();
        return;
    }
    // With x as the first argument, 0 degrees faces +z and 90 degrees faces +x.
    const float target = glm::degrees(std::atan2(direction.x, direction.z));
    const float angle = engine::SmoothDampAngle(transform()->eulerAngles().y, target, _turnSmoothVelocity,
                                                _turnSmoothTime, dt);
    transform()->SetEulerAngles({0, angle, 0});
    // The heading comes from the target angle, not the smoothed one, so travel changes direction
    // at once while the facing catches up.
    const glm::vec3 heading(std::sin(glm::radians(target)), 0, std::cos(glm::radians(target)));
    if (mover) mover->Move(heading * _moveSpeed * length * dt);
    if (animation) animation->RunAnim();
}

void PlayerController::Control_Enabled() {
    if (!_joystick)
        if (Controller* controller = Controller::Instance()) _joystick = controller->Joystick();
    if (!_animationController) _animationController = GetComponent<earhear::AnimationController>();
    if (MovementController* movement = _movementController.get()) {
        if (!movement->CharacterController)
            movement->CharacterController = GetComponent<engine::CharacterController>();
        if (!movement->AnimationController) movement->AnimationController = _animationController;
    }
    // Enabling twice must not subscribe twice, or the character would take two steps per physics
    // step.
    if (!_controlled) OnUpdate.Subscribe(this, &PlayerController::Control_Update);
    _controlled = true;
}

void PlayerController::Control_Disabled() {
    OnUpdate.Unsubscribe(this, &PlayerController::Control_Update);
    _controlled = false;
}

void PlayerController::Control_Update() {
    MovementController* movement = _movementController.get();
    const ModularDynamicJoystick* joystick = _joystick.get();
    if (!movement) return;
    // Without a joystick the axes read 0, so the character idles but gravity still runs.
    movement->InputHorizontal = joystick ? joystick->Horizontal() : 0;
    movement->InputVertical = joystick ? joystick->Vertical() : 0;
    movement->Control_Update();
}

void PlayerController::Anim_Finish() {
    if (earhear::AnimationController* animation = _animationController.get()) animation->FinishAnim();
}

void PlayerTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (auto* collectible = other->GetComponent<CollectibleTrigger>()) collectible->Collect();
    if (auto* button = other->GetComponent<DoorButton>()) button->Click();
    if (other->GetComponent<ExitTrigger>()) {
        // The exit is switched off before the game finishes, so another contact does not finish it
        // again.
        other->gameObject()->SetActive(false);
        if (Controller* controller = Controller::Instance()) controller->FinishGame();
    }
}

}  // namespace game::earhear
