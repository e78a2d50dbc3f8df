/*
 * Runs a wheel game in two stages: one free tap spins the soft wheel, then the mega wheel takes
 * its place and spins after a rewarded video, or no thanks closes the game. A spin draws its slice
 * first and raises SpinDecided, where the manager grants the prize; the turn, the slice's show and
 * OnTurnComplete follow as a chain of tween or animation callbacks. OnTurnComplete moves the
 * manager to the next stage or closes the micro-game. A slice value of kRewardedObjectPrize means
 * an object instead of money and ties the main slice's setup to the payout.
 */
#include "microgames/spinner/wheel_of_fortune.h"

#include <cmath>

#include "core/data/game_data_manager.h"
#include "core/data/prize_limits.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/tween/tween.h"
#include "microgames/framework/rewarded_object_choice.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kSpinSeconds = 3;
constexpr float kSliceSeconds = 0.5f;
const glm::vec3 kSliceShowPosition{0, 2, -10};

// Does nothing for a missing, disabled or inactive animator, so a caller has to activate the
// object before it sends the trigger.
void SetTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger(trigger);
}

}  // namespace

// ---- Particles ----

void Particles::OnEnable() {
    // Cancels a pending switch-off so that each enable gets the full delay: enabled at 0 s and
    // again at 3 s, the object goes off at 6.5 s, not at 3.5 s.
    _delayTween.Cancel(false);
    engine::GameObject* self = gameObject();
    _delayTween = TweenWrapper(
        engine::Tween::DelayedCall(self, 3.5f, [self] { self->SetActive(false); }).SetIgnoreTimeScale(),
        self);
}

// ---- Wheel3DButton ----

void Wheel3DButton::Initialize() {
    // Initialize can run more than once on the same button; the flag keeps OnAnimEvent subscribed
    // a single time. Without a detector the flag stays false and a later call tries again.
    if (!_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get()) {
            d->AnimEventOccured.Subscribe(this, &Wheel3DButton::OnAnimEvent);
            _listening = true;
        }
    // Activation comes before the trigger, because the trigger helper ignores an inactive animator
    // and "Open" would be lost after an earlier "Closed" had switched the object off.
    gameObject()->SetActive(true);
    _enabled = true;
    SetTrigger("Open");
}

// Only starts the closing animation. The object stays active until the animation reports "Closed"
// to OnAnimEvent, so the player sees it close.
void Wheel3DButton::Deactivate() {
    SetTrigger("Close");
    _enabled = false;
}

// Plays the press once: the first call clears _enabled, and further calls are ignored until
// Initialize sets it again. The spin itself is started by the manager, not from here.
void Wheel3DButton::ButtonClicked() {
    if (!_enabled) return;
    _enabled = false;
    SetTrigger("Spin");
}

// Puts the button straight into its closed state without subscribing to animation events; that
// happens in Initialize, when the button is first opened.
void Wheel3DButton::StartDeactivated() {
    SetTrigger("StartDeactivated");
    _enabled = false;
}

void Wheel3DButton::OnAnimEvent(const std::string& name) {
    if (name == "Closed") gameObject()->SetActive(false);
}

void Wheel3DButton::SetTrigger(const char* trigger) {
    // The namespace is needed: a plain SetTrigger here would find this member instead of the free
    // helper.
    game::SetTrigger(_animator, trigger);
}

