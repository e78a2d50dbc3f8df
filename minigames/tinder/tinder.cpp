/*
 * Runs a mini-game in two phases: a drawing warm-up, then a level in which characters are sorted
 * by swipes. The gameplay controller sets up the drawing, waits for its completion event, moves
 * the camera and starts the swipe level of the same index. There the input turns drags into a
 * one-axis vector and a choice, and the level passes these on to the indicators, the camera target
 * and the front character. A character reports whether the choice was wrong; the level keeps that
 * result until the character has left, then brings the next one forward or finishes. Most steps
 * are chained by delayed calls, so their delays depend on one another.
 */
#include "minigames/tinder/tinder.h"

#include <algorithm>
#include <cmath>

#include "core/haptics/vibration_manager.h"
#include "core/utils/extensions.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float kIndicatorTweenTime = 0.25f;
// Share of the remaining turn covered per second: at 60 frames a second each frame covers 4/60,
// about 7%, so the turn slows as it nears the target.
constexpr float kCameraTurnSpeed = 4;

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
}

}  // namespace

// The names double as animator triggers for the tutorial and the characters, and with "_Thrown"
// added for the throw, so they have to match the animator's parameters.
const char* TinderChoiceName(TinderChoices choice) {
    switch (choice) {
        case TinderChoices::Right:
            return "Right";
        case TinderChoices::Left:
            return "Left";
        case TinderChoices::Up:
            return "Up";
        default:
            return "None";
    }
}

// ---- swipe input ----

void Tinder_InputManager::Awake() {
    PlayerInputBase::Awake();
    // CalculateVector works out the same sixth of the width itself and does not read this field.
    maxDistanceToComplete = static_cast<float>(engine::Screen::width()) / 6;
}

// Turns the drag in pixels into a vector with at most one axis in use. On a screen 1080 wide the
// unit is 180: a drag of (90, 40) gives (0.5, 0), (40, 90) gives (0, 0.5), and (-45, -200) gives
// (-0.25, 0). A full swipe is a sixth of the width on either axis.
glm::vec2 Tinder_InputManager::CalculateVector() const {
    const float unit = static_cast<float>(engine::Screen::width()) / 6;
    // Keeps a zero width from dividing the drag by zero.
    if (!(unit > 0)) return {0, 0};
    // Against the signed y: a downward drag is horizontal.
    if (std::abs(_tempVector.x) >= _tempVector.y) return {std::clamp(_tempVector.x / unit, -1.0f, 1.0f), 0};
    return {0, std::clamp(_tempVector.y / unit, 0.0f, 1.0f)};
}

void Tinder_InputManager::OnObjectSelected(const engine::PointerEventData& data) {
    // Remembers whether the press began with the input on; drags of a press that did not are
    // ignored even if the input comes on meanwhile.
    _pressTaken = !inputDisabled;
    if (!_pressTaken) return;
    _origin = data.position;
    // A press that lifts without a drag then releases as None.
    _currentVector = {0, 0};
}

void Tinder_InputManager::OnObjectDragged(const engine::PointerEventData& data) {
    // A finger that went down while the input was off has no origin of its own: measured from the
    // last swipe's, its drag would point wherever that one began.
    if (inputDisabled || !_pressTaken) return;
    _tempVector = data.position - _origin;
    _currentVector = CalculateVector();
    // The second argument tells listeners that the drag is still in the dead zone, where a release
    // would choose nothing.
    OnDrag.Raise(_currentVector, glm::length(_currentVector) < kDeadZone);
}

void Tinder_InputManager::OnObjectReleased(const engine::PointerEventData&) {
    if (inputDisabled) return;
    TinderChoices choice = TinderChoices::None;
    if (glm::length(_currentVector) >= kDeadZone) {
        // One axis is zero here and y is never negative, so whatever is not sideways is Up.
        if (std::abs(_currentVector.x) > std::abs(_currentVector.y))
            choice = _currentVector.x > 0 ? TinderChoices::Right : TinderChoices::Left;
        else
            choice = TinderChoices::Up;
    }
    // A swipe is used once: a finger that went down while the input was off (a character leaving)
    // and lifts once it is back on must not sort the next character with the last swipe.
    _currentVector = {0, 0};
    _pressTaken = false;
    OnRelease.Raise(choice);
}

