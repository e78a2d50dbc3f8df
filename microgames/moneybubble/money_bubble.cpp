/*
 * Runs one bubble from enable to disable: the visual is loaded and wired up, a tap asks for a
 * rewarded video, and the video's answer either pays or lets the bubble be tapped again. The
 * payment leaves through a static event, which a hook set up at registration forwards to the
 * player data. Three flags carry the state between these callbacks: blocked refuses taps, popped
 * means paid, and awaits-video marks a request still open. If the element is disabled while a
 * request is open, the payment is handed to RewardedGrants.
 */
#include "microgames/moneybubble/money_bubble.h"

#include "core/contracts/main_scene.h"
#include "core/data/game_data_manager.h"
#include "core/data/prize_limits.h"
#include "core/flow/rewarded_grants.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/ui_manager.h"
#include "core/utils/money_bubble_amount_holder.h"
#include "engine/assets/catalog.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/reflect.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

struct MoneyBubbleEvents {
    engine::Event<int, bool, const FeedbackTypes&> rewardedWatched;
};

// The event lives in engine-held static state, so bubbles and listeners reach the same object
// through this function.
MoneyBubbleEvents& S() {
    return engine::StaticState<MoneyBubbleEvents>();
}

// Subscribes when a GameDataManager announces that it is connecting, so the bubble can pay without
// knowing the manager.
void ConnectMoneyBubbleHooks() {
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        Floating3DRewardedMoneyBubbleUIElement::RewardedWatched().Subscribe(
            [](int amount, bool secondary, const FeedbackTypes& feedback) {
                GameDataManager::OnMoneyBubbleRewardedWatched(amount, secondary, feedback);
            },
            &m);
    });
}

}  // namespace

engine::Event<int, bool, const FeedbackTypes&>& Floating3DRewardedMoneyBubbleUIElement::RewardedWatched() {
    return S().rewardedWatched;
}

