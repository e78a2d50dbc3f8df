#pragma once
// The swipe-sorting game. A drawing warm-up first: the player paints over a shape until the painted
// surface is judged complete. Then a queue of characters stands in front of the player, who swipes
// each one right, left or up; one direction is right for each. A wrong swipe loses at once, sorting
// the whole queue wins.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/input/generic_input_handler.h"
#include "core/input/player_input_base.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/paint/paint_brush.h"
#include "engine/paint/paint_canvas.h"
#include "engine/paint/pixel_change_counter.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace game {

enum class TinderChoices { None = 0, Right = 1, Left = 2, Up = 3 };
const char* TinderChoiceName(TinderChoices choice);

// The game has three drawing sets, each with its swipe level; a level index picks one of them.
inline constexpr int kTinderLevelSets = 3;
inline int TinderLevelSet(int levelIndex) {
    return ((levelIndex % kTinderLevelSets) + kTinderLevelSets) % kTinderLevelSets;
}

class Tinder_Gameplay;

// The swipe input. A swipe is measured in units of a sixth of the screen width: it counts as a
// choice from 0.6 units on, and leans in proportion up to a full unit. Upward drags are vertical;
// a downward drag counts as horizontal, so there is no downward choice.
class Tinder_InputManager : public PlayerInputBase {
  public:
    static constexpr float kDeadZone = 0.6f;

    // Authored: true on the template, so that nothing is taken before the swipe phase.
    bool inputDisabled = true;

    engine::Event<glm::vec2, bool> OnDrag;  // (swipe vector, inside the dead zone)
    engine::Event<> OnSelect;
    engine::Event<TinderChoices> OnRelease;

    float maxDistanceToComplete = 0;

    void Awake() override;
    glm::vec2 CalculateVector() const;
    glm::vec2 CurrentVector() const { return _currentVector; }

  protected:
    void OnObjectSelected(const engine::PointerEventData& data) override;
    void OnObjectDragged(const engine::PointerEventData& data) override;
    void OnObjectReleased(const engine::PointerEventData& data) override;
    void OnMultitouchOtherFingersDragged(const engine::PointerEventData&) override {}
    void OnFingerChanged(const engine::PointerEventData&, int) override {}
    void InitOnActivate() override {}

  private:
    glm::vec2 _origin{0};
    glm::vec2 _currentVector{0};
    glm::vec2 _tempVector{0};
    bool _pressTaken = false;  // the followed finger went down while the input was on
};

// One direction indicator: its image's alpha, its scale and its label's scale follow how far the
// current swipe points its way.
class Tinder_DirectionBase : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Image> _objectToColor;
    engine::Ref<engine::Transform> _objectToScale;
    engine::Ref<engine::Transform> _textToScale;

    void Awake() override;
    virtual void UpdateObject(float value);

  private:
    engine::Color _currentColor = engine::Color::white();
};

class Tinder_RightDirection : public Tinder_DirectionBase {};
class Tinder_LeftDirection : public Tinder_DirectionBase {};
class Tinder_UpDirection : public Tinder_DirectionBase {};

// The camera that leans with the swipe.
class Tinder_Camera : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Animator> _animator;
    float _maxFovValue = 0;
    float _minFovValue = 0;

    bool _moveCamera = true;

    void InitCam();
    // Turns a step towards these Euler angles (degrees), while the camera may move.
    void MoveCamera(glm::vec3 targetVector);

  private:
    glm::quat _finalVector{1, 0, 0, 0};
};

// The tester who shows a card for each character.
class Tinder_TesterBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _testerAnimator;
    engine::Ref<AnimEventTriggerDetector> _animDetector;
    std::vector<engine::Ref<engine::GameObject>> _cards;

    void InitTester();
    void ShowNextCard();
    void ChangeCard();
    int CardIndex() const { return _cardIndex; }
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    int _cardIndex = 0;
    engine::SubscriptionSet _subscriptions;
};

// The hint that shows the first character's direction, once, until the first choice.
class Tinder_TutorialBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _tutorAnimator;

    void SetTutorialStatus(bool value, TinderChoices choice);
    bool Shown() const { return _tutorShown; }
    bool Hidden() const { return _tutorHidden; }

  private:
    bool _tutorShown = false;
    bool _tutorHidden = false;
};

// One character of the queue.
class Tinder_Char : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _charAnimator;
    engine::Ref<engine::Animator> _balloonAnimator;
    engine::Ref<engine::Animator> _environmentAnimator;
    TinderChoices _correctChoice = TinderChoices::None;

    engine::Event<bool> ChoiceMade;  // (isFailed)

    TinderChoices CorrectChoice() const { return _correctChoice; }
    TinderChoices CurrentChoice() const { return _currentChoices; }

    void InitChar();
    void ShowBalloon(float delay);
    void UpdateChar(TinderChoices direction);
    void SendCharacter(TinderChoices direction);
    void OneStepForward(glm::vec3 position);
    void TriggerAnimator(const std::string& value);
    void ResetAllTriggers();
    void DestroyThis();
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void RandomSpeed();

    engine::Ref<AnimEventTriggerDetector> _animEvent;
    TinderChoices _currentChoices = TinderChoices::None;
    engine::SubscriptionSet _subscriptions;
};

