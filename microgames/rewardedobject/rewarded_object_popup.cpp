/*
 * Runs two popups that offer one locked object of the mini-game. Just before activation a popup
 * picks the object, shows its picture and keeps the index in _itemToChange; the later video or
 * purchase callback gives exactly that index. Both popups share the same pick and give helpers and
 * differ in their buttons, analytics events and ways to pay.
 */
#include "microgames/rewardedobject/rewarded_object_popup.h"

#include "core/flow/mini_game_manager.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "microgames/framework/rewarded_object_choice.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

// Picks the offered object of the popup's mini-game and shows its picture; -1 when nothing is locked
// (the open rule should have kept the offer shut).
int ChooseAndShow(MicroGameManager& popup, const std::function<void(const std::string&)>& show) {
    MiniGameManager* miniGame = popup.MiniGame();
    if (!miniGame) return -1;
    const std::optional<int> item = PickLockedRewardedObject(miniGame->GameType());
    if (!item) {
        engine::Debug::LogError("Rewarded-object offer " + MicroGameTypeName(popup.MicroGameType()) +
                                " opened without a locked object; it gives nothing");
        return -1;
    }
    show(RewardedObjectSprite(miniGame->RewardedObjectSprites(), *item));
    return *item;
}

// Index 0 is a real object, so only negative values are refused. A pick that failed left -1, and
// the payment callback then gives nothing.
void Give(MicroGameManager& popup, int item) {
    MiniGameManager* miniGame = popup.MiniGame();
    if (miniGame && item >= 0) GiveRewardedObject(miniGame->GameType(), item);
}

}  // namespace

bool RewardedObjectPopup::IsMoneyVariant() const {
    return MicroGameType() == MicroGameTypes::RewardedObjectPopupItemWithMoney ||
           MicroGameType() == MicroGameTypes::RewardedObjectPopupCharacterWithMoney;
}

void RewardedObjectPopup::OnJustBeforeMicroGameActivated() {
    ListenToAnimationEvents();
    // The choice is made once and stored, because a second pick when the payment arrives could
    // give another object than the one shown.
    _itemToChange = ChooseAndShow(*this, [this](const std::string& sprite) { ShowOffered(sprite); });
    ShowButtons(IsMoneyVariant());
}

void RewardedObjectPopup::HandleRewardedButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_Rewarded_ItemPop", true);
}
void RewardedObjectPopup::HandleMoneyButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_Item_Buy", true);
}
void RewardedObjectPopup::HandleNoThanksButtonEvent() {
    TL_AnalyticsUtility::SendEvent(
        IsMoneyVariant() ? "UI_Button_Item_NoThanks" : "UI_Button_ItemPop_NoThanks", true);
}
void RewardedObjectPopup::DoOnRewardedAdWatched() {
    Give(*this, _itemToChange);
}
void RewardedObjectPopup::DoOnBoughtWithMoney() {
    Give(*this, _itemToChange);
}

// Makes no ShowButtons call, unlike RewardedObjectPopup: the box has no money variant and its
// money handlers are empty.
void MysteryBox::OnJustBeforeMicroGameActivated() {
    ListenToAnimationEvents();
    _itemToChange = ChooseAndShow(*this, [this](const std::string& sprite) { ShowOffered(sprite); });
}

void MysteryBox::HandleRewardedButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_Rewarded_GiftBox", true);
}
void MysteryBox::HandleNoThanksButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_GiftBox_NoThanks", true);
}
void MysteryBox::DoOnRewardedAdWatched() {
    Give(*this, _itemToChange);
}

void RegisterRewardedObjectTypes() {
    engine::Reflect<RewardedObjectPopup>("RewardedObjectPopup").Base<OfferPopupMicroGame>();
    engine::Reflect<MysteryBox>("MysteryBox").Base<OfferPopupMicroGame>();
}

}  // namespace game