void Wheel3DButton::OnDestroy() {
    if (_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
            d->AnimEventOccured.Unsubscribe(this, &Wheel3DButton::OnAnimEvent);
}

// ---- Slice ----

void Slice::Awake() {
    // The authored scale is read once and serves as the base for both growing and shrinking.
    // Reading it at selection time could pick up a value from the middle of a tween, and the slice
    // would drift in size.
    _fullScale = transform()->localScale();
}

void Slice::CancelTweens() {
    for (TweenWrapper* tween : {&_moveTween, &_scaleTween, &_rotateTween, &_delayTween}) tween->Cancel(false);
}

// Runs a chain of four steps of kSliceSeconds each: move to the front, hold, return, then call the
// action. The first three take 0.5 s apiece and the action follows as the return ends, about 1.5 s
// after the call. The wheel waits for this action before it reports the turn as complete, so a
// break in the chain would stall the game.
void Slice::OnSelected(std::function<void()> action) {
    _onFinishedAction = std::move(action);
    engine::Transform* t = transform();
    // The resting pose is saved in local space, since the slice is a child that must go back to
    // its place on the wheel; MyReset reads both values.
    _beforePos = t->localPosition();
    _beforeRot = t->localEulerAngles();
    CancelTweens();
    engine::GameObject* self = gameObject();
    _rotateTween = TweenWrapper(
        engine::Tween::RotateLocal(self, glm::vec3(0), kSliceSeconds).SetIgnoreTimeScale(), self);
    _scaleTween =
        TweenWrapper(engine::Tween::Scale(self, _fullScale * 1.4f, kSliceSeconds).SetIgnoreTimeScale(), self);
    // Move takes a shared display point while MyReset uses MoveLocal, so the slice comes to the
    // same spot whatever angle the wheel stopped at.
    _moveTween = TweenWrapper(
        engine::Tween::Move(self, kSliceShowPosition, kSliceSeconds)
            .SetIgnoreTimeScale()
            .SetOnComplete([this, self] {
                VibrationManager::StopAllHaptics();
                // Only announces the prize to listeners of SliceGot. The manager has already
                // granted it through SpinDecided, so paying here as well would pay twice.
                InvokeSliceGot(_money);
                _delayTween = TweenWrapper(
                    engine::Tween::DelayedCall(self, kSliceSeconds,
                                               [this, self] {
                                                   MyReset();
                                                   // This second wait is as long as the tweens MyReset
                                                   // has just started, so the action runs once the
                                                   // slice is back. Change the two durations together.
                                                   _delayTween = TweenWrapper(
                                                       engine::Tween::DelayedCall(self, kSliceSeconds,
                                                                                  [this] {
                                                                                      if (_onFinishedAction)
                                                                                          _onFinishedAction();
                                                                                  })
                                                           .SetIgnoreTimeScale(),
                                                       self);
                                               })
                        .SetIgnoreTimeScale(),
                    self);
            }),
        self);
}

// Starts the way back to the pose saved by OnSelected and returns at once; the caller has to time
// the end itself. It relies on OnSelected having run, or the pose is still the zero default.
void Slice::MyReset() {
    engine::GameObject* self = gameObject();
    _scaleTween =
        TweenWrapper(engine::Tween::Scale(self, _fullScale, kSliceSeconds).SetIgnoreTimeScale(), self);
    _rotateTween =
        TweenWrapper(engine::Tween::RotateLocal(self, _beforeRot, kSliceSeconds).SetIgnoreTimeScale(), self);
    _moveTween =
        TweenWrapper(engine::Tween::MoveLocal(self, _beforePos, kSliceSeconds).SetIgnoreTimeScale(), self);
}

// ---- MainSlice ----

void MainSlice::HideMoney() {
    if (engine::TextMesh* text = _text.get()) text->gameObject()->SetActive(false);
    if (engine::GameObject* obj = _obj.get()) obj->SetActive(false);
    // Turns the slice into the object slice: Money() now returns -1, which sends OnSpinDecided to
    // the object branch instead of paying money.
    _money = kRewardedObjectPrize;
}

void MainSlice::SetRewObject(const engine::Template& object) {
    HideMoney();
    engine::GameObject* obj = _obj.get();
    // The copy goes beside the hidden money object, under the same parent. Making it a child of
    // that object would hide it too, as HideMoney has just switched that object off.
    engine::GameObject* copy = object.Instantiate(obj ? obj->transform()->parent() : transform());
    if (copy) copy->SetActive(true);
}

void MainSlice::SetRewObject(const std::string& sprite) {
    HideMoney();
    if (engine::GameObject* holder = _objImageHolder.get()) holder->SetActive(true);
    // Keeps the sprite's name for readers of ShownSprite(); the holder activated above is the
    // place for the picture.
    _shownSprite = sprite;
}

// Uses the authored animation only when the flag, the animator and the event detector are all
// there; otherwise it falls back to the tweened show of the base class. On the animated path the
// action depends on the clip raising "Finished", as no timer stands in for it.
void MainSlice::OnSelected(std::function<void()> action) {
    if (!_playSelectedAnimNotTween || !_animator.get() || !animEventTriggerDetector.get()) {
        Slice::OnSelected(std::move(action));
        return;
    }
    _onFinishedAction = std::move(action);
    if (!_listening) {
        animEventTriggerDetector->AnimEventOccured.Subscribe(this, &MainSlice::OnAnimEvent);
        _listening = true;
    }
    game::SetTrigger(_animator, "Play");
}

// Ends the animated show. Other event names are ignored, and the subscription is dropped at the
// first "Finished" so that a repeated event cannot run the action twice; the next OnSelected
// subscribes again.
void MainSlice::OnAnimEvent(const std::string& name) {
    if (name != "Finished") return;
    animEventTriggerDetector->AnimEventOccured.Unsubscribe(this, &MainSlice::OnAnimEvent);
    _listening = false;
    VibrationManager::StopAllHaptics();
    InvokeSliceGot(kRewardedObjectPrize);
    engine::GameObject* self = gameObject();
    // Leaves the finished slice on show for one more second before the wheel goes on.
    _finishDelay = TweenWrapper(engine::Tween::DelayedCall(self, 1,
                                                           [this] {
                                                               if (_onFinishedAction) _onFinishedAction();
                                                           })
                                    .SetIgnoreTimeScale(),
                                self);
}

void MainSlice::OnDestroy() {
    if (_listening)
        if (AnimEventTriggerDetector* d = animEventTriggerDetector.get())
            d->AnimEventOccured.Unsubscribe(this, &MainSlice::OnAnimEvent);
}

// ---- Wheel ----

void Wheel::Initialize(std::function<void()> done) {
    // Growing and shrinking share _scaleTween, so each cancels the other first; two tweens would
    // fight over the scale. The object is activated before it grows, as Deactivate leaves it
    // inactive.
    engine::GameObject* self = gameObject();
    self->SetActive(true);
    _scaleTween.Cancel(false);
    _scaleTween = TweenWrapper(engine::Tween::Scale(self, glm::vec3(1), kScaleSeconds)
                                   .SetIgnoreTimeScale()
                                   .SetOnComplete([done = std::move(done)] {
                                       if (done) done();
                                   }),
                               self);
}

void Wheel::Deactivate(std::function<void()> done) {
    engine::GameObject* self = gameObject();
    _scaleTween.Cancel(false);
    _scaleTween = TweenWrapper(engine::Tween::Scale(self, glm::vec3(0), kScaleSeconds)
                                   .SetIgnoreTimeScale()
                                   .SetOnComplete([self, done = std::move(done)] {
                                       // The object is switched off before done runs, so the
                                       // callback can bring in the next wheel or close the game
                                       // with this one already gone.
                                       self->SetActive(false);
                                       if (done) done();
                                   }),
                               self);
}

// Hides the wheel almost at once through the same tween slot, so a later Initialize cancels this
// one and its switch-off cannot hit a wheel that is being shown.
void Wheel::StartDeactivated() {
    engine::GameObject* self = gameObject();
    _scaleTween.Cancel(false);
    _scaleTween = TweenWrapper(
        engine::Tween::Scale(self, glm::vec3(0), 0.01f).SetIgnoreTimeScale().SetOnComplete([self] {
            self->SetActive(false);
        }),
        self);
}

void Wheel::RotateWheel() {
    // The flag stays set from the draw until the slice's show has ended, not just while the wheel
    // turns, so a second request in that time is dropped.
    if (rotateStarted) return;
    const int r = engine::Random::Range(0, 6);
    const int k = engine::Random::Range(2, 5);
    // Slices are 60 degrees apart, so each reaches 30 degrees to either side of its centre. An
    // offset of at most 22.5 keeps the stop 7.5 degrees or more away from an edge, and the wheel
    // never seems to rest between two slices.
    Spin(r, k, engine::Random::Range(-22.5f, 22.5f));
}

// Turns the draws into a slice and a final angle. With r = 2, k = 3 and j = 10 the slice is (6 -
// 2) % 6 = 4 and the target is -30 - (10 + 1080 + 120) = -1240 degrees, three full turns and a
// part. The index formula and the angle must change together, or the wheel would stop on one slice
// and pay another.
void Wheel::Spin(int r, int k, float j) {
    const int index = SliceIndexFor(r);
    // Checked before any state changes: a wheel with a missing slice grants nothing, and
    // rotateStarted stays false.
    if (index >= static_cast<int>(Slices.size()) || !Slices[static_cast<std::size_t>(index)].get()) {
        engine::Debug::LogError("Wheel " + gameObject()->name() + " has no slice " + std::to_string(index) +
                                "; it does not spin");
        return;
    }
    rotateStarted = true;
    _selectedSlice = Slices[static_cast<std::size_t>(index)];
    // Raised before the tween exists, with rotateStarted already set, so a listener that asks for
    // another spin from inside the event is turned away.
    SpinDecided.Raise(*_selectedSlice);
    // 330 is -30 degrees brought into [0, 360), the angle the stop formula starts from; the haptic
    // ticks are counted down from it.
    _lastRotZ = 330;
    _rotateTween.Cancel(false);
    engine::GameObject* wheel = WheelObject.get() ? WheelObject.get() : gameObject();
    glm::vec3 target = wheel->transform()->localEulerAngles();
    target.z = -30 - (j + 360.0f * static_cast<float>(k) + 60.0f * static_cast<float>(r));
    _rotateTween = TweenWrapper(engine::Tween::RotateLocal(wheel, target, kSpinSeconds)
                                    .SetEase(engine::Ease::OutExpo)
                                    .SetIgnoreTimeScale()
                                    .SetOnUpdate([this](glm::vec3 angles) { TickHaptics(angles.z); })
                                    .SetOnComplete([this, index] {
                                        if (engine::GameObject* p = ParticlesObject.get()) p->SetActive(true);
                                        // The wheel is released only in this callback, after the
                                        // slice has been shown and put back. The flag is cleared
                                        // before the event, so a listener may start a new spin.
                                        Slices[static_cast<std::size_t>(index)]->OnSelected([this] {
                                            time = 0;
                                            rotateStarted = false;
                                            CallRotateComplete();
                                        });
                                    }),
                                wheel);
}

// Gives one haptic tick for every 10 degrees turned since the last counted angle. Going from 330
// to 305 gives two ticks, and 305 becomes the new reference; smaller steps leave the reference
// alone and add up over several updates.
void Wheel::TickHaptics(float z) {
    // The angle as the wheel shows it, in [0, 360).
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360;
    // The angle falls as the wheel turns, so a larger value means it has passed zero. From 5 to
    // 350, z becomes -10, the distance is 15 and one tick is given; the reference is then stored
    // as 350.
    if (z > _lastRotZ) z -= 360;
    const int ticks = static_cast<int>((_lastRotZ - z) / 10);
    for (int i = 0; i < ticks; ++i) VibrationManager::Vibrate(engine::HapticType::MediumImpact);
    if (_lastRotZ - z >= 10) {
        _lastRotZ = z;
        if (_lastRotZ <= 0) _lastRotZ += 360;
    }
}

void Wheel::CallRotateComplete() {
    OnTurnComplete.Raise(IsRewarded());
}

void SoftWheel::RotateWheel() {
    Wheel::RotateWheel();
}

void RewardedWheel::RotateWheel() {
    // Repeats the base check because Spin has none of its own, and because the shine animation
    // should not be changed during a turn.
    if (rotateStarted) return;
    if (engine::Animator* a = _animator.get(); a && a->isActiveAndEnabled()) {
        a->SetFloat("Direction", 0);
        a->Play("Mega_Wheel_Gold_Shine", 0);
    }
    int r = engine::Random::Range(0, 6);
    const int k = engine::Random::Range(2, 5);
    // With an object set, r = 0 forces slice (6 - 0) % 6 = 0. The turns and the offset stay
    // random, so the motion still varies: k = 4 and j = -12 end at -30 - (-12 + 1440) = -1458
    // degrees.
    if (_notPickedYet) r = 0;
    Spin(r, k, engine::Random::Range(-22.5f, 22.5f));
}

void RewardedWheel::SetRewObject(const engine::Template& object) {
    if (MainSlice* slice = _mainSlice.get()) slice->SetRewObject(object);
    // Set even without a main slice, so from here on the draw is fixed to slice 0.
    _notPickedYet = true;
}

void RewardedWheel::SetRewObject(const std::string& sprite) {
    if (MainSlice* slice = _mainSlice.get()) slice->SetRewObject(sprite);
    _notPickedYet = true;
}

// ---- WheelOfFortuneLevelManager ----

void WheelOfFortuneLevelManager::Initialize() {
    // Both wheels start from zero scale so that their entrance can grow them. Only the turn button
    // opens here; the two offer buttons wait for DoOnWheelDeactivated.
    for (Wheel* wheel : {SoftWheelRef.get(), RewardedWheelRef.get()})
        if (wheel) wheel->transform()->SetLocalScale(glm::vec3(0));
    if (RewardedButton.get()) RewardedButton->StartDeactivated();
    if (TurnButton.get()) TurnButton->Initialize();
    if (NoThanksButton.get()) NoThanksButton->StartDeactivated();
    if (RewardedWheelRef.get()) RewardedWheelRef->StartDeactivated();
}

void WheelOfFortuneLevelManager::DoOnNoThanksClicked() {
    if (RewardedButton.get()) RewardedButton->Deactivate();
    if (NoThanksButton.get()) NoThanksButton->Deactivate();
}

// After the mega wheel's turn both offer buttons close, the same work as for no thanks; after the
// soft wheel's turn only the turn button does.
void WheelOfFortuneLevelManager::DoOnTurnComplete(bool rewarded) {
    if (rewarded) {
        DoOnNoThanksClicked();
    } else if (TurnButton.get()) {
        TurnButton->Deactivate();
    }
}

// Opens the offer buttons once the soft wheel has gone; nothing follows the mega wheel, so that
// case returns.
void WheelOfFortuneLevelManager::DoOnWheelDeactivated(bool rewarded) {
    if (rewarded) return;
    if (RewardedButton.get()) RewardedButton->Initialize();
    if (NoThanksButton.get()) NoThanksButton->Initialize();
}

// ---- WheelOfFortuneManager ----

Wheel* WheelOfFortuneManager::Soft() const {
    return _currentLevel.get() ? _currentLevel->SoftWheelRef.get() : nullptr;
}

Wheel* WheelOfFortuneManager::Mega() const {
    return _currentLevel.get() ? _currentLevel->RewardedWheelRef.get() : nullptr;
}

// Can return null when neither source has a mini-game; the caller then leaves the mega wheel with
// its money slices.
MiniGameManager* WheelOfFortuneManager::OfferedMiniGame() const {
    // A spinner before or after the mini-game's activation is opened without it: the object comes
    // from the current mini-game.
    if (MiniGameManager* miniGame = MiniGame()) return miniGame;
    return MiniGameSystemManager::CurrentMiniGameManager();
}

// A button and its separate object are switched together, and each of the four may be missing.
void WheelOfFortuneManager::ShowOfferButtons(bool shown) {
    for (const auto* button : {&_rewardedButton, &_noThanksButton})
        if (engine::Button* b = button->get()) b->gameObject()->SetActive(shown);
    for (const auto* object : {&_rewardedButtonObject, &_noThanksButtonObject})
        if (engine::GameObject* o = object->get()) o->SetActive(shown);
}

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
    // Both wheels are required up front because OnTurnComplete uses them without a null check.
    // This path subscribes to nothing, so no spin can start from the free button.
    if (!_currentLevel.get() || !Soft() || !Mega()) {
        // Nothing to spin: only no thanks is offered, so the player can still leave.
        engine::Debug::LogError("Spinner " + gameObject()->name() +
                                " lacks its wheels; it offers only no thanks");
        if (engine::Button* b = _freeSpinButton.get()) b->gameObject()->SetActive(false);
        ShowOfferButtons(false);
        if (engine::Button* b = _noThanksButton.get()) b->gameObject()->SetActive(true);
        return;
    }
    // The wheels and the free button are wired before an object is looked for, so the early
    // returns below still leave a spinner that can be played.
    for (Wheel* wheel : {Soft(), Mega()}) {
        _subscriptions.Add(wheel->OnTurnComplete, this, &WheelOfFortuneManager::OnTurnComplete);
        _subscriptions.Add(wheel->SpinDecided, this, &WheelOfFortuneManager::OnSpinDecided);
    }
    if (engine::Button* b = _freeSpinButton.get())
        _freeSpinClick = b->onClick.Subscribe([this] { FreeSpinButton(); }, this);
    ShowOfferButtons(false);

    MiniGameManager* miniGame = OfferedMiniGame();
    if (!miniGame) return;
    const std::optional<int> item = PickLockedRewardedObject(miniGame->GameType());
    if (!item) return;  // the mega wheel keeps its money slices
    // The index and its mini-game type are stored as a pair, since the payout comes later and must
    // go to the mini-game the object was picked from.
    _itemToChange = *item;
    _offeredType = miniGame->GameType();
    auto* mega = dynamic_cast<RewardedWheel*>(Mega());
    if (!mega) return;
    // With neither flag set SetRewObject is not called, so the wheel keeps its authored prizes and
    // its random draw.
    if (miniGame->RewardedObjectsShowIs2D) {
        mega->SetRewObject(RewardedObjectSprite(miniGame->RewardedObjectSprites(), _itemToChange));
    } else if (miniGame->RewardedObjectsShowIs3D) {
        // The objects are shown by their pictures: the mini-games author no 3D rewarded objects.
        mega->SetRewObject(RewardedObjectSprite(miniGame->RewardedObjectSprites(), _itemToChange));
    }
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
    _currentWheel = Soft();
    if (Wheel* wheel = _currentWheel.get()) wheel->Initialize();
    if (_currentLevel.get()) _currentLevel->Initialize();
}

