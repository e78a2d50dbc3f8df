#pragma once
// The erase-the-fears game: photos from the patient's memory arrive one after another and the player
// keeps or deletes each. A phobia photo glows with a warning and must be deleted, which means
// scrubbing it away with the eraser brush; a normal photo is kept and flies into the folder. After
// the last photo the game reports whether every choice was right.
#include <vector>

#include "core/input/generic_input_handler.h"
#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/paint/paint_brush.h"
#include "engine/paint/paint_canvas.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "minigames/framework/drag_follow_controller.h"

namespace game::erasethefears {

enum class PhotoType { Phobia = 0, Normal = 1 };

class EraseTheFearsPhoto : public engine::Behaviour {
  public:
    // Authored.
    PhotoType _photoType = PhotoType::Normal;
    engine::Ref<engine::Animator> _animator;  // off until the photo is kept; on plays the keep animation

    PhotoType GetPhotoType() const { return _photoType; }
    // The photo's paintable picture, which the eraser scrubs; null when it has none.
    engine::PaintCanvas* Canvas() const { return GetComponent<engine::PaintCanvas>(); }
};

class BrushAnimator : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _particleSystem;

    void StartAnimation();
    void StopAnimation();
};

// The eraser brush: brought in for a photo to delete, it follows the finger's drags and counts them.
class BrushController : public DragFollowController {
  public:
    // Authored.
    engine::Ref<BrushAnimator> _brushAnimator;
    engine::Ref<GenericInputHandler> _inputManager;
    engine::Ref<engine::GameObject> _eraserObject;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _actionPoint;
    float _initializeDelay = 0.5f;

    float Counter = 0;
    engine::Event<> BrushMoved;

    // Comes in and, once there, listens to the finger.
    void Initialize(engine::PaintCanvas* photo = nullptr);
    void Dispose();
    void Move(const engine::PointerEventData& eventData);
    void ActivateEraser(const engine::PointerEventData& eventData);
    void DeactivateEraser(const engine::PointerEventData& eventData);
    void ActivateDragging(const engine::PointerEventData& eventData);
    bool Listening() const { return !_subscriptions.empty(); }
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    engine::SubscriptionToken _draggingToken;
    engine::SubscriptionSet _subscriptions;
};

// The keep and delete buttons, the warning sign and the frame corners.
class EraseTheFearsUIManager : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Button> _buttonRight;
    engine::Ref<engine::Button> _buttonLeft;
    bool _rightButtonKeeps = true;
    engine::Ref<engine::Transform> _buttonRightStartPoint, _buttonRightEndPoint;
    engine::Ref<engine::Transform> _buttonLeftStartPoint, _buttonLeftEndPoint;
    float _buttonsMoveTime = 0.3f;
    float _buttonActivationDelay = 0.3f;
    engine::Ref<engine::GameObject> _warningSign;
    float _warningSignMaxAlpha = 1;
    float _warningSignMinAlpha = 0.2f;
    float _warningSignFadeTime = 0.5f;
    float _cornerObjectsChangeTime = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> _frameCornerObjects;

    engine::Event<> KeepButton, DeleteButton;

    float GetSignMaxAlpha() const { return _warningSignMaxAlpha; }
    void ChangeAlphaValue(float newValue) { _warningSignCurrentAlpha = newValue; }
    float CurrentAlpha() const { return _warningSignCurrentAlpha; }
    bool ButtonsIn() const { return _buttonsIn; }
    engine::Button* KeepButtonObject() const {
        return _rightButtonKeeps ? _buttonRight.get() : _buttonLeft.get();
    }
    engine::Button* DeleteButtonObject() const {
        return _rightButtonKeeps ? _buttonLeft.get() : _buttonRight.get();
    }

    void Initialize();
    void ActivateButtons();
    void DeactivateButtons();
    void StartWarning();
    void FinishWarning();
    void WarningSignGlow();
    void KeepButtonPressed();
    void DeleteButtonPressed();
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void MoveButtons(bool in);

    float _warningSignCurrentAlpha = 1;
    engine::TweenDescriptor _glow;
    engine::TweenDescriptor _arrival;
    engine::Ref<engine::Image> _signImage;
    bool _buttonsIn = false;
    engine::SubscriptionSet _subscriptions;
};

// One level: its photos, in the order they are shown.
class EraseTheFearsLevelManager : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<EraseTheFearsPhoto>> _photoList;

    engine::Event<bool> LevelCompleted;

    void Initialize(BrushController* brushController, EraseTheFearsUIManager* uiManager,
                    engine::Animator* folderAnimator, float removeLimit, glm::vec3 photoFirstPos,
                    float photoMoveDelay);
    void GetPhoto();
    void KeepPhoto();
    void DeletePhoto();
    void CalculatePercentage();
    void Dispose();

    EraseTheFearsPhoto* CurrentPhoto() const { return _currentPhoto.get(); }
    bool IsSuccess() const { return _isSuccess; }
    void OnDestroy() override { Dispose(); }

  private:
    int _photoIndex = 0;
    engine::Ref<EraseTheFearsPhoto> _currentPhoto;
    float _removeLimit = 10;
    glm::vec3 _photoFirstPos{0};
    float _photoMoveDelay = 0.3f;
    engine::Ref<BrushController> _brushController;
    engine::Ref<EraseTheFearsUIManager> _UIManager;
    engine::Ref<engine::Animator> _folderAnimator;
    bool _isSuccess = true;
    engine::SubscriptionSet _subscriptions;
    engine::SubscriptionToken _brushToken;
};

// The game in the mini-game template.
class EraseTheFearsManager : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<BrushController> _brushController;
    engine::Ref<EraseTheFearsUIManager> _UIManager;
    engine::Ref<engine::Animator> _folderAnimator;
    engine::Ref<engine::Animator> _cameraAnimator;
    engine::Ref<engine::Transform> _photoFirstPoint;
    float _changeAmount = 30;
    float _photoMoveDelay = 0.4f;
    float _gameStartDelay = 0.3f;
    float _gameFinishDelay = 1;
    std::vector<engine::AssetReference> _levelList;

    engine::Event<bool> GameFinished;

    void Initialize(int miniGameIndex);
    void Dispose();
    EraseTheFearsLevelManager* CurrentLevel() const { return _currentLevel.get(); }
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    void OnLevelCompleted(bool success);

    engine::Ref<EraseTheFearsLevelManager> _currentLevel;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game::erasethefears
