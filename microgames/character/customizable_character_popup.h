#pragma once
// The 2D offer of the next part of the player's customizable character, claimed with a video
// (CustomizableCharacterPopupRW) or with primary money (CustomizableCharacterPopupWithMoney), or
// declined, which moves the offer on to the following part.
#include "microgames/framework/offer_popup_micro_game.h"

namespace game {

class CustomizableCharacterPopup : public OfferPopupMicroGame {
  public:
    bool IsMoneyVariant() const {
        return MicroGameType() == MicroGameTypes::CustomizableCharacterPopupWithMoney;
    }

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleMoneyButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void DoOnRewardedAdWatched() override;
    void DoOnBoughtWithMoney() override;
    void DoOnNoThanksClicked() override;
};

}  // namespace game
