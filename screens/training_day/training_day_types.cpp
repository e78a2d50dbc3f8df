/*
 * Registers the bar, the day sign and the screen with the engine's reflection, pairing each
 * authored reference with its name as a string. Renaming a member here means keeping the string
 * and the pointer in step.
 */
#include "screens/training_day/training_day_types.h"

#include "engine/reflect/reflect.h"
#include "screens/level_end/level_end_popup_variant_ui.h"
#include "screens/training_day/level_end_with_animation.h"
#include "screens/training_day/level_end_with_animation_bar.h"
#include "screens/training_day/pass_sign.h"

namespace game {

void RegisterTrainingDayTypes() {
    using Bar = LevelEndWithAnimationBar;
    // The bar's _animator is absent because Awake fetches it from the bar's own object.
    engine::Reflect<Bar>("LevelEndWithAnimationBar")
        .Ref("_leftText", &Bar::_leftText)
        .Ref("_rightText", &Bar::_rightText)
        .Ref("_percentText", &Bar::_percentText)
        .Ref("_image", &Bar::_image);
    // The sign never looks up its animator itself, so it depends on this reference being set.
    engine::Reflect<PassSign>("PassSign")
        .Ref("_animator", &PassSign::_animator)
        .Ref("_animEvent", &PassSign::_animEvent);
    using Screen = LevelEndWithAnimation;
    engine::Reflect<Screen>("LevelEndWithAnimation")
        .Base<LevelEndPopupVariantUI>()
        .Ref("_levelText", &Screen::_levelText)
        .Ref("_brain", &Screen::_brain)
        .Ref("_muscle", &Screen::_muscle)
        .Ref("_charisma", &Screen::_charisma)
        .Ref("_easyInputManager", &Screen::_easyInputManager)
        .Ref("_buttonAnimator", &Screen::_buttonAnimator)
        .Ref("_buttonAnimatorEvent", &Screen::_buttonAnimatorEvent);
}

}  // namespace game
