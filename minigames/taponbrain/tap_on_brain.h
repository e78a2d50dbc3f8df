#pragma once
// The tap-on-brain game: a marker runs along a path around a brain, one highlighted field at a time
// marks a stretch of it, and a tap while the marker is inside the field reveals the field's text,
// lights the next field and redirects and speeds up the marker; a tap outside shakes the brain. The
// first level slows the marker down and stops it in the first field while a hand shows the tap.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace game::taponbrain {

// One field of the path: its trigger object and how the highlight shows it.
struct StageSettings {
    engine::Ref<engine::GameObject> TapField;
    float Fill = 0;
    float Angle = 0;
};

// The texts of a level's fields, shown one per right tap.
class TapOnBrainTextRevealer : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::GameObject>> _textList;

    // Shows text `textIndex` and sets the animator's trigger named by its number from 1.
    void RevealText(int textIndex);
};

// One level: the path, its fields and texts, and how the marker moves on it.
class TapOnBrainLevelManager : public engine::Behaviour {
  public:
    // Authored.
    engine::AssetReference _textToShow;  // the text block, placed under the game's canvas
    engine::Ref<engine::SplinePath> _splineComputer;
    float followerSpeedIncrease = 0;
    float followerStartSpeed = 1;
    std::vector<engine::SplineDirection> directions;  // the first is the start direction
    std::vector<StageSettings> _stageArray;

    void Initialize(engine::Renderer* outline, engine::Canvas* canvas, float textPositionY,
                    float textPositionTime);
    // Lights the current field.
    void PrepareField();
    // The current field is done: its text shows and the next field lights; false after the last.
    bool NextFieldAvailable();

    int FieldIndex() const { return _fieldIndex; }
    const StageSettings* CurrentStage() const;
    TapOnBrainTextRevealer* TextRevealer() const { return _textRevealer.get(); }

  private:
    engine::Ref<engine::Renderer> _outline;
    int _fieldIndex = 0;
    engine::Ref<TapOnBrainTextRevealer> _textRevealer;
};

// The marker and the taps.
class InputManager : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<GenericInputHandler> _inputHandler;
    engine::Ref<engine::SplineFollower> _splineFollower;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    engine::Event<bool> TappedOnRightTime;  // whether this is the first level's first right tap
    engine::Event<> TappedOnWrongTime;
    engine::Event<> TutorialHandRequired;

    // Starts following the path with the level's directions and speeds.
    void Initialize(std::vector<engine::SplineDirection> directions, float followerSpeedIncrease,
                    float startSpeed, bool firstLevel);
    void OnTap(const engine::PointerEventData& data);
    void ChangeSpeed(float speed);
    // Taps are no longer heard, the marker hides and stops.
    void Dispose();

    // Inside a field that is still lit: a field switched off under the marker sends no exit.
    bool CanTap() const;

    void OnDestroy() override { _subscriptions.Clear(); }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    int _directionIndex = 0;
    float _followerSpeedIncrease = 0;
    std::vector<engine::SplineDirection> _directions;
    bool _canTap = false;
    engine::Ref<engine::Collider> _field;  // the field the marker last entered
    bool _firstLevel = false;
    engine::TweenDescriptor _enterDelay;
    engine::SubscriptionSet _subscriptions;
};

// The brain, which shakes on a wrong tap.
class BrainBehaviour : public engine::Behaviour {
  public:
    void Awake() override;
    void Shake(float moveOffset, float shakeDuration, int shakeAmount);

  private:
    glm::vec3 _defaultPos{0};
};

// The game in the mini-game template: starts the level, answers right and wrong taps, finishes.
class TapOnBrainManager : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<InputManager> _inputManager;
    engine::Ref<BrainBehaviour> _brainBehaviour;
    engine::Ref<engine::Renderer> _outline;
    engine::Ref<engine::Animator> _cameraAnimator;
    engine::Ref<engine::Animator> _handAnimator;
    float _gameStartDelay = 0;
    float _gameFinishDelay = 0;
    engine::Ref<engine::Transform> _startPoint;
    float _moveTime = 0.5f;
    float _moveOffset = 0.1f;
    float _shakeDuration = 0.3f;
    int _shakeAmount = 2;
    float _successVibrationDelay = 0;
    float _tutorialSpeed = 0.5f;
    float _tutorialDelay = 0.3f;
    float _textPositionY = 0;
    float _textPositionTime = 0.3f;
    std::vector<engine::AssetReference> _levelList;

    // Called when the game is to hand back.
    engine::Event<> Finished;

    void Initialize(int miniGameLevelIndex, engine::Canvas* canvas);
    void TapOnRightTime(bool firstLevel);
    void TapOnWrongTime();
    void ActivateTutorialHand();
    void DeactivateTutorialHand();
    void Dispose();

    TapOnBrainLevelManager* CurrentLevel() const { return _currentLevel.get(); }

    // The marker's events go with the marker, which is destroyed after this object.
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void StartLevel(int levelIndex, engine::Canvas* canvas);

    engine::Ref<TapOnBrainLevelManager> _currentLevel;
    engine::TweenDescriptor _tutorialTweenID;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game::taponbrain