// ---- indicators ----

void Tinder_DirectionBase::Awake() {
    // Keeps the authored colour, from which UpdateObject starts each time, replacing just the
    // alpha.
    if (engine::Image* image = _objectToColor.get()) _currentColor = image->color;
}

// Fades and grows the indicator with the drag, from 0 to 1. At 0.5 the alpha is 0.5, the object's
// scale 1.1 and the text's scale 0.5; at 0 the image is transparent and the text has no size.
void Tinder_DirectionBase::UpdateObject(float value) {
    if (engine::Image* image = _objectToColor.get()) {
        engine::Color color = _currentColor;
        color.a = value;
        image->color = color;
    }
    const float scale = 1 + (1.2f - 1) * value;
    if (engine::Transform* t = _objectToScale.get()) t->SetLocalScale(glm::vec3(scale));
    if (engine::Transform* t = _textToScale.get()) t->SetLocalScale(glm::vec3(value));
}

// ---- camera ----

void Tinder_Camera::InitCam() {
    // The animator is off while MoveCamera turns the camera, so that the two do not both drive it.
    if (engine::Animator* animator = _animator.get()) animator->set_enabled(false);
    _finalVector = glm::quat(1, 0, 0, 0);
}

void Tinder_Camera::MoveCamera(glm::vec3 targetVector) {
    // FinishGame clears this flag, which ends the turning although the level goes on calling every
    // frame.
    if (!_moveCamera) return;
    engine::Transform* t = transform();
    const glm::quat from(glm::radians(t->localEulerAngles()));
    const glm::quat to(glm::radians(targetVector));
    // A long frame (a hitch, a paused app coming back) would carry the turn past the target.
    const float factor = std::min(static_cast<float>(engine::Time::deltaTime()) * kCameraTurnSpeed, 1.0f);
    // Normalised linear interpolation, the shorter way round.
    const glm::quat target = glm::dot(from, to) < 0 ? -to : to;
    // At 60 frames a second the factor is about 0.067; a frame of 0.3 s would give 1.2, is held to
    // 1 and lands exactly on the target. Blending shortens the quaternion, hence the normalising.
    t->SetLocalRotation(glm::normalize(from * (1 - factor) + target * factor));
}

// ---- tester and tutorial ----

void Tinder_TesterBehaviour::InitTester() {
    _subscriptions.Clear();
    if (AnimEventTriggerDetector* detector = _animDetector.get())
        _subscriptions.Add(detector->AnimEventOccuredNonParam, this, &Tinder_TesterBehaviour::ChangeCard);
}

// Starts the animation and nothing else: the cards are swapped by ChangeCard when the detector
// reports the animation's event.
void Tinder_TesterBehaviour::ShowNextCard() {
    Trigger(_testerAnimator, "Change");
}

// Past the last card the lookup gives null, so the last one is hidden and nothing replaces it;
// further calls change nothing on screen.
void Tinder_TesterBehaviour::ChangeCard() {
    auto card = [this](int index) -> engine::GameObject* {
        return index >= 0 && index < static_cast<int>(_cards.size()) ? _cards[index].get() : nullptr;
    };
    if (engine::GameObject* shown = card(_cardIndex)) shown->SetActive(false);
    ++_cardIndex;
    if (engine::GameObject* next = card(_cardIndex)) next->SetActive(true);
}

// Shows the hint once and hides it once; repeated calls do nothing. The level shows it for its
// first character, and the first swipe that makes a choice hides it.
void Tinder_TutorialBehaviour::SetTutorialStatus(bool value, TinderChoices choice) {
    engine::Animator* animator = _tutorAnimator.get();
    if (value) {
        if (_tutorShown) return;
        _tutorShown = true;
        if (animator) {
            animator->gameObject()->SetActive(true);
            animator->SetTrigger(TinderChoiceName(choice));
        }
        return;
    }
    if (_tutorHidden) return;
    _tutorHidden = true;
    if (animator) animator->gameObject()->SetActive(false);
}

// ---- a character ----