// Drops the wheels' events and the free button's click, so that opening again does not handle each
// of them twice. Clearing the token also covers the case where the click was already used.
void WheelOfFortuneManager::OnJustBeforeMicroGameDeActivated() {
    _subscriptions.Clear();
    if (engine::Button* b = _freeSpinButton.get()) b->onClick.Unsubscribe(_freeSpinClick);
    _freeSpinClick = {};
}

// The handler removes its own click and hides the button before it spins, so the free spin can be
// taken once per opening. Each part is null-checked, and the stand's button only plays its press
// animation.
void WheelOfFortuneManager::FreeSpinButton() {
    engine::Button* button = _freeSpinButton.get();
    if (button) {
        button->onClick.Unsubscribe(_freeSpinClick);
        _freeSpinClick = {};
        button->gameObject()->SetActive(false);
    }
    HandleMoneyButtonEvent();
    VibrationManager::Vibrate(engine::HapticType::SoftImpact);
    if (Wheel* wheel = _currentWheel.get()) wheel->RotateWheel();
    if (_currentLevel.get() && _currentLevel->TurnButton.get()) _currentLevel->TurnButton->ButtonClicked();
}

void WheelOfFortuneManager::HandleRewardedButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_Rewarded_SpinMega", true);
}

void WheelOfFortuneManager::HandleNoThanksButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_SpinMega_NoThanks", true);
}

