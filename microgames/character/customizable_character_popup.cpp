/*
 * Runs the offer of the next character part: picks the item and its picture before the popup
 * appears, reports button taps, and moves the player data on once the offer is settled. The Handle
 * methods only send analytics. The player data changes in the DoOn methods, where a watched video
 * and a purchase lead to the same claim.
 */
#include "microgames/character/customizable_character_popup.h"

#include "core/data/game_data_manager.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

void CustomizableCharacterPopup::OnJustBeforeMicroGameActivated() {
    _itemToChange = GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex();
    ListenToAnimationEvents();
    // The player data's own pictures, indexed by the position in the unlock order.
    if (const GameDataManager* data = GameDataManager::Instance(); data && _itemToChange >= 0) {
        const auto& sprites = data->RewardedObjectSprites();
        // With four pictures, index 3 shows the last one and index 4 shows none; the popup then
        // keeps the picture it had and still gets its buttons.
        if (_itemToChange < static_cast<int>(sprites.size()))
            ShowOffered(sprites[static_cast<std::size_t>(_itemToChange)]);
    }
    ShowButtons(IsMoneyVariant());
}

void CustomizableCharacterPopup::HandleRewardedButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_CustomizableCharacterPopup_ItemPop", true);
}
void CustomizableCharacterPopup::HandleMoneyButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_CustomizableCharacterPopup_Buy", true);
}
void CustomizableCharacterPopup::HandleNoThanksButtonEvent() {
    TL_AnalyticsUtility::SendEvent(IsMoneyVariant() ? "UI_Button_CustomizableCharacterPopupMoney_NoThanks"
                                                    : "UI_Button_CustomizableCharacterPopupRW_NoThanks",
                                   true);
}
void CustomizableCharacterPopup::DoOnRewardedAdWatched() {
    GameDataManager::CustomizableCharacterClaimNextObject();
}
void CustomizableCharacterPopup::DoOnBoughtWithMoney() {
    GameDataManager::CustomizableCharacterClaimNextObject();
}
void CustomizableCharacterPopup::DoOnNoThanksClicked() {
    GameDataManager::CustomizableCharacterDontClaimNextObject();
}

}  // namespace game
