/*
 * Registers the level-end popup and its three variant screens with the engine's reflection, under
 * the names content uses for them.
 */
#include "screens/level_end/level_end_types.h"

#include "engine/reflect/reflect.h"
#include "screens/level_end/level_end_popup_ui.h"
#include "screens/level_end/x3_collect_popup_ui_variant.h"

namespace game {

void RegisterLevelEndTypes() {
    engine::Reflect<LevelEndPopupUI>("LevelEndPopupUI")
        .Field("_variantTemplate", &LevelEndPopupUI::_variantTemplate);
    using V = LevelEndPopupVariantUI;
    engine::Reflect<V>("LevelEndPopupVariantUI")
        .Ref("_mainObject", &V::_mainObject)
        .Ref("_animator", &V::_animator)
        .Ref("_animEventTriggerDetector", &V::_animEventTriggerDetector);
    // Base<V> refers to the base variant registered just above, so only the members added by the
    // derived screen are listed; the same holds for the next type.
    engine::Reflect<LevelCompletePopupUIVariant>("LevelCompletePopupUIVariant")
        .Base<V>()
        .Ref("_levelText", &LevelCompletePopupUIVariant::_levelText);
    engine::Reflect<x3CollectPopupUIVariant>("x3CollectPopupUIVariant")
        .Base<V>()
        .Ref("_x3Button", &x3CollectPopupUIVariant::_x3Button)
        .Ref("_noThanksButton", &x3CollectPopupUIVariant::_noThanksButton);
}

}  // namespace game