// The offer buttons appear after the mega wheel has become the current one, so a video started
// from them spins that wheel.
void WheelOfFortuneManager::DoOnRewardedAdWatched() {
    VibrationManager::Vibrate(engine::HapticType::SoftImpact);
    if (Wheel* wheel = _currentWheel.get()) wheel->RotateWheel();
    if (_currentLevel.get() && _currentLevel->RewardedButton.get())
        _currentLevel->RewardedButton->ButtonClicked();
}

// Closes with false, as no video was watched. When a wheel is showing, the game closes only after
// it has shrunk away; without one it closes at once, which keeps the exit open for a spinner that
// lacks its wheels.
void WheelOfFortuneManager::DoOnNoThanksClicked() {
    if (_currentLevel.get()) _currentLevel->DoOnNoThanksClicked();
    ShowOfferButtons(false);
    if (Wheel* wheel = _currentWheel.get()) {
        wheel->Deactivate([this] { DeActivateMicroGame(false); });
    } else {
        DeActivateMicroGame(false);
    }
}

void WheelOfFortuneManager::OnSpinDecided(Slice& slice) {
    // The prize is copied because the lambda should not hold a reference to the slice.
    const int prize = slice.Money();
    GrantOnce([this, prize] {
        // A slice worth 50 adds 50 as bonus money. A slice of -1 gives the stored object, and if
        // none was picked _itemToChange is still -1 and nothing is given.
        if (prize != Slice::kRewardedObjectPrize) {
            GameDataManager::OnBonusGameScored(prize);
        } else if (_itemToChange >= 0) {
            GiveRewardedObject(_offeredType, _itemToChange);
        }
    });
}