void Tinder_Char::RandomSpeed() {
    // Different speeds keep waiting characters from moving in step; SendCharacter sets the speed
    // back to 1 for the throw.
    if (engine::Animator* animator = _charAnimator.get()) animator->speed = engine::Random::Range(0.5f, 1.0f);
}

void Tinder_Char::InitChar() {
    // Clearing first keeps a repeated InitChar from subscribing DestroyThis twice.
    _subscriptions.Clear();
    _animEvent = gameObject()->GetComponentInChildren<AnimEventTriggerDetector>(true);
    if (AnimEventTriggerDetector* detector = _animEvent.get())
        _subscriptions.Add(detector->AnimEventOccuredNonParam, this, &Tinder_Char::DestroyThis);
    RandomSpeed();
    _currentChoices = TinderChoices::None;
}

void Tinder_Char::ShowBalloon(float delay) {
    engine::Tween::DelayedCall(gameObject(), delay, [this] { Trigger(_balloonAnimator, "Enter"); });
}

// Runs for every drag event but acts on a change of direction alone; otherwise the haptic pulse
// and the trigger would repeat all through a drag.
void Tinder_Char::UpdateChar(TinderChoices direction) {
    if (direction == _currentChoices) return;
    _currentChoices = direction;
    // A trigger still pending from the previous direction could otherwise play after the new one.
    ResetAllTriggers();
    if (direction == TinderChoices::None) {
        TriggerAnimator("Idle");
        return;
    }
    VibrationManager::Vibrate(engine::HapticType::SoftImpact);
    TriggerAnimator(TinderChoiceName(direction));
}

void Tinder_Char::SendCharacter(TinderChoices direction) {
    if (direction == TinderChoices::None) return;
    Trigger(_balloonAnimator, "Exit");
    if (engine::Animator* animator = _charAnimator.get()) animator->speed = 1;
    // Raises true for a wrong choice. The level stores it at once and reads it when the character
    // has left.
    ChoiceMade.Raise(direction != _correctChoice);
    // Right becomes "Right_Thrown", a trigger separate from the "Right" pose used while dragging.
    TriggerAnimator(std::string(TinderChoiceName(direction)) + "_Thrown");
    if (direction == TinderChoices::Up) Trigger(_environmentAnimator, "OpenDoor");
}

// The walk takes half a second at the speed the animator already has; a new random speed is picked
// on arrival.
void Tinder_Char::OneStepForward(glm::vec3 position) {
    TriggerAnimator("Walk");
    auto move = engine::Tween::Move(gameObject(), position, 0.5f);
    move.SetOnComplete([this] { RandomSpeed(); });
}

void Tinder_Char::TriggerAnimator(const std::string& value) {
    if (engine::Animator* animator = _charAnimator.get()) animator->SetTrigger(value);
}

void Tinder_Char::ResetAllTriggers() {
    // Has to list every trigger UpdateChar can set.
    if (engine::Animator* animator = _charAnimator.get())
        for (const char* trigger : {"Up", "Right", "Left", "Idle"}) animator->ResetTrigger(trigger);
}

// Switches the object off without destroying it, so the level's references to it stay usable.
void Tinder_Char::DestroyThis() {
    gameObject()->SetActive(false);
}

// ---- a swipe level ----

void Tinder_Level::SetUpValue(float value) {
    _upValue = value;
    if (Tinder_Gameplay* g = _gameplay.get())
        if (auto* indicator = g->upObject.get()) indicator->UpdateObject(value);
}

void Tinder_Level::SetLeftValue(float value) {
    _leftValue = value;
    if (Tinder_Gameplay* g = _gameplay.get())
        if (auto* indicator = g->leftObject.get()) indicator->UpdateObject(value);
}

void Tinder_Level::SetRightValue(float value) {
    _rightValue = value;
    if (Tinder_Gameplay* g = _gameplay.get())
        if (auto* indicator = g->rightObject.get()) indicator->UpdateObject(value);
}

void Tinder_Level::set_inputDisabled(bool disabled) {
    if (Tinder_InputManager* input = _input.get()) input->inputDisabled = disabled;
}

