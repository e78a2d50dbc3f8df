/*
 * Plays a timing game: a marker follows a spline and the player has to tap while it is inside the
 * current field. TapOnBrainManager moves the marker to its start, loads the level and wires the
 * marker's events; InputManager judges each tap and raises the right or the wrong event. A right
 * tap asks the level for the next field until none is left, then the manager disposes of the
 * marker and raises Finished after a delay. A wrong tap shakes the brain. On level index 0 a
 * tutorial slows and stops the marker until the tap comes.
 */
#include "minigames/taponbrain/tap_on_brain.h"

#include <memory>

#include "core/haptics/vibration_manager.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace game::taponbrain {

namespace {
engine::Material* OwnMaterial(engine::Renderer& renderer) {
    // A renderer without a shared material gets a new one first, because PrepareField uses the
    // result without a null check.
    if (!renderer.sharedMaterial()) renderer.SetSharedMaterial(std::make_shared<engine::Material>());
    return renderer.material();
}
}  // namespace

// --- text ---------------------------------------------------------------------------------------

void TapOnBrainTextRevealer::RevealText(int textIndex) {
    if (textIndex < 0 || textIndex >= static_cast<int>(_textList.size())) {
        engine::Debug::LogWarning(name() + ": no text " + std::to_string(textIndex + 1) + " to reveal");
        return;
    }
    if (engine::GameObject* text = _textList[static_cast<std::size_t>(textIndex)].get())
        text->SetActive(true);
    // Triggers are named from 1 while the index counts from 0, so text 0 fires trigger 1. An empty
    // text entry still fires its trigger.
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(std::to_string(textIndex + 1));
}

// --- level --------------------------------------------------------------------------------------

void TapOnBrainLevelManager::Initialize(engine::Renderer* outline, engine::Canvas* canvas,
                                        float textPositionY, float textPositionTime) {
    _outline = outline;
    _fieldIndex = 0;
    if (!_textToShow.address.empty() && canvas) {
        auto block =
            engine::Addressables::LoadAssetAsync<engine::Template>(_textToShow.address).WaitForCompletion();
        if (engine::GameObject* texts = block ? block->Instantiate(canvas->transform(), false) : nullptr) {
            _textRevealer = texts->GetComponentInChildren<TapOnBrainTextRevealer>(true);
            engine::Tween::MoveLocalY(texts, textPositionY, textPositionTime);
        }
    }
    // All fields go off first, so that PrepareField leaves just the current one on, whatever the
    // template had switched on.
    for (const StageSettings& stage : _stageArray)
        if (engine::GameObject* field = stage.TapField.get()) field->SetActive(false);
    PrepareField();
}

const StageSettings* TapOnBrainLevelManager::CurrentStage() const {
    if (_fieldIndex < 0 || _fieldIndex >= static_cast<int>(_stageArray.size())) return nullptr;
    return &_stageArray[static_cast<std::size_t>(_fieldIndex)];
}

void TapOnBrainLevelManager::PrepareField() {
    const StageSettings* stage = CurrentStage();
    if (!stage) return;
    if (engine::Renderer* outline = _outline.get()) {
        engine::Material* material = OwnMaterial(*outline);
        material->SetFloat("_Fill", stage->Fill);
        material->SetFloat("_Angle", stage->Angle);
    }
    if (engine::GameObject* field = stage->TapField.get()) field->SetActive(true);
}

bool TapOnBrainLevelManager::NextFieldAvailable() {
    const StageSettings* stage = CurrentStage();
    if (!stage) return false;
    if (engine::GameObject* field = stage->TapField.get()) field->SetActive(false);
    // Revealed before the index moves on, so the text belongs to the field just tapped, the last
    // one included. With three stages the calls return true, true, false, and the index stays at
    // 3, where CurrentStage gives null.
    if (TapOnBrainTextRevealer* revealer = _textRevealer.get()) revealer->RevealText(_fieldIndex);
    ++_fieldIndex;
    if (_fieldIndex >= static_cast<int>(_stageArray.size())) return false;
    PrepareField();
    return true;
}

// --- marker -------------------------------------------------------------------------------------

void InputManager::Initialize(std::vector<engine::SplineDirection> directions, float followerSpeedIncrease,
                              float startSpeed, bool firstLevel) {
    _directions = std::move(directions);
    _followerSpeedIncrease = followerSpeedIncrease;
    _firstLevel = firstLevel;
    // Direction 0 is used up at the start, so the first right tap takes direction 1.
    _directionIndex = 1;
    _canTap = false;
    if (engine::SplineFollower* follower = _splineFollower.get()) {
        follower->set_followSpeed(startSpeed);
        if (!_directions.empty()) follower->set_direction(_directions.front());
        follower->set_follow(true);
    }
    _subscriptions.Clear();
    if (GenericInputHandler* input = _inputHandler.get())
        _subscriptions.Add(input->OnSelect, this, &InputManager::OnTap);
}

