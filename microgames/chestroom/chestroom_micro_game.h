#pragma once
// The chest room, the reward for three keys: shuffled chests and three keys; each tap on a closed
// chest uses a key and pays a random amount of primary or secondary money. With the keys used up a
// rewarded video gives three more, once; the mega chest opens for a video of its own and pays more.
// The player data credits the money from the chests' ChestOpened event, raised as a chest opens.
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/flow/micro_game_manager.h"
#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/event_handlers.h"
#include "services/facade/ad_result.h"

namespace game {

class BaseChestBehaviour : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    // (amount, opened through a video, primary money)
    static engine::Event<int, bool, bool>& ChestOpened();

    // ---- authored ----
    engine::Ref<engine::TextMesh> _moneyAmountText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    virtual bool IsRewarded() const = 0;
    virtual bool IsPrimaryScore() const = 0;
    virtual void OnClicked() = 0;
    virtual void ResetChest() = 0;

    void SetMoneyAmount(int amount);
    void PlayOpenAnimation();
    int ContainingMoney() const { return _containingMoney; }

  protected:
    // Shows the amount, pays it (ChestOpened) and plays the opening.
    void PayAndOpen(int amount);

  private:
    int _containingMoney = 0;
};

class ChestBehaviour : public BaseChestBehaviour {
  public:
    static engine::Event<ChestBehaviour*>& ChestClicked();

    bool _isPrimaryScore = true;  // authored

    bool IsRewarded() const override { return false; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    void OnClicked() override;
    void ResetChest() override { _isOpened = false; }
    // Pays a random amount of the configured key-chest range.
    void Open();
    bool IsOpened() const { return _isOpened; }

  private:
    bool _isOpened = false;
};

class RewardedChestBehaviour : public BaseChestBehaviour {
  public:
    bool _isPrimaryScore = true;  // authored

    bool IsRewarded() const override { return true; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    void OnClicked() override;
    void ResetChest() override { _clickBlock = false; }

  private:
    // The answer to the mega chest's video: paid on the chest when it is still there, else all the
    // same through ChestOpened.
    static void OnMegaChestVideoEnded(const std::string& unitid, const std::string& from, AdResult result);
    bool _clickBlock = false;
};

class KeyBehaviour : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> _animator;  // authored
    bool IsUsed = false;

    void UseKey();
    void ResetKey();
};

class ChestroomMicroGame : public MicroGameManager, public ISaltScripts {
  public:
    // Money paid by chests not opened through a video, over the whole run of the program.
    static int SessionScoreOnlyNonRewarded();
    static int SessionSecondaryScoreOnlyNonRewarded();

    engine::Event<> ChestGameFinished;

    // ---- authored ----
    engine::Ref<engine::GameObject> _mainObject;
    std::vector<engine::Ref<BaseChestBehaviour>> _chests;
    std::vector<engine::Ref<engine::GameObject>> _chestParents;
    std::vector<engine::Ref<KeyBehaviour>> _keyBehaviours;

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    void ResetGame();
    void FillRandom();
    void OnChestClicked(ChestBehaviour* chest);
    KeyBehaviour* GetUsableKey() const;
    void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);
    bool ExtraKeysGranted() const { return _x3KeysAreUsed; }

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override {}
    void OnJustBeforeMicroGameDeActivated() override;
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override;

  private:
    bool _x3KeysAreUsed = false;
    TweenWrapper _leaveDelay;
};

void RegisterChestroomTypes();

}  // namespace game
