#pragma once
// The second-chance popup: a host that instantiates its authored variant (retry or skip) at every
// opening and passes the player's choice on through two static events. The running mini-game listens
// to them, asks for the video and closes the popup; the popup itself decides nothing.
#include <any>

#include "core/ui/base_ui.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/reflect/asset_address.h"
#include "screens/second_chance/rewarded_option_popup_variant_ui.h"

namespace game {

class RewardedOptionPopupUI : public PopupUI {
  public:
    // Authored: the address of the variant's object template.
    engine::AssetReference _variantTemplate;

    // Raised when the popup starts opening (the head-up display hides its group on it).
    static engine::Event<>& OnRewardedOptionPopUpOpening();
    // The player declined (after the closing animation), or asked for the video.
    static engine::Event<>& NoThanksClicked();
    static engine::Event<>& WatchRewardedButtonClicked();

    RewardedOptionPopupVariantUI* CurrentVariant() const { return _currentPopupObject.get(); }

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

  private:
    void OnCurrentPopupRetryButtonClicked();
    void OnCurrentPopupNoThanksButtonClicked();
    engine::Routine DeclineWithoutVariant();

    engine::Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
    engine::Ref<engine::GameObject> _variantRoot;
};

}  // namespace game
