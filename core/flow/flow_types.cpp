/*
 * Describes the flow's components to the reflection layer, so that content can fill their authored
 * fields by name. RegisterFlowTypes handles the enum, the condition wrapper and the two game bases
 * itself, then calls RegisterOrchestration for the managers, the bridge and the main world, and
 * ends with RegisterFlowTypeNames, which fills a separate registry. Each string is the key used by
 * content and is paired with a member pointer: a member can be renamed freely, but a changed
 * string no longer matches content authored under the old one.
 */
#include "core/flow/flow_types.h"

#include "core/data/prize_limits.h"
#include "core/data/template_lists.h"
#include "core/flow/callable_mgs_main_world.h"
#include "core/flow/flow_type_names.h"
#include "core/flow/level_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/micro_game_manager.h"
#include "core/flow/micro_game_open_condition.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/reflect/reflect.h"

namespace game {

namespace {

// Kept to this source file and reached only through RegisterFlowTypes, so a module installer has a
// single call to make.
void RegisterOrchestration() {
    engine::Reflect<MiniGameSystemManager>("MiniGameSystemManager")
        .Ref("_transitionCamera", &MiniGameSystemManager::_transitionCamera)
        .Ref("_snapshotCamera", &MiniGameSystemManager::_snapshotCamera)
        .Ref("_backgroundImage", &MiniGameSystemManager::_backgroundImage);
    engine::Reflect<MicroGameSystemManager>("MicroGameSystemManager")
        .Field("_microGameConditions", &MicroGameSystemManager::_microGameConditions);
    engine::Reflect<MGSBridge>("MGSBridge").Ref("_snapCamera", &MGSBridge::_snapCamera);
    // The keys here are "Camera" and "Light" while the members are `_camera` and `_light`; content
    // knows only the keys.
    engine::Reflect<CallableMGSMainWorld>("CallableMGSMainWorld")
        .Ref("Camera", &CallableMGSMainWorld::_camera)
        .Ref("Light", &CallableMGSMainWorld::_light);
    // No authored fields: the level manager gets its lists through Initialize, so only its type
    // name is registered.
    engine::Reflect<LevelManager>("LevelManager");
}

}  // namespace

void RegisterFlowTypes() {
    // The list gives names without numbers, so its order has to follow the enum's declaration; a
    // new type inserted in one place only would shift every name after it.
    engine::RegisterEnum<MicroGameTypes>(
        "MicroGameTypes",
        {"RewardedObjectPopupCharacterRW", "MysteryBox", "Spinner", "RewardedObjectPopupItemWithMoney",
         "RewardedObjectPopupCharacterWithMoney", "RewardedObjectPopupItemRW", "Toolset", "Chestroom",
         "ChestroomKeySystem", "ProgressionSystem", "CustomizableCharacterPopupRW",
         "CustomizableCharacterPopupWithMoney"});
    engine::Reflect<MicroGameConditionWrapper>("MicroGameConditionWrapper")
        .Field("MicroGameTypes", &MicroGameConditionWrapper::MicroGameTypes);
    // The builder is kept in a variable because ReflectFields first adds the light and shadow
    // settings shared with the mini-game base, then returns the builder for the fields of this
    // type.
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
    // Adds no fields of its own; Base links it to the fields registered for MicroGameManager just
    // above.
    engine::Reflect<MicroGameTemplate>("MicroGameTemplate").Base<MicroGameManager>();
    // Here rather than in a helper: the mini-game base lets this function read its authored fields.
    engine::Reflect<HideableSpriteList>("HideableSpriteList").Field("Object", &HideableSpriteList::Object);
    engine::Reflect<HideableGameObjectList>("HideableGameObjectList")
        .Ref("Object", &HideableGameObjectList::Object);
    // Same pattern as for the micro-game base. The prize for the money popup is the one field here
    // registered with limits, kMinPrize to kMaxPrize.
    auto miniGameManager = engine::Reflect<MiniGameManager>("MiniGameManager");
    AuthoredLightAndShadowSettings::ReflectFields(miniGameManager)
        .Field("Notes", &MiniGameManager::Notes)
        .Field("_hasRewardedObjects", &MiniGameManager::_hasRewardedObjects)
        .Field("ObjectPrizeForRewardedObjectPopupWithMoney",
               &MiniGameManager::ObjectPrizeForRewardedObjectPopupWithMoney, kMinPrize, kMaxPrize)
        .Field("RewardedObjectsShowIs2D", &MiniGameManager::RewardedObjectsShowIs2D)
        .Field("RewardedObjectsShowIs3D", &MiniGameManager::RewardedObjectsShowIs3D)
        .Field("RewardedObjectSpritesHideable", &MiniGameManager::RewardedObjectSpritesHideable)
        .Field("RewardedGameObjectsHideable", &MiniGameManager::RewardedGameObjectsHideable)
        .Field("_gameType", &MiniGameManager::_gameType)
        .Field("_endGameScore", &MiniGameManager::_endGameScore)
        .Field("_gainScoreFeedbackTypes", &MiniGameManager::_gainScoreFeedbackTypes)
        .Field("_endgameGainScoreFeedbackTypes", &MiniGameManager::_endgameGainScoreFeedbackTypes);
    RegisterOrchestration();
    RegisterFlowTypeNames();
}

}  // namespace game