void Tinder_Level::InitLevel(Tinder_Gameplay* gameplay) {
    // Set first, since the setters and Update reach the indicators and the camera through it.
    _gameplay = gameplay;
    _subscriptions.Clear();
    if (Tinder_TesterBehaviour* tester = _tester.get()) tester->InitTester();
    Extensions::DoForAll(_chars, [this](engine::Ref<Tinder_Char>& ref) {
        Tinder_Char* character = ref.get();
        if (!character) return;
        _subscriptions.Add(character->ChoiceMade, this, &Tinder_Level::ChoiceMade);
        character->InitChar();
    });
    _currentChar = _chars.empty() ? nullptr : _chars.front();
    // An empty first entry in the list counts as having no characters and logs the same error.
    if (Tinder_Char* current = _currentChar.get()) {
        current->ShowBalloon(1.5f);
        if (Tinder_TutorialBehaviour* tutor = gameplay ? gameplay->Tutor() : nullptr)
            tutor->SetTutorialStatus(true, current->CorrectChoice());
    } else {
        engine::Debug::LogError(name() + ": a swipe level without characters");
    }
    _targetVector = glm::vec3(0);
    _positions.clear();
    // Records the queue's places once. An empty entry still takes a slot, which keeps the indices
    // in line with the characters.
    for (const auto& ref : _chars) _positions.push_back(ref ? ref->transform()->position() : glm::vec3(0));
    if (Tinder_InputManager* input = _input.get()) {
        _subscriptions.Add(input->OnDrag, this, &Tinder_Level::Drag);
        _subscriptions.Add(input->OnRelease, this, &Tinder_Level::Release);
    }
}

void Tinder_Level::ResetValues() {
    SetUpValue(0);
    SetLeftValue(0);
    SetRightValue(0);
}

void Tinder_Level::Drag(glm::vec2 inputVector, bool isFree) {
    // Clearing all three first leaves at most one indicator lit when the drag changes direction.
    ResetValues();
    Tinder_Char* current = _currentChar.get();
    // Inside the dead zone the character returns to idle, while the indicator below still follows
    // the small value.
    if (isFree && current) current->UpdateChar(TinderChoices::None);
    TinderChoices direction;
    // A vector of (0, 0) lands here as Up with value 0, which shows nothing.
    if (inputVector.y >= std::abs(inputVector.x)) {
        direction = TinderChoices::Up;
        SetUpValue(inputVector.y);
    } else if (inputVector.x > 0) {
        direction = TinderChoices::Right;
        SetRightValue(inputVector.x);
    } else {
        direction = TinderChoices::Left;
        SetLeftValue(std::abs(inputVector.x));
    }
    if (!isFree && current) current->UpdateChar(direction);
    // While dragging, the sideways turn is limited to the dead zone's size, a slight lean; a
    // completed swipe passes 1 and gets the full turn. The upward tilt is not limited.
    CalculateCamRotation(Tinder_InputManager::kDeadZone);
}

// Sends the front character off and schedules what follows. None just clears the indicators and
// leaves the input on.
void Tinder_Level::Release(TinderChoices choice) {
    ResetValues();
    if (choice == TinderChoices::None) return;
    Tinder_Char* current = _currentChar.get();
    if (!current) return;
    // Stays off until EnableInput: 1.5 s for the character to leave plus 0.75 s, so 2.25 s after
    // the swipe. After a wrong choice or the last character the level does not turn it on again.
    set_inputDisabled(true);
    current->SendCharacter(choice);
    if (Tinder_Gameplay* g = _gameplay.get())
        if (Tinder_TutorialBehaviour* tutor = g->Tutor())
            tutor->SetTutorialStatus(false, TinderChoices::None);
    // Holds the chosen indicator at full. These values also feed the camera turn half a second
    // later, so they must not be reset before then.
    switch (choice) {
        case TinderChoices::Up:
            SetUpValue(1);
            break;
        case TinderChoices::Right:
            SetRightValue(1);
            break;
        default:
            SetLeftValue(1);
            break;
    }
    engine::Tween::DelayedCall(gameObject(), 0.5f, [this] { CalculateCamRotation(1); });
    // Has to come after the camera call above, because it resets the values that call reads.
    engine::Tween::DelayedCall(gameObject(), 1.5f, [this] { OnAfterCurrentCharLeftScene(); });
}

