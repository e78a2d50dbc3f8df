/*
 * Drives an offer popup through its animator: activation triggers "Start", closing triggers "Open"
 * or "Close", and the end event of that animation deactivates the micro-game. Closing is therefore
 * asynchronous, and the result passed on comes from the event's name. The helpers for subclasses
 * fill in the offer's name, buttons and price.
 */
#include "microgames/framework/offer_popup_micro_game.h"

#include "engine/core/gameobject.h"

namespace game {

// Pairs with the Unsubscribe in OnJustBeforeMicroGameDeActivated; unless a subclass calls this,
// the end events go unheard and the popup stays open.
void OfferPopupMicroGame::ListenToAnimationEvents() {
    if (AnimEventTriggerDetector* detector = _animEventTrigger.get())
        detector->AnimEventOccured.Subscribe(this, &OfferPopupMicroGame::OnAnimEvent);
}

void OfferPopupMicroGame::OnJustAfterMicroGameActivated() {
    SetTrigger("Start");
}

void OfferPopupMicroGame::OnJustBeforeMicroGameDeActivated() {
    if (AnimEventTriggerDetector* detector = _animEventTrigger.get())
        detector->AnimEventOccured.Unsubscribe(this, &OfferPopupMicroGame::OnAnimEvent);
}

void OfferPopupMicroGame::HandleMicroGameClosingInternal(bool rewardedWatched) {
    // Without an animator or its events nothing would ever end the popup: it closes at once.
    if (!_animator.get() || !_animEventTrigger.get()) {
        DeActivateMicroGame(rewardedWatched);
        return;
    }
    SetTrigger(rewardedWatched ? "Open" : "Close");
}

// Any other event name is ignored, so the animations may carry further events.
void OfferPopupMicroGame::OnAnimEvent(const std::string& eventName) {
    if (eventName == "FinishWatched") {
        DeActivateMicroGame(true);
    } else if (eventName == "FinishUnwatched") {
        DeActivateMicroGame(false);
    }
}

void OfferPopupMicroGame::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}

void OfferPopupMicroGame::ShowOffered(const std::string& spriteAddress) {
    engine::Text* name = _changeableShowRewardedObjectName.get();
    if (!name) return;
    // "a/b/Hat" shows "Hat"; an address without a slash is shown whole.
    const auto slash = spriteAddress.find_last_of('/');
    name->SetText(slash == std::string::npos ? spriteAddress : spriteAddress.substr(slash + 1));
}

// The button and the separate object are each optional, and both get the same state.
void OfferPopupMicroGame::SetShown(const engine::Ref<engine::Button>& button,
                                   const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void OfferPopupMicroGame::ShowButtons(bool withMoney) {
    SetShown(_noThanksButton, _noThanksButtonObject, true);
    SetShown(_rewardedButton, _rewardedButtonObject, !withMoney);
    SetShown(_buyMoneyButton, _buyMoneyButtonObject, withMoney);
    if (withMoney)
        if (engine::Text* text = _moneyText.get()) text->SetText(std::to_string(_prize));
    _showMoneyInPanel = withMoney;
}

}  // namespace game