// Built from the type alone, so two bubbles of the same type, one after the other, share an
// origin. OnRewardedAdWatched has to tell their answers apart by other means.
std::string Floating3DRewardedMoneyBubbleUIElement::Origin() const {
    return "MoneyBubble" + std::string(engine::EnumName(_moneyBubbleType));
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    // The flags start fresh on each enable, so an element that popped before can be tapped and
    // paid again.
    _blocked = false;
    _popped = false;
    _awaitsVideo = false;
    TL_AdUtility::OnRewardedAdWatched().Subscribe(
        this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
    if (!_moneyBubbleTemplate.RuntimeKeyIsValid()) {
        engine::Debug::LogError("Money bubble " + gameObject()->name() + " has no visual; it pays nothing");
        _blocked = true;
        return;
    }
    // A visual that is loaded already arrives inside this call.
    _visualLoad = engine::Addressables::LoadAssetAsync<engine::Template>(_moneyBubbleTemplate);
    _visualLoad.Completed().Subscribe(
        [this](engine::AsyncOperationHandle<engine::Template> handle) {
            std::shared_ptr<engine::Template> visual = handle.Result();
            // The load can finish after OnDisable has cleaned up; a visual made then would miss
            // that cleanup.
            if (!isActiveAndEnabled()) return;
            if (!visual) {
                engine::Debug::LogError("Money bubble " + gameObject()->name() + ": its visual " +
                                        _moneyBubbleTemplate.address + " did not load; it pays nothing");
                _blocked = true;
                return;
            }
            ShowVisual(*visual);
        },
        this);
}

void Floating3DRewardedMoneyBubbleUIElement::ShowVisual(const engine::Template& visual) {
    engine::GameObject* shown = visual.Instantiate(transform());
    if (!shown) return;
    shown->SetActive(true);
    _moneyBubble = shown;
    const MoneyBubbleAmountHolder* holder = shown->GetComponentInChildren<MoneyBubbleAmountHolder>(true);
    // Without a holder in the visual, the bubble pays the default amount of a freshly made holder.
    _rewardAmount = holder ? holder->RewardAmount : MoneyBubbleAmountHolder{}.RewardAmount;
    _animator = shown->GetComponentInChildren<engine::Animator>(true);
    _animEventTriggerDetector = shown->GetComponentInChildren<AnimEventTriggerDetector>(true);
    // Drops references to the colliders of an earlier visual before collecting those of the new
    // one.
    _colliders.clear();
    for (engine::Collider* collider : shown->GetComponentsInChildren<engine::Collider>(true))
        _colliders.emplace_back(collider);
    SetCollidersEnabled(true);
    if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
        d->AnimEventOccuredNonParam.Subscribe(
            this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
    // Only the first collider is considered; the cast gives null when it is not a sphere.
    sphereCollider =
        _colliders.empty() ? nullptr : dynamic_cast<engine::SphereCollider*>(_colliders.front().get());
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
    // From here on the element hears no answer itself, which is why an open request is handed over
    // below.
    TL_AdUtility::OnRewardedAdWatched().Unsubscribe(
        this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
    if (_awaitsVideo) {
        // The overlay closes (with the level) while the bubble's video is on screen: the money the
        // video earns is paid when it answers, as the popped bubble would have paid it.
        _awaitsVideo = false;
        // Amount and kind are copied into the callback instead of capturing this element, which
        // may be gone when the video answers.
        RewardedGrants::Adopt(Origin(), [amount = _rewardAmount, secondary = IsSecondary()] {
            RewardedWatched().Raise(amount, secondary, FeedbackTypes{FeedbackType::ImageParticleFeedback});
        });
    }
    if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
        d->AnimEventOccuredNonParam.Unsubscribe(
            this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
    // The visual goes only after its detector is unsubscribed; the cleared references then make
    // Visual() and the helpers see nothing.
    if (engine::GameObject* visual = _moneyBubble.get()) engine::Object::Destroy(visual);
    _moneyBubble = nullptr;
    _animator = nullptr;
    _animEventTriggerDetector = nullptr;
    _colliders.clear();
    sphereCollider = nullptr;
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) return;
    // Set before the video is asked for, so a second tap meanwhile is ignored. A started show
    // leaves it set until OnRewardedAdWatched lifts it.
    _blocked = true;
    TL_AnalyticsUtility::SendEventWithParameters("GD_Rewarded_PrizeBalloon_Pop",
                                                 {{"Type", IsSecondary() ? "Secondary" : "Primary"}}, true);
    // A show that cannot even start sends no result: the bubble answers taps again at once.
    if (TL_AdUtility::HasRewardedVideo() && TL_AdUtility::ShowRewardedAd(Origin(), "")) {
        _awaitsVideo = true;
        return;
    }
    _blocked = false;
    UIManager* ui = contracts::MainSceneUI();
    if (FeedbackUI* toast = ui ? ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay) : nullptr) {
        toast->ShowFeedBackText("No video available!");
    } else {
        engine::Debug::LogError("Money bubble: no feedback toast to show \"No video available!\"");
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() {
    SetTrigger("Hit");
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string&, const std::string& from,
                                                                 AdResult result) {
    // A popped bubble has paid: a late answer for its origin changes nothing.
    if (_popped) return;
    if (from == Origin()) {
        _awaitsVideo = false;
        // The answer to the video of an earlier bubble, gone with its level, which pays it itself: one
        // video pays once, also when this bubble asked meanwhile (its request met that video).
        if (RewardedGrants::Awaits(from)) {
            // Example: bubble A asks, is disabled and hands its payment over; bubble B of the same
            // type then receives A's answer. B must not pay as well, so it only accepts taps
            // again.
            _blocked = false;
            return;
        }
    }
    // Only a REWARD for this bubble's own origin gets past here; other results and other origins
    // pay nothing and lift the tap block.
    if (result != AdResult::REWARD || from != Origin()) {
        _blocked = false;
        return;
    }
    // Marked as paid before the event is raised, so a further answer returns at the top. The money
    // is paid now, without waiting for the pop animation to end.
    _popped = true;
    SetTrigger("Pop");
    SetCollidersEnabled(false);
    RewardedWatched().Raise(_rewardAmount, IsSecondary(), FeedbackTypes{FeedbackType::ImageParticleFeedback});
}

// The animation event carries no name, so each one closes the overlay of this bubble's type.
void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam() {
    if (UIManager* ui = contracts::MainSceneUI()) ui->CloseOverlay(_moneyBubbleType);
}

void Floating3DRewardedMoneyBubbleUIElement::SetTrigger(const char* trigger) {
    // A missing or inactive animator is skipped, so payment never depends on the animation.
    if (engine::Animator* a = _animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger(trigger);
}

void Floating3DRewardedMoneyBubbleUIElement::SetCollidersEnabled(bool enabled) {
    // Each collider is looked up again, since parts of the visual may have been destroyed since
    // ShowVisual collected them.
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (engine::Collider* c = collider.get()) c->set_enabled(enabled);
}

void RegisterMoneyBubbleTypes() {
    ConnectMoneyBubbleHooks();
    // The amount is registered together with its prize limits; it is the figure ShowVisual reads
    // and the payout carries.
    engine::Reflect<MoneyBubbleAmountHolder>("MoneyBubbleAmountHolder")
        .Field("RewardAmount", &MoneyBubbleAmountHolder::RewardAmount, kMinPrize, kMaxPrize);
    engine::Reflect<Floating3DRewardedMoneyBubbleOverlayUI>("Floating3DRewardedMoneyBubbleOverlayUI")
        .Base<Floating3DItemOverlayUI>();
    engine::Reflect<Floating3DRewardedMoneyBubbleUIElement>("Floating3DRewardedMoneyBubbleUIElement")
        .Base<Floating3DItemOverlayUIElement>()
        .Field("_moneyBubbleType", &Floating3DRewardedMoneyBubbleUIElement::_moneyBubbleType)
        .Field("_moneyBubbleTemplate", &Floating3DRewardedMoneyBubbleUIElement::_moneyBubbleTemplate);
}

}  // namespace game