void Tinder_Level::ChoiceMade(bool isFailed) {
    _isFailed = isFailed;
}

// Maps the values to angles in degrees between the authored borders. With Y borders of -10 and 30
// the middle is 10 and the reach 20: h of 0.5 gives 20, h of -1 gives -10. Up lowers X from its
// middle by the same rule.
void Tinder_Level::CalculateCamRotation(float xClamp) {
    const float h = std::clamp(_rightValue - _leftValue, -xClamp, xClamp);
    const float mx = (LeftBorderCamX + RightBorderCamX) / 2;
    const float my = (LeftBorderCamY + RightBorderCamY) / 2;
    _targetVector.x = mx - _upValue * std::abs(LeftBorderCamX - mx);
    _targetVector.y = my + h * std::abs(LeftBorderCamY - my);
}

// Turns a little every frame, so the camera keeps easing to the last target between drag events.
void Tinder_Level::Update() {
    Tinder_Gameplay* gameplay = _gameplay.get();
    if (Tinder_Camera* cam = gameplay ? gameplay->Cam() : nullptr) cam->MoveCamera(_targetVector);
}

void Tinder_Level::OnAfterCurrentCharLeftScene() {
    ResetValues();
    _targetVector = glm::vec3(0);
    Tinder_Gameplay* gameplay = _gameplay.get();
    // One wrong choice ends the level, however many characters are left.
    if (_isFailed) {
        if (gameplay) gameplay->FinishGame(false);
        return;
    }
    // The character that just left is still in the list, so a size of 1 means nobody is waiting.
    if (_chars.size() <= 1) {
        if (gameplay) gameplay->FinishGame(true);
        return;
    }
    // The 0.75 s outlasts the half-second walk below, so the next character is in place before a
    // swipe is accepted.
    EnableInput(0.75f);
    _chars.erase(_chars.begin());
    _currentChar = _chars.front();
    if (Tinder_Char* current = _currentChar.get()) current->ShowBalloon(2);
    // After the erase each character's index is one lower, while the places stay as recorded: of
    // A, B and C, B walks to A's place and C to B's.
    for (std::size_t i = 0; i < _chars.size() && i < _positions.size(); ++i)
        if (Tinder_Char* character = _chars[i].get()) character->OneStepForward(_positions[i]);
}

// The tester's card changes at the same moment as the input comes back.
void Tinder_Level::EnableInput(float delay) {
    engine::Tween::DelayedCall(gameObject(), delay, [this] {
        set_inputDisabled(false);
        if (Tinder_TesterBehaviour* tester = _tester.get()) tester->ShowNextCard();
        ResetValues();
    });
}

// ---- the drawing warm-up ----

void WritingController::Init() {
    engine::PaintCanvas* canvas = _canvas.get();
    // Without paper _initialized stays false, so Update never paints and completion is never
    // checked.
    if (!canvas) {
        engine::Debug::LogError(name() + ": no paper to judge the drawing on");
        return;
    }
    if (engine::PaintBrush* brush = Brush()) {
        brush->set_canvas(canvas);
        brush->set_painting(false);
    }
    // Both counters compare against the paper as it is now, blank; the shape's counter only looks
    // at the pixels of the shape.
    if (!_drawCheckShapeCounter)
        _drawCheckShapeCounter = gameObject()->AddComponent<engine::PixelChangeCounter>();
    if (!_colorCounter) _colorCounter = gameObject()->AddComponent<engine::PixelChangeCounter>();
    _drawCheckShapeCounter->set_canvas(canvas);
    _colorCounter->set_canvas(canvas);
    // The mask has the paper's size, so its pixels match the paper's one for one.
    engine::PaintSurface mask(canvas->surface().width(), canvas->surface().height());
    const engine::Rgba8 solid{255, 255, 255, 255};
    // The first point is stamped as a disc, so a shape of a single point still marks something;
    // each later point adds a line from the one before. A, B and C give disc A, line AB and line
    // BC.
    for (std::size_t i = 0; i < _shape.size(); ++i) {
        if (i == 0)
            mask.StampDisc(_shape[0], _shapeRadius, solid);
        else
            mask.StampLine(_shape[i - 1], _shape[i], _shapeRadius, solid);
    }
    _drawCheckShapeCounter->SetMask(std::move(mask));
    // The first check comes after 2 s, then one every second. The method is called by its name, so
    // the string has to follow a rename, here and in CancelInvoke.
    InvokeRepeating("CheckForCompletion", 2, 1);
    _initialized = true;
}