bool InputManager::CanTap() const {
    const engine::Collider* field = _field.get();
    // The flag alone is not enough: the field may have been switched off while the marker was
    // still inside it.
    return _canTap && field && field->isActiveAndEnabled();
}

void InputManager::OnTap(const engine::PointerEventData&) {
    if (!CanTap()) {
        TappedOnWrongTime.Raise();
        return;
    }
    // Listeners run before the rest of the tap: they may change the field, set the speed that the
    // increase below is added to, or dispose of the marker. The marker object must therefore
    // outlive this call.
    TappedOnRightTime.Raise(_firstLevel);
    _firstLevel = false;
    // With three directions the first two right taps turn the marker and the third stops here, as
    // the index has reached 3.
    if (_directionIndex >= static_cast<int>(_directions.size())) return;
    if (engine::ParticleSystem* particle = _particleSystem.get()) particle->Play();
    if (engine::SplineFollower* follower = _splineFollower.get()) {
        follower->set_direction(_directions[static_cast<std::size_t>(_directionIndex)]);
        follower->set_followSpeed(follower->followSpeed() + _followerSpeedIncrease);
    }
    _canTap = false;
    ++_directionIndex;
}

void InputManager::ChangeSpeed(float speed) {
    if (engine::SplineFollower* follower = _splineFollower.get()) follower->set_followSpeed(speed);
}

void InputManager::Dispose() {
    _subscriptions.Clear();
    // A pending delay would otherwise set _canTap again and call for the hand after the game is
    // over.
    engine::Tween::Cancel(gameObject(), _enterDelay);
    _canTap = false;
    if (engine::SplineFollower* follower = _splineFollower.get()) follower->set_follow(false);
    gameObject()->SetActive(false);
}

void InputManager::OnTriggerEnter(engine::Collider* other) {
    _field = other;
    if (!_firstLevel) {
        _canTap = true;
        return;
    }
    // The first level lets the hand come in before the field takes a tap.
    engine::Tween::Cancel(gameObject(), _enterDelay);
    // Until these 0.2 seconds are over a tap counts as wrong. The id is kept so that leaving the
    // field, or entering another, can cancel the wait.
    _enterDelay = engine::Tween::DelayedCall(gameObject(), 0.2f, [this] {
        TutorialHandRequired.Raise();
        _canTap = true;
    });
}

void InputManager::OnTriggerExit(engine::Collider*) {
    // A field left before its delay has run out takes no tap.
    engine::Tween::Cancel(gameObject(), _enterDelay);
    _canTap = false;
}

// --- brain --------------------------------------------------------------------------------------

void BrainBehaviour::Awake() {
    // Shake aims at offsets from this rest position, not from where the brain happens to be, so
    // repeated shakes cannot make it drift.
    _defaultPos = transform()->localPosition();
}

void BrainBehaviour::Shake(float moveOffset, float shakeDuration, int shakeAmount) {
    engine::GameObject* brain = gameObject();
    if (engine::Tween::IsTweening(brain)) return;
    VibrationManager::Vibrate(engine::HapticType::Warning);
    // Each leg takes a third of the duration, so 0.3 seconds give 0.1 per leg; the middle leg is
    // the one that is looped.
    const float step = shakeDuration / 3;
    engine::Tween::Sequence()
        .Append(engine::Tween::MoveLocalX(brain, _defaultPos.x + moveOffset, step))
        .Append(
            engine::Tween::MoveLocalX(brain, _defaultPos.x - moveOffset, step).SetLoopPingPong(shakeAmount))
        .Append(engine::Tween::MoveLocalX(brain, _defaultPos.x, step));
}

// --- game ---------------------------------------------------------------------------------------

void TapOnBrainManager::Initialize(int miniGameLevelIndex, engine::Canvas* canvas) {
    engine::Ref<engine::Canvas> canvasRef(canvas);
    engine::Tween::DelayedCall(gameObject(), _gameStartDelay, [this, miniGameLevelIndex, canvasRef] {
        InputManager* marker = _inputManager.get();
        engine::Transform* start = _startPoint.get();
        // Without a start point the level starts at once; a missing marker goes the same way, and
        // StartLevel then logs an error.
        if (!marker || !start) {
            StartLevel(miniGameLevelIndex, canvasRef.get());
            return;
        }
        engine::Tween::Move(marker->gameObject(), start->position(), _moveTime)
            .SetOnComplete(
                [this, miniGameLevelIndex, canvasRef] { StartLevel(miniGameLevelIndex, canvasRef.get()); });
    });
}

