#pragma once
// The money bubble: a floating bubble over the game on the levels of the money-bubble games. A tap asks
// for a rewarded video; once it is watched the bubble pops and pays its amount in primary or secondary
// money, which the player data credits from the RewardedWatched event. The orchestrator opens the
// primary and the secondary bubble's overlays once the mini-game is active and closes them when it
// starts deactivating.
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/data/feedback_type.h"
#include "core/ui/floating_3d_item_overlay_ui.h"
#include "engine/anim/animator.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/reflect/asset_address.h"
#include "services/facade/ad_result.h"

namespace game {

// Only its element acts.
class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {};

class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
  public:
    // (amount, secondary money, feedback kinds)
    static engine::Event<int, bool, const FeedbackTypes&>& RewardedWatched();

    // ---- authored ----
    OverlayTypes _moneyBubbleType = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
    engine::AssetReference _moneyBubbleTemplate;  // the bubble's visual, with its amount holder

    bool IsSecondary() const {
        return _moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    }
    // "MoneyBubble" followed by the name of its overlay type.
    std::string Origin() const;
    int RewardAmount() const { return _rewardAmount; }
    engine::GameObject* Visual() const { return _moneyBubble.get(); }
    // Its video was asked for and has not answered yet.
    bool AwaitsVideo() const { return _awaitsVideo; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

  private:
    void ShowVisual(const engine::Template& visual);
    void OnRewardedAdWatched(const std::string& unitid, const std::string& from, AdResult result);
    void OnAnimEventOccuredNonParam();
    void SetTrigger(const char* trigger);
    void SetCollidersEnabled(bool enabled);

    int _rewardAmount = 0;
    bool _blocked = false;
    bool _popped = false;
    bool _awaitsVideo = false;  // its video was asked for and has not answered
    engine::Ref<engine::GameObject> _moneyBubble;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::AsyncOperationHandle<engine::Template> _visualLoad;
};

void RegisterMoneyBubbleTypes();

}  // namespace game