int WritingController::ShapeCount() const {
    const engine::PixelChangeCounter* counter = _drawCheckShapeCounter.get();
    return counter ? counter->count() : 0;
}

int WritingController::ColorCount() const {
    const engine::PixelChangeCounter* counter = _colorCounter.get();
    return counter ? counter->count() : 0;
}

// Ends the drawing when enough of the shape is covered or when enough paint lies anywhere on the
// paper, so scribbling beside the shape finishes too. Both counts have to exceed their thresholds,
// not just reach them.
void WritingController::CheckForCompletion() {
    if (!_initialized) return;
    if (!(ShapeCount() > _drawCheckShapeTreshold || ColorCount() > _messTreshold)) return;
    // Stops the checks, or each further second would schedule another completion.
    CancelInvoke("CheckForCompletion");
    // The player can go on drawing for these 2.5 s, since _initialized is cleared in the callback.
    engine::Tween::DelayedCall(gameObject(), 2.5f, [this] {
        DrawingCompleted.Raise();
        _initialized = false;
        if (engine::PaintBrush* brush = Brush()) brush->set_painting(false);
    });
}

void WritingController::Vibrate() {
    VibrationManager::TransientVibration(0.3f, _truePainting ? 0.0f : 1.0f);
}

// Looks the brush up on the painter at first use and keeps it; while none is found, each call
// tries again.
engine::PaintBrush* WritingController::Brush() {
    if (!_brush)
        if (engine::Transform* painter = _painter.get()) _brush = painter->GetComponent<engine::PaintBrush>();
    return _brush.get();
}

// Paints while a finger is down, following the first touch alone. A ray from the camera through
// the finger places the painter where it hits, plus the offset; on a miss the painter stays where
// it was.
void WritingController::Update() {
    engine::Transform* painter = _painter.get();
    engine::PaintBrush* brush = Brush();
    const bool touching = _initialized && engine::Input::touchCount() > 0;
    if (brush) brush->set_painting(touching);
    if (!touching) return;
    Vibrate();
    engine::Camera* camera = _camera.get();
    if (!camera || !painter) return;
    const glm::vec2 screen = engine::Input::touches().front().position;
    if (auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec3(screen, 0))))
        painter->SetPosition(hit->point + _ofset);
}

// ---- the controller ----

void Tinder_Gameplay::SetupDrawingLevel(int index) {
    // Covers an index out of range as well as an empty slot; either way the current drawing set is
    // left unchanged.
    if (index < 0 || index >= static_cast<int>(_writingControllers.size()) || !_writingControllers[index]) {
        engine::Debug::LogError(name() + ": no drawing set " + std::to_string(index));
        return;
    }
    _writingController = _writingControllers[index];
    // This list may be shorter than the drawing sets; a missing animator is skipped when
    // triggered.
    _layerMaskAnim = index < static_cast<int>(_layerMaskAnims.size()) ? _layerMaskAnims[index] : nullptr;
    if (engine::Transform* parent = _writingController->transform()->parent())
        parent->gameObject()->SetActive(true);
}

// Keeps both subscription handles, so that each can be removed on its own when its part is over.
void Tinder_Gameplay::OnDrawingStart() {
    WritingController* writing = _writingController.get();
    if (!writing) return;
    writing->Init();
    _drawingEnd = _subscriptions.Add(writing->DrawingCompleted, this, &Tinder_Gameplay::OnDrawingEnd);
    if (GenericInputHandler* input = _inputManager.get())
        _release = _subscriptions.Add(input->OnRelease, this, &Tinder_Gameplay::Release);
}

