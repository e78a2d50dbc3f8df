/*
 * Describes to content the references that offer popups share and those of the stand-alone
 * micro-game runner. A popup that names OfferPopupMicroGame as its base, as the customizable
 * character's does, gets these fields without listing them again.
 */
#include "microgames/framework/micro_game_framework_types.h"

#include "core/flow/mini_game_manager.h"
#include "engine/reflect/reflect.h"
#include "microgames/framework/micro_game_manipulator.h"
#include "microgames/framework/offer_popup_micro_game.h"

namespace game {

void RegisterMicroGameFrameworkTypes() {
    engine::Reflect<OfferPopupMicroGame>("OfferPopupMicroGame")
        .Base<MicroGameManager>()
        .Ref("_mainObject", &OfferPopupMicroGame::_mainObject)
        .Ref("_animator", &OfferPopupMicroGame::_animator)
        .Ref("_animEventTrigger", &OfferPopupMicroGame::_animEventTrigger)
        .Ref("_changeableShowRewardedObjectImage", &OfferPopupMicroGame::_changeableShowRewardedObjectImage)
        .Ref("_changeableShowRewardedObjectName", &OfferPopupMicroGame::_changeableShowRewardedObjectName)
        .Ref("_moneyText", &OfferPopupMicroGame::_moneyText);
    engine::Reflect<MicroGameManipulator>("MicroGameManipulator")
        .Ref("MicroManagerObject", &MicroGameManipulator::MicroManagerObject)
        .Ref("MiniGameManager", &MicroGameManipulator::MiniGameManager)
        .Ref("_2dCanvas", &MicroGameManipulator::_2dCanvas);
}

}  // namespace game
