#pragma once
// The stomach game: the stomach turned about the viewing axis by sideways drags, the objects inside
// that fall under physics from the first drag on, the exits (the layers of the short and the long
// way) that carry a parchment along its way-points, and the controller that flies each found parchment
// to its slot and ends the game when all are found.
#include <vector>

#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/subscription_set.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game::stomach {

inline constexpr int kShortExitLayer = 22;
inline constexpr int kLongExitLayer = 20;

enum class ObjectType { Burger = 0, Parchment = 1 };

class ObjectBehaviour : public engine::Behaviour {
  public:
    static constexpr stomach::ObjectType kDefaultType = stomach::ObjectType::Burger;  // when not authored

    // Authored.
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::BoxCollider> _collider;
    stomach::ObjectType _objectType = kDefaultType;
    engine::Ref<engine::Animator> _animator;
    float _scaleFactor = 0.01f;
    float _tweenTime = 0.1f;

    engine::Event<ObjectBehaviour*> OnObjectFound;

    stomach::ObjectType ObjectType() const { return _objectType; }
    bool IsTriggered() const { return _isTriggered; }
    // Which way it was carried: the exit's layer, or 0 before it was found.
    int ExitLayer() const { return _exitLayer; }

    void Activate(std::vector<engine::Ref<engine::Transform>> shortTransforms,
                  std::vector<engine::Ref<engine::Transform>> longTransforms);
    void Deactivate();
    engine::Routine Move(std::vector<engine::Ref<engine::Transform>> targetTransforms);

    void OnTriggerEnter(engine::Collider* other) override;

  private:
    std::vector<engine::Ref<engine::Transform>> _shortTransforms;
    std::vector<engine::Ref<engine::Transform>> _longTransforms;
    bool _isTriggered = false;
    int _exitLayer = 0;
};

class StomachLevelManager : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<ObjectBehaviour>> _objectBehaviours;
    std::vector<engine::Ref<engine::Transform>> _shortTargetTransforms;
    std::vector<engine::Ref<engine::Transform>> _longTargetTransforms;
    std::vector<engine::Ref<engine::Transform>> _lastTargetTransforms;  // one slot per parchment
    std::vector<engine::Ref<engine::GameObject>> _indicators;
    std::vector<engine::Ref<engine::GameObject>> _particles;  // one burst per parchment

    const std::vector<engine::Ref<ObjectBehaviour>>& ObjectBehaviours() const { return _objectBehaviours; }
};

class StomachController : public engine::Behaviour {
  public:
    // Authored.
    float _stepSize = 0.02f;  // degrees per pixel
    float _dampRatio = 0.2f;

    engine::Event<> OnInputActive;

    void Init(GenericInputHandler* inputHandler);
    void Activate();
    void Deactivate();
    void Move(const engine::PointerEventData& data);
    void Rotate();
    float RotationAmount() const { return _rotationAmount; }
    bool IsTurning() const { return _isMoved; }

    void FixedUpdate() override;

  private:
    engine::Ref<GenericInputHandler> _inputHandler;
    glm::vec3 _rotationVector3{0};
    float _rotationAmount = 0;
    bool _isMoved = false;
    engine::SubscriptionSet _subscriptions;
};

class Controller : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Canvas> _gameCanvas;
    engine::Ref<engine::GameObject> _input;
    engine::Ref<GenericInputHandler> _inputHandler;
    engine::Ref<StomachController> _stomachController;
    engine::Ref<engine::GameObject> _tutorialHand;
    engine::Ref<engine::Animator> _camAnimator;
    std::vector<engine::Ref<engine::Animator>> _messageAnimators;
    float _startAnimDelay = 1.5f;
    float _finishAnimDelay = 2.5f;
    float _lastTargetTweenTime = 0.5f;
    float _targetTweenTime = 0.2f;
    float _scaleFactor = 1.15f;
    std::vector<engine::Ref<StomachLevelManager>> _levels;

    engine::Event<> OnFinish;

    static Controller* Instance();

    engine::Camera* GameCamera() const { return _gameCamera.get(); }
    engine::Canvas* GameCanvas() const { return _gameCanvas.get(); }
    StomachLevelManager* CurrentLevel() const { return _currentLevel.get(); }
    int FoundCount() const { return _currObjCount; }
    int TotalCount() const { return _totalObjCount; }
    bool InputShown() const { return _input && _input->activeSelf(); }

    // Takes the level variant of `levelIndex`; false (logged) when there is none to play.
    bool Init(int levelIndex);
    void StartGame();
    void ActivateObjects();
    void ObjectFound(ObjectBehaviour* objectBehaviour);
    void FinishGame();

  private:
    void FlyToSlot(ObjectBehaviour& object, int slot);
    void SetInput(bool shown);

    engine::Ref<StomachLevelManager> _currentLevel;
    int _currObjCount = 0;
    int _totalObjCount = 0;
    glm::vec3 _targetEuler{60, -315, 90};
    bool _objectsActive = false;
};

}  // namespace game::stomach
