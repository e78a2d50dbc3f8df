/*
 * Runs a game of sorting photos, from loading a level to reporting the result. The manager
 * instantiates the level, waits, then sets up the UI and the level. The level slides in one photo
 * at a time, and the UI's keep and delete events tell it what was chosen. Keeping moves straight
 * on to the next photo, while deleting brings in the brush, whose stroke counter must pass a limit
 * first. When the list runs out, the level's result goes back to the manager, which shuts the
 * parts down and raises GameFinished after a delay.
 */
#include "minigames/erasethefears/erase_the_fears.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "core/haptics/vibration_manager.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace game::erasethefears {

// --- brush --------------------------------------------------------------------------------------

void BrushAnimator::StartAnimation() {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("StartBrush");
    if (engine::GameObject* particles = _particleSystem.get()) particles->SetActive(true);
}

void BrushAnimator::StopAnimation() {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger("StopBrush");
    if (engine::GameObject* particles = _particleSystem.get()) particles->SetActive(false);
}

// The brush listens only after three waits in a row: the delay, the slide and a short pause. With
// the default delay that is 0.5 + 0.3 + 0.2 = 1 second.
void BrushController::Initialize(engine::PaintCanvas* photo) {
    if (engine::GameObject* eraser = _eraserObject.get())
        if (auto* paint = eraser->GetComponent<engine::PaintBrush>()) paint->set_canvas(photo);
    engine::Tween::DelayedCall(gameObject(), _initializeDelay, [this] {
        // Without an action point the brush's own x is used, so the slide leaves it where it is.
        const float x = _actionPoint ? _actionPoint->position().x : transform()->position().x;
        engine::Tween::MoveX(gameObject(), x, 0.3f).SetEase(engine::Ease::OutBack).SetOnComplete([this] {
            engine::Tween::DelayedCall(gameObject(), 0.2f, [this] {
                // Dropping earlier handlers here keeps a second Initialize from making each press
                // or drag count twice.
                _subscriptions.Clear();
                GenericInputHandler* input = _inputManager.get();
                if (!input) return;
                // The drag target restarts from where the brush has arrived, so the first stroke
                // does not carry on from an old position.
                SetTarget(transform()->position());
                _subscriptions.Add(input->OnSelect, this, &BrushController::ActivateEraser);
                // This handler's token is kept because it serves only the first press, while the
                // eraser handlers stay for every press and release.
                _draggingToken =
                    _subscriptions.Add(input->OnSelect, this, &BrushController::ActivateDragging);
                _subscriptions.Add(input->OnRelease, this, &BrushController::DeactivateEraser);
            });
        });
    });
}

void BrushController::ActivateEraser(const engine::PointerEventData&) {
    if (BrushAnimator* animator = _brushAnimator.get()) animator->StartAnimation();
    if (engine::GameObject* eraser = _eraserObject.get()) eraser->SetActive(true);
}

void BrushController::DeactivateEraser(const engine::PointerEventData&) {
    if (BrushAnimator* animator = _brushAnimator.get()) animator->StopAnimation();
    if (engine::GameObject* eraser = _eraserObject.get()) eraser->SetActive(false);
}

// The first press adds the drag handler and then removes this one. Drags before that press do
// nothing, and later presses cannot add Move a second time.
void BrushController::ActivateDragging(const engine::PointerEventData&) {
    if (GenericInputHandler* input = _inputManager.get())
        _subscriptions.Add(input->OnDrag, this, &BrushController::Move);
    _subscriptions.Remove(_draggingToken);
}

void BrushController::Move(const engine::PointerEventData& eventData) {
    constexpr float kFastStroke = 40;  // pixels since the last drag event
    // A delta of (30, 40) is 50 pixels long and counts 5; one of exactly 40 pixels counts 1. Fast
    // strokes so clear a photo in fewer events.
    Counter += glm::length(eventData.delta) > kFastStroke ? 5.0f : 1.0f;
    MoveTarget(eventData.delta);
    transform()->SetPosition(Target());
    // Raised last, so the level reads a counter that already includes this stroke.
    BrushMoved.Raise();
}

