/*
 * Registers the manager, which has no authored fields, and the prompt, whose five references are
 * bound by name. A reference added to the prompt needs its own entry here to be authored.
 */
#include "screens/rate_us/rate_us_types.h"

#include "engine/reflect/reflect.h"
#include "screens/rate_us/android_rate_us.h"
#include "screens/rate_us/rate_us_manager.h"

namespace game {

void RegisterRateUsTypes() {
    engine::Reflect<RateUsManager>("RateUsManager");
    using R = AndroidRateUs;
    engine::Reflect<R>("AndroidRateUs")
        .Ref("_mainObject", &R::_mainObject)
        .Ref("_animator", &R::_animator)
        .Ref("_animEventTriggerDetector", &R::_animEventTriggerDetector)
        .Ref("_noThanksButton", &R::_noThanksButton)
        .Ref("_rateButton", &R::_rateButton);
}

}  // namespace game