// Serves both wheels and picks the stage by _currentIsRewarded, not by its argument. The mega
// wheel's turn ends the micro-game and passes the argument on as its result; the soft wheel's turn
// starts the change to the mega wheel.
void WheelOfFortuneManager::OnTurnComplete(bool rewardedWatched) {
    if (_currentIsRewarded) {
        if (_currentLevel.get()) _currentLevel->DoOnTurnComplete(true);
        Mega()->Deactivate([this, rewardedWatched] { DeActivateMicroGame(rewardedWatched); });
        return;
    }
    TL_AnalyticsUtility::SendEvent("GD_Wheel_LastSpin_Completed", true);
    if (_currentLevel.get() && _currentLevel->TurnButton.get()) _currentLevel->TurnButton->Deactivate();
    // The stages are chained by callbacks: the soft wheel shrinks for 0.5 s, the stand's offer
    // buttons open, then the mega wheel grows for 0.5 s.
    Soft()->Deactivate([this] {
        if (_currentLevel.get()) _currentLevel->DoOnWheelDeactivated(false);
        _currentWheel = Mega();
        _currentWheel->Initialize([this] {
            // The stage changes and the clickable offer buttons appear only when the mega wheel
            // has its full size, so it cannot be spun while it is still growing.
            _currentIsRewarded = true;
            ShowOfferButtons(true);
        });
    });
}