void BrushController::Dispose() {
    _subscriptions.Clear();
    // The counter must return to 0 here, or the next photo to delete would start partly erased.
    Counter = 0;
    if (BrushAnimator* animator = _brushAnimator.get()) animator->StopAnimation();
    if (engine::GameObject* eraser = _eraserObject.get()) eraser->SetActive(false);
    engine::Tween::DelayedCall(gameObject(), _initializeDelay, [this] {
        engine::Transform* start = _startPoint.get();
        if (!start) return;
        engine::Tween::MoveX(gameObject(), start->position().x, 0.3f)
            .SetEase(engine::Ease::OutBack)
            .SetOnComplete([this] {
                // The slide changes only x, and strokes may have left the brush at another height,
                // so the whole position is set at the end.
                if (engine::Transform* s = _startPoint.get()) transform()->SetPosition(s->position());
            });
    });
}

// --- UI -----------------------------------------------------------------------------------------

void EraseTheFearsUIManager::Initialize() {
    _signImage = _warningSign ? _warningSign->GetComponent<engine::Image>() : nullptr;
    _warningSignCurrentAlpha = _warningSignMaxAlpha;
    _subscriptions.Clear();
    if (engine::Button* keep = KeepButtonObject())
        _subscriptions.Add(keep->onClick, this, &EraseTheFearsUIManager::KeepButtonPressed);
    if (engine::Button* remove = DeleteButtonObject())
        _subscriptions.Add(remove->onClick, this, &EraseTheFearsUIManager::DeleteButtonPressed);
    engine::Tween::DelayedCall(gameObject(), _buttonActivationDelay, [this] { ActivateButtons(); });
}

void EraseTheFearsUIManager::MoveButtons(bool in) {
    auto move = [&](engine::Button* button, engine::Transform* start, engine::Transform* end) {
        engine::Transform* target = in ? end : start;
        if (!button || !target) return;
        // The button's parent is moved when it has one, so whatever shares that parent travels
        // along; otherwise the button itself moves.
        engine::Transform* parent =
            button->transform()->parent() ? button->transform()->parent() : button->transform();
        engine::Tween::MoveY(parent->gameObject(), target->position().y, _buttonsMoveTime)
            .SetEase(engine::Ease::OutBack);
    };
    move(_buttonRight.get(), _buttonRightStartPoint.get(), _buttonRightEndPoint.get());
    move(_buttonLeft.get(), _buttonLeftStartPoint.get(), _buttonLeftEndPoint.get());
}

void EraseTheFearsUIManager::ActivateButtons() {
    MoveButtons(true);
    // A choice counts once the buttons are in: a second press on the way out would judge the next
    // photo unseen.
    engine::Tween::Cancel(gameObject(), _arrival);
    // With default times the first photo's buttons are activated twice: at 0.3 s by the UI's own
    // delay and at 0.4 s by the photo's arrival. The second call cancels the first timer, so
    // presses count from 0.7 s, not 0.6 s.
    _arrival = engine::Tween::DelayedCall(gameObject(), _buttonsMoveTime, [this] { _buttonsIn = true; });
}

void EraseTheFearsUIManager::DeactivateButtons() {
    // A timer still pending would set _buttonsIn while the buttons are leaving and let a press
    // through.
    engine::Tween::Cancel(gameObject(), _arrival);
    _buttonsIn = false;
    MoveButtons(false);
}

void EraseTheFearsUIManager::KeepButtonPressed() {
    if (!_buttonsIn) return;
    // The level handles this event at once and starts the next photo's slide. That photo's
    // ActivateButtons runs when its slide ends, after the buttons here have been sent out.
    KeepButton.Raise();
    DeactivateButtons();
    VibrationManager::Vibrate(engine::HapticType::Selection);
    FinishWarning();
}

// Unlike keeping, this leaves the warning on: it fades as the photo is scrubbed, and the level
// ends it once the limit is passed.
void EraseTheFearsUIManager::DeleteButtonPressed() {
    if (!_buttonsIn) return;
    DeleteButton.Raise();
    DeactivateButtons();
    VibrationManager::Vibrate(engine::HapticType::Selection);
}

void EraseTheFearsUIManager::StartWarning() {
    // Erasing the previous phobia photo dimmed the glow; this photo starts at full strength.
    _warningSignCurrentAlpha = _warningSignMaxAlpha;
    for (const auto& corner : _frameCornerObjects)
        if (engine::GameObject* c = corner.get())
            engine::Tween::Tint(c, engine::Color{1, 0, 0, 1}, _cornerObjectsChangeTime);
    WarningSignGlow();
}

