/*
 * Runs a round in which drags turn the stomach and parchments drop out of it into numbered slots.
 * Init picks a level and, after a delay, StartGame shows the input. The first drag reaches
 * ActivateObjects through OnInputActive and frees the objects; a trigger then makes a parchment
 * raise OnObjectFound, which gives it a number and, after a pause, sends it to that slot. The last
 * number leads to FinishGame and OnFinish. The delayed steps hold Refs and check them again, since
 * an object may be gone by then.
 */
#include "minigames/stomach/stomach.h"

#include <glm/gtc/quaternion.hpp>

#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "minigames/framework/level_variant.h"

namespace game::stomach {

namespace {
struct StomachStatics {
    engine::Ref<Controller> instance;
};
}  // namespace

void ObjectBehaviour::Activate(std::vector<engine::Ref<engine::Transform>> shortTransforms,
                               std::vector<engine::Ref<engine::Transform>> longTransforms) {
    // An enabled animator could go on writing the pose that physics now has to drive, so it is
    // switched off before the body is released.
    if (engine::Animator* animator = _animator.get()) animator->set_enabled(false);
    if (engine::Rigidbody* body = _rb.get()) {
        body->set_isKinematic(false);
        body->set_collisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    }
    _shortTransforms = std::move(shortTransforms);
    _longTransforms = std::move(longTransforms);
    _isTriggered = false;
}

void ObjectBehaviour::Deactivate() {
    if (engine::Rigidbody* body = _rb.get()) body->set_isKinematic(true);
}

void ObjectBehaviour::OnTriggerEnter(engine::Collider* other) {
    // Burgers fall like the rest but are never found. The flag makes a parchment count once, even
    // when it touches a second trigger on its way out.
    if (_objectType == ObjectType::Burger || _isTriggered || !other) return;
    _isTriggered = true;
    if (engine::BoxCollider* collider = _collider.get()) collider->set_enabled(false);
    _exitLayer = other->gameObject()->layer();
    if (_exitLayer == kShortExitLayer) StartCoroutine(Move(_shortTransforms));
    if (_exitLayer == kLongExitLayer) StartCoroutine(Move(_longTransforms));
    // Raised for a trigger on any layer, while only the two exit layers also start a way-point
    // run. A parchment caught on another layer skips the run but still gets its slot number.
    OnObjectFound.Raise(this);
}

// The list is taken by value, so the coroutine keeps its own copy while it waits between points.
engine::Routine ObjectBehaviour::Move(std::vector<engine::Ref<engine::Transform>> targetTransforms) {
    if (engine::Rigidbody* body = _rb.get()) {
        body->set_isKinematic(true);
        // Only a body with its collider on is swept at all; a found object has switched it off.
        const engine::BoxCollider* collider = _collider.get();
        if (collider && collider->enabled())
            body->set_collisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    }
    for (const auto& ref : targetTransforms) {
        engine::Transform* point = ref.get();
        if (!point) continue;
        VibrationManager::Vibrate(engine::HapticType::Success);
        engine::Tween::MoveLocal(gameObject(), point->localPosition(), _tweenTime);
        // The shrink adds up per point: from scale 1 with the default 0.01, three points end at
        // 0.97 on each axis. Empty points are skipped and shrink nothing.
        engine::Tween::Scale(gameObject(), transform()->localScale() - glm::vec3(_scaleFactor), _tweenTime);
        engine::Tween::RotateLocal(gameObject(), point->localEulerAngles(), _tweenTime);
        co_await engine::Wait::Seconds(_tweenTime);
    }
}

void StomachController::Init(GenericInputHandler* inputHandler) {
    _inputHandler = inputHandler;
    Deactivate();
}

void StomachController::Activate() {
    _subscriptions.Clear();
    if (GenericInputHandler* input = _inputHandler.get())
        _subscriptions.Add(input->OnDrag, this, &StomachController::Move);
    _isMoved = true;
}

// Stops both the drags and the easing in FixedUpdate, so the stomach stays at the angle it has
// reached, even short of the target.
void StomachController::Deactivate() {
    _subscriptions.Clear();
    _isMoved = false;
}

void StomachController::Move(const engine::PointerEventData& data) {
    OnInputActive.Raise();
    // The angle sums up over all drags and has no limit: 100 pixels at the default 0.02 make 2
    // degrees. Only the target is set here; Rotate turns the transform.
    _rotationAmount += data.delta.x * _stepSize;
    _rotationVector3 = {0, 0, _rotationAmount};
}

void StomachController::FixedUpdate() {
    if (_isMoved) Rotate();
}

void StomachController::Rotate() {
    const glm::quat target = engine::Transform::EulerToQuat(_rotationVector3);
    // Each fixed step covers the share _dampRatio of the angle still left: with 0.2, a gap of 10
    // degrees becomes 8, then 6.4. How fast the stomach follows therefore depends on the fixed
    // step rate.
    transform()->SetLocalRotation(glm::slerp(transform()->localRotation(), target, _dampRatio));
}

Controller* Controller::Instance() {
    return engine::StaticState<StomachStatics>().instance.get();
}

void Controller::SetInput(bool shown) {
    if (engine::GameObject* input = _input.get()) input->SetActive(shown);
}

bool Controller::Init(int levelIndex) {
    engine::StaticState<StomachStatics>().instance = this;
    _targetEuler = {60, -315, 90};
    SetInput(false);
    const int variant = ChooseLevelVariant(levelIndex, static_cast<int>(_levels.size()));
    // Only the level being played is in the stomach; the others stay out of its physics.
    for (std::size_t i = 0; i < _levels.size(); ++i)
        if (StomachLevelManager* level = _levels[i].get())
            level->gameObject()->SetActive(static_cast<int>(i) == variant);
    _currentLevel =
        variant >= 0 ? _levels[static_cast<std::size_t>(variant)] : engine::Ref<StomachLevelManager>();
    if (StomachController* stomach = _stomachController.get()) stomach->Init(_inputHandler.get());
    _currObjCount = 0;
    _totalObjCount = 0;
    _objectsActive = false;
    StomachLevelManager* level = _currentLevel.get();
    if (!level) {
        engine::Debug::LogError(name() + ": no stomach level for level index " + std::to_string(levelIndex));
        return false;
    }
    // Burgers are left out of the total, as they never raise OnObjectFound and would keep the game
    // from ending.
    for (const auto& object : level->ObjectBehaviours())
        if (object && object->ObjectType() == ObjectType::Parchment) ++_totalObjCount;
    engine::Ref<Controller> self(this);
    engine::Tween::DelayedCall(gameObject(), _startAnimDelay, [self] {
        if (Controller* controller = self.get()) controller->StartGame();
    });
    return true;
}

void Controller::StartGame() {
    if (engine::GameObject* hand = _tutorialHand.get()) hand->SetActive(true);
    SetInput(true);
    if (StomachLevelManager* level = _currentLevel.get())
        for (const auto& indicator : level->_indicators)
            if (engine::GameObject* shown = indicator.get()) shown->SetActive(true);
    if (StomachController* stomach = _stomachController.get()) {
        stomach->Activate();
        stomach->OnInputActive.Subscribe(this, &Controller::ActivateObjects);
    }
}

void Controller::ActivateObjects() {
    if (_objectsActive) return;
    _objectsActive = true;
    if (engine::GameObject* hand = _tutorialHand.get()) hand->SetActive(false);
    if (StomachController* stomach = _stomachController.get())
        stomach->OnInputActive.Unsubscribe(this, &Controller::ActivateObjects);
    StomachLevelManager* level = _currentLevel.get();
    if (!level) return;
    for (const auto& indicator : level->_indicators)
        if (engine::GameObject* shown = indicator.get()) shown->SetActive(false);
    for (const auto& ref : level->ObjectBehaviours()) {
        ObjectBehaviour* object = ref.get();
        if (!object) continue;
        object->Activate(level->_shortTargetTransforms, level->_longTargetTransforms);
        object->OnObjectFound.Subscribe(this, &Controller::ObjectFound);
    }
}

void Controller::ObjectFound(ObjectBehaviour* objectBehaviour) {
    if (!objectBehaviour) return;
    // Numbers go by the order of finding, not by object: the second parchment found gets slot 1,
    // with its particle and message. Taking the number now, not after the delay, keeps two quick
    // finds apart.
    const int slot = _currObjCount++;
    objectBehaviour->OnObjectFound.Unsubscribe(this, &Controller::ObjectFound);
    engine::Ref<Controller> self(this);
    engine::Ref<ObjectBehaviour> found(objectBehaviour);
    // The pause lets the way-point run end before the flight moves the same object: 0.5 seconds by
    // default, about five points at 0.1 each. Longer ways or slower tweens need a longer pause.
    engine::Tween::DelayedCall(gameObject(), _lastTargetTweenTime, [self, found, slot] {
        Controller* controller = self.get();
        if (ObjectBehaviour* object = found.get(); controller && object) controller->FlyToSlot(*object, slot);
    });
}

void Controller::FlyToSlot(ObjectBehaviour& object, int slot) {
    StomachLevelManager* level = _currentLevel.get();
    const auto index = static_cast<std::size_t>(slot);
    // Without a slot the end check further down is not reached, which is why the level rule in
    // stomach_types.cpp demands a slot per parchment.
    if (!level || index >= level->_lastTargetTransforms.size() || !level->_lastTargetTransforms[index]) {
        engine::Debug::LogError(name() + ": no slot " + std::to_string(slot) + " for a found parchment");
        return;
    }
    SetInput(false);
    // A parchment found by a trigger on no exit's layer is still falling: held still, it flies straight.
    object.Deactivate();
    // The tweens work in local space and read the slot's local position as one under this
    // controller, so the new parent must be set before they start.
    object.transform()->SetParent(transform(), true);
    engine::GameObject* flying = object.gameObject();
    engine::Tween::MoveLocal(flying, level->_lastTargetTransforms[index]->localPosition(), _targetTweenTime);
    engine::Tween::Scale(flying, glm::vec3(_scaleFactor), _targetTweenTime);
    engine::Ref<Controller> self(this);
    engine::Ref<engine::GameObject> target(flying);
    engine::Tween::RotateLocal(flying, _targetEuler, _targetTweenTime).SetOnComplete([self, target, slot] {
        Controller* controller = self.get();
        engine::GameObject* shrinking = target.get();
        if (!controller || !shrinking) return;
        engine::Tween::Scale(shrinking, glm::vec3(0), controller->_targetTweenTime)
            .SetOnComplete([self, slot] {
                Controller* c = self.get();
                StomachLevelManager* l = c ? c->_currentLevel.get() : nullptr;
                const auto i = static_cast<std::size_t>(slot);
                if (l && i < l->_particles.size() && l->_particles[i]) l->_particles[i]->SetActive(true);
                if (c && i < c->_messageAnimators.size() && c->_messageAnimators[i])
                    c->_messageAnimators[i]->Play("Message_Incoming");
            });
        // Input returns while the parchment is still shrinking. With three parchments, slots 0 and
        // 1 give it back and slot 2 ends the game, leaving the input hidden.
        if (slot + 1 < controller->_totalObjCount) {
            controller->SetInput(true);
        } else {
            controller->FinishGame();
        }
    });
}

void Controller::FinishGame() {
    if (StomachController* stomach = _stomachController.get()) stomach->Deactivate();
    engine::Ref<Controller> self(this);
    engine::Tween::DelayedCall(gameObject(), _finishAnimDelay, [self] {
        Controller* controller = self.get();
        if (!controller) return;
        if (engine::Animator* camera = controller->_camAnimator.get()) camera->Play("Cam_Finish");
        controller->OnFinish.Raise();
    });
}

}  // namespace game::stomach
