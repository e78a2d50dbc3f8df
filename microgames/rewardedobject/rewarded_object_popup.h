#pragma once
// The 2D offers of one of the mini-game's locked rewarded objects: `RewardedObjectPopup` shows a random
// locked object and gives it for a video (types RewardedObjectPopupCharacterRW and ...ItemRW) or for
// primary money (...ItemWithMoney, ...CharacterWithMoney); `MysteryBox` hides it in a gift box that a
// video opens.
#include "microgames/framework/offer_popup_micro_game.h"

namespace game {

class RewardedObjectPopup : public OfferPopupMicroGame {
  public:
    // The two types paid with primary money rather than a video.
    bool IsMoneyVariant() const;

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override;
    void DoOnNoThanksClicked() override {}
};

class MysteryBox : public OfferPopupMicroGame {
  protected:
    void OnJustBeforeMicroGameActivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override;
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override {}
};

void RegisterRewardedObjectTypes();

}  // namespace game