// One swipe level: the queue, the tester, the camera limits.
class Tinder_Level : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<Tinder_Char>> _chars;
    engine::Ref<Tinder_InputManager> _input;
    engine::Ref<Tinder_TesterBehaviour> _tester;
    engine::Ref<engine::Transform> _camera;
    float LeftBorderCamX = 0, RightBorderCamX = 0, LeftBorderCamY = 0, RightBorderCamY = 0;

    float UpValue() const { return _upValue; }
    float LeftValue() const { return _leftValue; }
    float RightValue() const { return _rightValue; }
    void SetUpValue(float value);
    void SetLeftValue(float value);
    void SetRightValue(float value);

    void InitLevel(Tinder_Gameplay* gameplay);
    void Drag(glm::vec2 inputVector, bool isFree);
    void Release(TinderChoices choice);
    void ChoiceMade(bool isFailed);
    void ResetValues();
    void CalculateCamRotation(float xClamp);
    void OnAfterCurrentCharLeftScene();
    void EnableInput(float delay);
    void set_inputDisabled(bool disabled);

    Tinder_Char* CurrentChar() const { return _currentChar.get(); }
    std::size_t QueueLength() const { return _chars.size(); }
    glm::vec3 TargetVector() const { return _targetVector; }

    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    std::vector<glm::vec3> _positions;
    engine::Ref<Tinder_Char> _currentChar;
    engine::Ref<Tinder_Gameplay> _gameplay;
    float _upValue = 0, _leftValue = 0, _rightValue = 0;
    bool _isFailed = false;
    glm::vec3 _targetVector{0};
    engine::SubscriptionSet _subscriptions;
};

// One drawing set's judge: moves the brush where the finger points on the paper, and calls the
// drawing complete once the painted shape or the painted surface as a whole passes its threshold.
// The shape is a stroke through authored points (pixels of the paper), as wide as `_shapeRadius`.
class WritingController : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _painter;
    glm::vec3 _ofset{0};
    engine::Ref<engine::PaintCanvas> _canvas;
    std::vector<glm::vec2> _shape;
    float _shapeRadius = 4;
    int _drawCheckShapeTreshold = 0;
    int _messTreshold = 0;
    bool _truePainting = true;

    engine::Event<> DrawingCompleted;

    void Init();
    void CheckForCompletion();
    void Vibrate();
    void Disable() { _initialized = false; }
    bool Initialized() const { return _initialized; }
    int ShapeCount() const;
    int ColorCount() const;

    void Update() override;

  private:
    // The painter's brush, looked up once.
    engine::PaintBrush* Brush();

    engine::Ref<engine::PaintBrush> _brush;
    engine::Ref<engine::PixelChangeCounter> _drawCheckShapeCounter;
    engine::Ref<engine::PixelChangeCounter> _colorCounter;
    bool _initialized = false;
};

// The game's controller: the drawing sets, the swipe levels, the indicators, the camera rig.
class Tinder_Gameplay : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<Tinder_Level>> _levels;
    std::vector<engine::Ref<WritingController>> _writingControllers;
    std::vector<engine::Ref<engine::Animator>> _layerMaskAnims;
    engine::Ref<Tinder_Camera> _camera;
    engine::Ref<engine::Transform> _cameraReal;
    engine::Ref<Tinder_TutorialBehaviour> _tutor;
    engine::Ref<Tinder_RightDirection> rightObject;
    engine::Ref<Tinder_UpDirection> upObject;
    engine::Ref<Tinder_LeftDirection> leftObject;
    engine::Ref<Tinder_InputManager> _inputs;
    engine::Ref<GenericInputHandler> _inputManager;
    engine::Ref<engine::Animator> _brushAnim;
    engine::Ref<engine::Animator> _doctorAnim;
    engine::Ref<engine::Transform> _pen;

    int _levelIndex = 1;
    engine::Event<bool> GameFinished;  // (isSuccess)

    Tinder_Camera* Cam() const { return _camera.get(); }
    Tinder_TutorialBehaviour* Tutor() const { return _tutor.get(); }
    WritingController* CurrentWritingController() const { return _writingController.get(); }
    Tinder_Level* CurrentLevel() const { return _currentLevel.get(); }
    bool ReleaseInputHold() const { return _releaseInputHold; }

    void SetupDrawingLevel(int index);
    void OnDrawingStart();
    void OnDrawingEnd();
    void Release(const engine::PointerEventData& data);
    void InitRealGameplay(int index);
    void EnableUI();
    void DisableUI();
    void FinishGame(bool isSuccess);
    // What the manager does after activation, for this level index.
    void InitGameplay(int index);
    void SetTutorial(bool value, TinderChoices direction);

    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void ScaleIndicators(float to);

    engine::Ref<WritingController> _writingController;
    engine::Ref<engine::Animator> _layerMaskAnim;
    engine::Ref<Tinder_Level> _currentLevel;
    bool _releaseInputHold = false;
    engine::SubscriptionSet _subscriptions;
    engine::SubscriptionToken _drawingEnd, _release;
};

}  // namespace game