void TapOnBrainManager::StartLevel(int levelIndex, engine::Canvas* canvas) {
    const int count = static_cast<int>(_levelList.size());
    if (count == 0) {
        engine::Debug::LogError(name() + ": no level templates");
        return;
    }
    // The double remainder wraps level numbers in both directions: with five templates, level 7
    // takes entry 2 and level -1 takes entry 4.
    const std::string& address =
        _levelList[static_cast<std::size_t>(((levelIndex % count) + count) % count)].address;
    auto level = engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
    _currentLevel = level ? level->Instantiate<TapOnBrainLevelManager>(transform(), false) : nullptr;
    TapOnBrainLevelManager* current = _currentLevel.get();
    InputManager* marker = _inputManager.get();
    if (!current || !marker) {
        engine::Debug::LogError(name() + ": the level '" + address + "' or the marker is missing");
        return;
    }
    current->Initialize(_outline.get(), canvas, _textPositionY, _textPositionTime);
    // The path and its start must be in place before marker->Initialize, which sets the marker
    // going.
    if (engine::SplineFollower* follower = marker->_splineFollower.get()) {
        follower->set_spline(current->_splineComputer.get());
        follower->SetDistance(0);
    }
    // The tutorial goes by the level number before wrapping: with five templates, level 5 plays
    // entry 0 again but without the hand.
    const bool firstLevel = levelIndex == 0;
    marker->Initialize(current->directions, current->followerSpeedIncrease, current->followerStartSpeed,
                       firstLevel);
    _subscriptions.Clear();
    if (firstLevel)
        _subscriptions.Add(marker->TutorialHandRequired, this, &TapOnBrainManager::ActivateTutorialHand);
    _subscriptions.Add(marker->TappedOnRightTime, this, &TapOnBrainManager::TapOnRightTime);
    _subscriptions.Add(marker->TappedOnWrongTime, this, &TapOnBrainManager::TapOnWrongTime);
}

void TapOnBrainManager::TapOnRightTime(bool firstLevel) {
    VibrationManager::Vibrate(engine::HapticType::HeavyImpact);
    if (firstLevel) DeactivateTutorialHand();
    TapOnBrainLevelManager* level = _currentLevel.get();
    // A missing level counts as finished, like one without fields left.
    if (level && level->NextFieldAvailable()) return;
    Dispose();
    if (engine::Animator* camera = _cameraAnimator.get()) camera->SetTrigger("Finish");
    engine::Tween::DelayedCall(gameObject(), _successVibrationDelay,
                               [] { VibrationManager::Vibrate(engine::HapticType::Success); });
    // Both delays start at the last tap, so _gameFinishDelay is not added to
    // _successVibrationDelay.
    engine::Tween::DelayedCall(gameObject(), _gameFinishDelay, [this] { Finished.Raise(); });
}

void TapOnBrainManager::TapOnWrongTime() {
    if (BrainBehaviour* brain = _brainBehaviour.get())
        brain->Shake(_moveOffset, _shakeDuration, _shakeAmount);
}

void TapOnBrainManager::ActivateTutorialHand() {
    InputManager* marker = _inputManager.get();
    if (!marker) return;
    marker->ChangeSpeed(_tutorialSpeed);
    engine::Ref<InputManager> markerRef(marker);
    // The marker first takes the tutorial speed, then stops and waits for the tap; the id lets
    // DeactivateTutorialHand cancel the stop.
    _tutorialTweenID = engine::Tween::DelayedCall(gameObject(), _tutorialDelay, [markerRef] {
        if (InputManager* m = markerRef.get()) m->ChangeSpeed(0);
    });
    if (engine::Animator* hand = _handAnimator.get()) {
        hand->gameObject()->SetActive(true);
        hand->SetTrigger("Click");
    }
}

void TapOnBrainManager::DeactivateTutorialHand() {
    // Cancelled first, because a tap may come before the stop has fired, and a late stop would
    // hold the marker still after the tutorial.
    engine::Tween::Cancel(gameObject(), _tutorialTweenID);
    if (engine::Animator* hand = _handAnimator.get()) hand->gameObject()->SetActive(false);
    TapOnBrainLevelManager* level = _currentLevel.get();
    if (InputManager* marker = _inputManager.get(); marker && level)
        marker->ChangeSpeed(level->followerStartSpeed + level->followerSpeedIncrease);
}

void TapOnBrainManager::Dispose() {
    VibrationManager::StopContinuousHaptic();
    if (engine::Renderer* outline = _outline.get()) outline->gameObject()->SetActive(false);
    _subscriptions.Clear();
    if (InputManager* marker = _inputManager.get()) marker->Dispose();
}

}  // namespace game::taponbrain