// Clears the pen away and plays the closing animations, then after 1.5 s brings the camera rig to
// its local origin and starts the swipe level.
void Tinder_Gameplay::OnDrawingEnd() {
    if (engine::Transform* pen = _pen.get()) engine::Tween::Scale(pen->gameObject(), glm::vec3(0), 0.35f);
    Trigger(_layerMaskAnim, "Start");
    Trigger(_brushAnim, "Start");
    engine::Tween::DelayedCall(gameObject(), 1.5f, [this] {
        if (engine::Transform* rig = _cameraReal.get()) {
            engine::Tween::MoveLocal(rig->gameObject(), glm::vec3(0), 0.7f);
            engine::Tween::RotateLocal(rig->gameObject(), glm::vec3(0), 0.7f);
        }
        _subscriptions.Remove(_drawingEnd);
        InitRealGameplay(_levelIndex);
    });
}

void Tinder_Gameplay::InitRealGameplay(int index) {
    // Lifts are ignored until this flag is set, so the swipes come on together with the indicators
    // or later.
    engine::Tween::DelayedCall(gameObject(), 0.4f, [this] {
        _releaseInputHold = true;
        EnableUI();
    });
    if (Tinder_Camera* cam = _camera.get()) cam->InitCam();
    if (index < 0 || index >= static_cast<int>(_levels.size()) || !_levels[index]) {
        engine::Debug::LogError(name() + ": no swipe level " + std::to_string(index));
        return;
    }
    _currentLevel = _levels[index];
    _currentLevel->gameObject()->SetActive(true);
    _currentLevel->InitLevel(this);
}

// Turns the swipe input on at the first lift after the hold is set, once. A finger still down from
// the drawing thus ends its touch before swipes count.
void Tinder_Gameplay::Release(const engine::PointerEventData&) {
    if (!_releaseInputHold) return;
    _releaseInputHold = false;
    if (Tinder_InputManager* inputs = _inputs.get()) inputs->inputDisabled = false;
    _subscriptions.Remove(_release);
}

void Tinder_Gameplay::ScaleIndicators(float to) {
    for (engine::Transform* indicator :
         {rightObject ? rightObject->transform() : nullptr, upObject ? upObject->transform() : nullptr,
          leftObject ? leftObject->transform() : nullptr}) {
        if (!indicator) continue;
        auto tween = engine::Tween::Scale(indicator->gameObject(), glm::vec3(to), kIndicatorTweenTime);
        // OutBack overshoots its target before settling, a small bounce when growing; shrinking to
        // 0 with it would push the scale below zero.
        if (to > 0) tween.SetEase(engine::Ease::OutBack);
    }
}

void Tinder_Gameplay::EnableUI() {
    ScaleIndicators(1);
}

void Tinder_Gameplay::DisableUI() {
    ScaleIndicators(0);
}

// Hides the indicators, stops the level's camera turning and moves the rig to the closing view.
// The result is raised after 2 s, when the 0.7 s camera moves are over.
void Tinder_Gameplay::FinishGame(bool isSuccess) {
    DisableUI();
    Tinder_Camera* cam = _camera.get();
    if (cam) cam->_moveCamera = false;
    if (engine::Transform* rig = _cameraReal.get()) {
        engine::Tween::MoveLocal(rig->gameObject(), glm::vec3(-21, -5.7f, -9), 0.7f);
        engine::Tween::RotateLocal(rig->gameObject(), glm::vec3(5.5f, 85, -19), 0.7f);
    }
    engine::Tween::DelayedCall(gameObject(), 0.4f, [this] { Trigger(_doctorAnim, "DoctorOut"); });
    if (cam)
        if (auto* animator = cam->GetComponent<engine::Animator>()) animator->SetTrigger("Finish");
    engine::Tween::DelayedCall(gameObject(), 2, [this, isSuccess] { GameFinished.Raise(isSuccess); });
}

// The mapped index selects both the drawing set and, once the drawing is done, the swipe level, so
// the two lists have to be in the same order.
void Tinder_Gameplay::InitGameplay(int index) {
    _levelIndex = TinderLevelSet(index);
    SetupDrawingLevel(_levelIndex);
    OnDrawingStart();
}

void Tinder_Gameplay::SetTutorial(bool value, TinderChoices direction) {
    if (Tinder_TutorialBehaviour* tutor = _tutor.get()) tutor->SetTutorialStatus(value, direction);
}

}  // namespace game
