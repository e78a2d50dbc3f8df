#include "microgames/framework/micro_game_framework_types.h"

#include "core/data/game_types.h"
#include "core/flow/mini_game_manager.h"
#include "engine/reflect/reflect.h"
#include "microgames/framework/micro_game_manager.h"
#include "microgames/framework/micro_game_manipulator.h"
#include "microgames/framework/micro_game_open_condition.h"
#include "microgames/framework/offer_popup_micro_game.h"

namespace game {

void RegisterMicroGameFrameworkTypes() {
    engine::RegisterEnum<MicroGameTypes>(
        "MicroGameTypes",
        {"RewardedObjectPopupCharacterRW", "MysteryBox", "Spinner", "RewardedObjectPopupItemWithMoney",
         "RewardedObjectPopupCharacterWithMoney", "RewardedObjectPopupItemRW", "Toolset", "Chestroom",
         "ChestroomKeySystem", "ProgressionSystem", "CustomizableCharacterPopupRW",
         "CustomizableCharacterPopupWithMoney"});
    engine::Reflect<MicroGameConditionWrapper>("MicroGameConditionWrapper")
        .Field("MicroGameTypes", &MicroGameConditionWrapper::MicroGameTypes);
    auto microGameManager = engine::Reflect<MicroGameManager>("MicroGameManager");
    AuthoredLightAndShadowSettings::ReflectFields(microGameManager)
        .Field("_defaultReflectionMode", &MicroGameManager::_defaultReflectionMode)
        .Field("Is2DGame", &MicroGameManager::Is2DGame)
        .Field("_stayOpen", &MicroGameManager::_stayOpen)
        .Ref("_rewardedButton", &MicroGameManager::_rewardedButton)
        .Ref("_buyMoneyButton", &MicroGameManager::_buyMoneyButton)
        .Ref("_noThanksButton", &MicroGameManager::_noThanksButton)
        .Ref("_rewardedButtonObject", &MicroGameManager::_rewardedButtonObject)
        .Ref("_buyMoneyButtonObject", &MicroGameManager::_buyMoneyButtonObject)
        .Ref("_noThanksButtonObject", &MicroGameManager::_noThanksButtonObject)
        .Field("_timeScale", &MicroGameManager::_timeScale)
        .Field("_hideGamePanel", &MicroGameManager::_hideGamePanel)
        .Field("_showMoneyInPanel", &MicroGameManager::_showMoneyInPanel);
    engine::Reflect<MicroGameTemplate>("MicroGameTemplate").Base<MicroGameManager>();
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