// The strings are the names the authored data uses and can differ from the members, as with
// "Particles" for ParticlesObject and "SoftWheel" for SoftWheelRef. Renaming a member is harmless,
// but renaming a string breaks the link to that data.
void RegisterSpinnerTypes() {
    engine::Reflect<Particles>("Particles");
    engine::Reflect<Wheel3DButton>("Wheel3DButton")
        .Ref("_animator", &Wheel3DButton::_animator)
        .Ref("_animEventTriggerDetector", &Wheel3DButton::_animEventTriggerDetector);
    engine::Reflect<Slice>("Slice")
        .Field("_money", &Slice::_money, Slice::kRewardedObjectPrize, kMaxPrize)
        .Field("_playSelectedAnimNotTween", &Slice::_playSelectedAnimNotTween)
        .Ref("_obj", &Slice::_obj)
        .Ref("_objImageHolder", &Slice::_objImageHolder)
        .Ref("_text", &Slice::_text);
    engine::Reflect<MainSlice>("MainSlice")
        .Base<Slice>()
        .Ref("_animator", &MainSlice::_animator)
        .Ref("animEventTriggerDetector", &MainSlice::animEventTriggerDetector);
    engine::Reflect<Wheel>("Wheel")
        .Ref("WheelObject", &Wheel::WheelObject)
        .Ref("Slices", &Wheel::Slices)
        .Ref("Particles", &Wheel::ParticlesObject);
    engine::Reflect<SoftWheel>("SoftWheel").Base<Wheel>();
    engine::Reflect<RewardedWheel>("RewardedWheel")
        .Base<Wheel>()
        .Ref("_animator", &RewardedWheel::_animator)
        .Ref("_mainSlice", &RewardedWheel::_mainSlice);
    engine::Reflect<WheelOfFortuneLevelManager>("WheelOfFortuneLevelManager")
        .Ref("SoftWheel", &WheelOfFortuneLevelManager::SoftWheelRef)
        .Ref("RewardedWheel", &WheelOfFortuneLevelManager::RewardedWheelRef)
        .Ref("TurnButton", &WheelOfFortuneLevelManager::TurnButton)
        .Ref("NoThanksButton", &WheelOfFortuneLevelManager::NoThanksButton)
        .Ref("RewardedButton", &WheelOfFortuneLevelManager::RewardedButton);
    engine::Reflect<WheelOfFortuneManager>("WheelOfFortuneManager")
        .Base<MicroGameManager>()
        .Ref("_mainObject", &WheelOfFortuneManager::_mainObject)
        .Ref("_currentLevel", &WheelOfFortuneManager::_currentLevel)
        .Ref("_freeSpinButton", &WheelOfFortuneManager::_freeSpinButton);
}

}  // namespace game
