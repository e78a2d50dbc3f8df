/*
 * Registers the popup with its template address, then the variant base with its shared references
 * and the two concrete variants.
 */
#include "screens/second_chance/second_chance_types.h"

#include "engine/reflect/reflect.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"

namespace game {

void RegisterSecondChanceTypes() {
    engine::Reflect<RewardedOptionPopupUI>("RewardedOptionPopupUI")
        .Base<PopupUI>()
        .Field("_variantTemplate", &RewardedOptionPopupUI::_variantTemplate);
    using V = RewardedOptionPopupVariantUI;
    // The references are listed once on the shared base.
    engine::Reflect<V>("RewardedOptionPopupVariantUI")
        .Ref("_mainObject", &V::_mainObject)
        .Ref("_animator", &V::_animator)
        .Ref("_retryButton", &V::_retryButton)
        .Ref("_noThanksButton", &V::_noThanksButton)
        .Ref("_animEventTriggerDetector", &V::_animEventTriggerDetector);
    // The concrete variants reach those references through Base and add no fields, so a new
    // variant that differs only in its events needs just such a line.
    engine::Reflect<RewardedOptionRetryUI>("RewardedOptionRetryUI").Base<V>();
    engine::Reflect<RewardedOptionSkipUI>("RewardedOptionSkipUI").Base<V>();
}

}  // namespace game