void EraseTheFearsUIManager::WarningSignGlow() {
    if (engine::GameObject* sign = _warningSign.get()) sign->SetActive(true);
    // Two glow tweens would both write the sign's alpha, so the earlier one is stopped first.
    engine::Tween::Cancel(gameObject(), _glow);
    _glow =
        engine::Tween::Value(gameObject(), _warningSignMinAlpha, _warningSignMaxAlpha, _warningSignFadeTime)
            .SetLoopPingPong()
            .SetOnUpdate([this](float value) {
                // The strength scales the whole pulse. With the default range of 0.2 to 1, a
                // strength of 0.5 makes the alpha swing between 0.1 and 0.5.
                if (engine::Image* image = _signImage.get())
                    image->color.a = _warningSignCurrentAlpha * value;
            });
}

void EraseTheFearsUIManager::FinishWarning() {
    for (const auto& corner : _frameCornerObjects)
        if (engine::GameObject* c = corner.get())
            engine::Tween::Tint(c, engine::Color{0, 1, 0, 1}, _cornerObjectsChangeTime);
    if (engine::GameObject* sign = _warningSign.get()) sign->SetActive(false);
    // The glow stops before the alpha is set, since a running tween would overwrite the value.
    engine::Tween::Cancel(gameObject(), _glow);
    if (engine::Image* image = _signImage.get()) image->color.a = _warningSignMinAlpha;
}

// --- level --------------------------------------------------------------------------------------

void EraseTheFearsLevelManager::Initialize(BrushController* brushController,
                                           EraseTheFearsUIManager* uiManager,
                                           engine::Animator* folderAnimator, float removeLimit,
                                           glm::vec3 photoFirstPos, float photoMoveDelay) {
    _brushController = brushController;
    _UIManager = uiManager;
    _folderAnimator = folderAnimator;
    _removeLimit = removeLimit;
    _photoFirstPos = photoFirstPos;
    _photoMoveDelay = photoMoveDelay;
    _subscriptions.Clear();
    if (uiManager) {
        _subscriptions.Add(uiManager->KeepButton, this, &EraseTheFearsLevelManager::KeepPhoto);
        _subscriptions.Add(uiManager->DeleteButton, this, &EraseTheFearsLevelManager::DeletePhoto);
    }
    // Comes last because it uses the values stored above, and with an empty list it raises
    // LevelCompleted at once.
    GetPhoto();
}

// Each call takes one photo and moves the index on; with three photos the fourth call reports the
// result. Empty entries are skipped by calling again.
void EraseTheFearsLevelManager::GetPhoto() {
    if (_photoIndex >= static_cast<int>(_photoList.size())) {
        LevelCompleted.Raise(_isSuccess);
        return;
    }
    _currentPhoto = _photoList[static_cast<std::size_t>(_photoIndex)];
    ++_photoIndex;
    EraseTheFearsPhoto* photo = _currentPhoto.get();
    if (!photo) {
        GetPhoto();
        return;
    }
    engine::Ref<EraseTheFearsPhoto> ref(photo);
    engine::Tween::Move(photo->gameObject(), _photoFirstPos, _photoMoveDelay)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this, ref] {
            EraseTheFearsUIManager* ui = _UIManager.get();
            if (ui) ui->ActivateButtons();
            // The warning starts only when a phobia photo has arrived, and the Ref is checked
            // because the photo may be gone by then.
            if (ref && ref->GetPhotoType() == PhotoType::Phobia && ui) ui->StartWarning();
            VibrationManager::Vibrate(engine::HapticType::Selection);
        });
}

void EraseTheFearsLevelManager::KeepPhoto() {
    EraseTheFearsPhoto* photo = _currentPhoto.get();
    // One wrong choice settles the result: nothing sets _isSuccess back to true.
    if (photo && photo->GetPhotoType() == PhotoType::Phobia) _isSuccess = false;
    if (engine::Animator* folder = _folderAnimator.get()) folder->SetTrigger("PhotoReceived");
    if (photo && photo->_animator) photo->_animator->set_enabled(true);
    GetPhoto();
}

void EraseTheFearsLevelManager::DeletePhoto() {
    EraseTheFearsPhoto* photo = _currentPhoto.get();
    // A normal photo deleted by mistake fails the level but must still be scrubbed away before the
    // next one comes.
    if (photo && photo->GetPhotoType() == PhotoType::Normal) _isSuccess = false;
    BrushController* brush = _brushController.get();
    if (!brush) return;
    brush->Initialize(photo ? photo->Canvas() : nullptr);
    // The token lets CalculatePercentage drop this subscription when the photo is done. Otherwise
    // a second deletion would run the check twice per stroke.
    _brushToken =
        _subscriptions.Add(brush->BrushMoved, this, &EraseTheFearsLevelManager::CalculatePercentage);
}

