#pragma once
// The spinner: a free soft wheel that pays the money of the slice it lands on, then a mega wheel that
// a rewarded video spins once. When the mini-game has a locked rewarded object the mega wheel shows
// it on its main slice and always lands there, giving it to the player. All motion is on unscaled time.
#include <functional>
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/flow/micro_game_manager.h"
#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/subscription_set.h"
#include "engine/render/text_mesh.h"

namespace game {

// An object that switches itself off 3.5 s after it was switched on.
class Particles : public engine::Behaviour {
  protected:
    void OnEnable() override;

  private:
    TweenWrapper _delayTween;
};

// A 3D button drawn on the wheel stand; the clickable buttons are the micro-game's UI buttons.
class Wheel3DButton : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;

    void Initialize();
    void Deactivate();
    void ButtonClicked();
    void StartDeactivated();
    bool IsEnabled() const { return _enabled; }

  protected:
    void OnDestroy() override;

  private:
    void OnAnimEvent(const std::string& name);
    void SetTrigger(const char* trigger);
    bool _enabled = false;
    bool _listening = false;
};

class Slice : public engine::Behaviour {
  public:
    static constexpr int kRewardedObjectPrize = -1;

    engine::Event<int> SliceGot;  // the slice's prize

    // ---- authored ----
    int _money = 0;  // primary money; kRewardedObjectPrize on the rewarded-object slice
    bool _playSelectedAnimNotTween = false;
    engine::Ref<engine::GameObject> _obj;  // what the slice shows
    engine::Ref<engine::GameObject> _objImageHolder;
    engine::Ref<engine::TextMesh> _text;

    // Grows the slice in front of the wheel, pays it, puts it back and then runs `action`.
    virtual void OnSelected(std::function<void()> action);
    void MyReset();
    void InvokeSliceGot(int prize) { SliceGot.Raise(prize); }
    int Money() const { return _money; }

  protected:
    void Awake() override;
    void CancelTweens();

    std::function<void()> _onFinishedAction;

  private:
    glm::vec3 _beforePos{0};
    glm::vec3 _beforeRot{0};
    glm::vec3 _fullScale{1};
    TweenWrapper _moveTween, _scaleTween, _rotateTween, _delayTween;
};

// The mega wheel's slice 0, which can carry a rewarded object instead of money.
class MainSlice : public Slice {
  public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> animEventTriggerDetector;

    void OnSelected(std::function<void()> action) override;
    void SetRewObject(const engine::Template& object);
    // A rewarded object shown by its picture (the sprite's name).
    void SetRewObject(const std::string& sprite);
    const std::string& ShownSprite() const { return _shownSprite; }

  protected:
    void OnDestroy() override;

  private:
    void HideMoney();
    void OnAnimEvent(const std::string& name);
    std::string _shownSprite;
    bool _listening = false;
    TweenWrapper _finishDelay;
};

class Wheel : public engine::Behaviour {
  public:
    engine::Event<bool> OnTurnComplete;  // whether this is the mega wheel
    // A spin has been drawn: the slice it will land on, before the wheel has turned.
    engine::Event<Slice&> SpinDecided;

    // ---- authored ----
    engine::Ref<engine::GameObject> WheelObject;
    std::vector<engine::Ref<Slice>> Slices;
    engine::Ref<engine::GameObject> ParticlesObject;

    bool rotateStarted = false;
    float time = 0;

    void Initialize(std::function<void()> done = {});
    void Deactivate(std::function<void()> done = {});
    void StartDeactivated();
    virtual void RotateWheel();
    void CallRotateComplete();
    virtual bool IsRewarded() const { return false; }
    // The slice the last spin landed on.
    Slice* SelectedSlice() const { return _selectedSlice.get(); }

  protected:
    // The slice index a draw of `r` lands on.
    static int SliceIndexFor(int r) { return (6 - r) % 6; }
    // Spins by the draws: the wheel stops at -30 - (j + 360 k + 60 r) degrees on slice (6 - r) mod 6.
    void Spin(int r, int k, float j);

    engine::Ref<Slice> _selectedSlice;
    TweenWrapper _rotateTween;
    TweenWrapper _scaleTween;
    float _lastRotZ = 330;

  private:
    void TickHaptics(float z);
};

class SoftWheel : public Wheel {
  public:
    void RotateWheel() override;
};

class RewardedWheel : public Wheel {
  public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<MainSlice> _mainSlice;

    void RotateWheel() override;
    bool IsRewarded() const override { return true; }
    void SetRewObject(const engine::Template& object);
    void SetRewObject(const std::string& sprite);
    bool NotPickedYet() const { return _notPickedYet; }

  private:
    bool _notPickedYet = false;
};

class WheelOfFortuneLevelManager : public engine::Behaviour {
  public:
    engine::Ref<Wheel> SoftWheelRef;
    engine::Ref<Wheel> RewardedWheelRef;
    engine::Ref<Wheel3DButton> TurnButton;
    engine::Ref<Wheel3DButton> NoThanksButton;
    engine::Ref<Wheel3DButton> RewardedButton;

    void Initialize();
    void DoOnNoThanksClicked();
    void DoOnTurnComplete(bool rewarded);
    void DoOnWheelDeactivated(bool rewarded);
};

class WheelOfFortuneManager : public MicroGameManager, public ISaltScripts {
  public:
    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    // The rewarded object the mega wheel offers; -1 when it keeps its money slices.
    int ItemToChange() const { return _itemToChange; }
    bool CurrentIsRewarded() const { return _currentIsRewarded; }
    Wheel* CurrentWheel() const { return _currentWheel.get(); }

    // ---- authored ----
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<WheelOfFortuneLevelManager> _currentLevel;
    engine::Ref<engine::Button> _freeSpinButton;

    void FreeSpinButton();

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override;
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override;
    // The spinner closes only through its own steps.
    void HandleMicroGameClosingInternal(bool) override {}
    // While every object of the tree still exists: the wheels' events are still there to leave.
    void OnDestroy() override { _subscriptions.Clear(); }

  private:
    MiniGameManager* OfferedMiniGame() const;
    Wheel* Soft() const;
    Wheel* Mega() const;
    void OnTurnComplete(bool rewardedWatched);
    // Pays the slice a spin will land on at once: the tap or the video earned it, and a kill while
    // the wheel turns must not lose it.
    void OnSpinDecided(Slice& slice);
    void ShowOfferButtons(bool shown);

    engine::Ref<Wheel> _currentWheel;
    bool _currentIsRewarded = false;
    int _itemToChange = -1;
    MiniGameTypes _offeredType = MiniGameTypes::Tinder;  // the mini-game whose object is offered
    engine::SubscriptionSet _subscriptions;              // the wheels' and slices' events, while open
    engine::SubscriptionToken _freeSpinClick;
};

void RegisterSpinnerTypes();

}  // namespace game