void EraseTheFearsLevelManager::CalculatePercentage() {
    BrushController* brush = _brushController.get();
    EraseTheFearsUIManager* ui = _UIManager.get();
    if (!brush) return;
    // The limit must be exceeded, not just reached. With the manager's default of 30, slow strokes
    // need 31 drag events and fast ones 7, since six fast ones make exactly 30.
    if (brush->Counter > _removeLimit) {
        if (ui) ui->FinishWarning();
        _subscriptions.Remove(_brushToken);
        brush->Dispose();
        EraseTheFearsPhoto* photo = _currentPhoto.get();
        if (!photo) {
            GetPhoto();
            return;
        }
        // The next photo waits until this one has faded out completely.
        engine::Tween::Alpha(photo->gameObject(), 0, _photoMoveDelay).SetOnComplete([this] { GetPhoto(); });
        return;
    }
    if (ui) {
        const float max = ui->GetSignMaxAlpha();
        // The strength falls in a straight line: with a maximum of 1 and a limit of 30, a counter
        // of 15 gives 0.5. A limit of 0 never gets here, because the first stroke already exceeds
        // it.
        ui->ChangeAlphaValue(max - brush->Counter / _removeLimit * max);
    }
}

void EraseTheFearsLevelManager::Dispose() {
    _subscriptions.Clear();
}

// --- game ---------------------------------------------------------------------------------------

void EraseTheFearsManager::Initialize(int miniGameIndex) {
    const int count = static_cast<int>(_levelList.size());
    // An empty list must stop here, as the index below is taken modulo count.
    if (count == 0) {
        engine::Debug::LogError(name() + ": no level templates");
        return;
    }
    // Wraps any index into the list, negative ones included: with three levels, 7 gives 1 and -1
    // gives 2.
    const std::string& address =
        _levelList[static_cast<std::size_t>(((miniGameIndex % count) + count) % count)].address;
    auto level = engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
    _currentLevel = level ? level->Instantiate<EraseTheFearsLevelManager>(transform(), false) : nullptr;
    if (!_currentLevel) {
        engine::Debug::LogError(name() + ": the level '" + address + "' has no EraseTheFearsLevelManager");
        return;
    }
    engine::Tween::DelayedCall(gameObject(), _gameStartDelay, [this] {
        EraseTheFearsLevelManager* current = _currentLevel.get();
        if (!current) return;
        // The UI goes first because its Initialize finds the sign's image and hooks up the buttons
        // that the level's photos rely on.
        if (EraseTheFearsUIManager* ui = _UIManager.get()) ui->Initialize();
        _subscriptions.Clear();
        // Subscribed before the level is initialised, since a level without photos completes
        // inside that call and its result would be missed.
        _subscriptions.Add(current->LevelCompleted, this, &EraseTheFearsManager::OnLevelCompleted);
        const glm::vec3 first = _photoFirstPoint ? _photoFirstPoint->position() : glm::vec3(0);
        // _changeAmount becomes the level's remove limit and replaces the level's own default of
        // 10.
        current->Initialize(_brushController.get(), _UIManager.get(), _folderAnimator.get(), _changeAmount,
                            first, _photoMoveDelay);
    });
}

void EraseTheFearsManager::OnLevelCompleted(bool success) {
    // Everything stops listening before the finishing delay, so no press or stroke counts while
    // the camera animation plays.
    Dispose();
    if (engine::Animator* camera = _cameraAnimator.get()) camera->SetTrigger("Finish");
    engine::Tween::DelayedCall(gameObject(), _gameFinishDelay,
                               [this, success] { GameFinished.Raise(success); });
}

// Ends the input and sends the buttons and brush back, but leaves the level object in place.
void EraseTheFearsManager::Dispose() {
    if (EraseTheFearsUIManager* ui = _UIManager.get()) ui->DeactivateButtons();
    _subscriptions.Clear();
    if (BrushController* brush = _brushController.get()) brush->Dispose();
    if (EraseTheFearsLevelManager* level = _currentLevel.get()) level->Dispose();
}

}  // namespace game::erasethefears
