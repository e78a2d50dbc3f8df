#include "core/flow/flow_types.h"

#include "core/data/feedback_type.h"
#include "core/data/game_types.h"
#include "core/data/prize_limits.h"
#include "core/data/template_lists.h"
#include "core/flow/callable_mgs_main_world.h"
#include "core/flow/flow_type_names.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/ui_framework_types.h"
#include "engine/reflect/reflect.h"
#include "microgames/framework/micro_game_framework_types.h"

namespace game {

namespace {

void RegisterEnums() {
    engine::RegisterEnum<MiniGameTypes>(
        "MiniGameTypes",
        {"Tinder", "MergePuzzle", "PatientDialog", "InEye", "HeartPuzzle", "TapOnBrain", "Hypnosis",
         "EarHear", "TinderDraw", "BrainRope", "Stomach", "EraseTheFears", "LookCrazyOne", "DressCode"});
    engine::RegisterEnum<FeedbackType>("FeedbackType", {"None", "TextFeedback", "ImageParticleFeedback",
                                                        "EmojiFeedback", "ParticleFeedback"});
}

void RegisterOrchestration() {
    engine::Reflect<MiniGameSystemManager>("MiniGameSystemManager")
        .Ref("_transitionCamera", &MiniGameSystemManager::_transitionCamera)
        .Ref("_snapshotCamera", &MiniGameSystemManager::_snapshotCamera)
        .Ref("_backgroundImage", &MiniGameSystemManager::_backgroundImage);
    engine::Reflect<MicroGameConditionWrapper>("MicroGameConditionWrapper")
        .Field("MicroGameTypes", &MicroGameConditionWrapper::MicroGameTypes);
    engine::Reflect<MicroGameSystemManager>("MicroGameSystemManager")
        .Field("_microGameConditions", &MicroGameSystemManager::_microGameConditions);
    engine::Reflect<MGSBridge>("MGSBridge").Ref("_snapCamera", &MGSBridge::_snapCamera);
    engine::Reflect<CallableMGSMainWorld>("CallableMGSMainWorld")
        .Ref("Camera", &CallableMGSMainWorld::_camera)
        .Ref("Light", &CallableMGSMainWorld::_light);
}

}  // namespace

void RegisterFlowTypes() {
    RegisterUIFrameworkTypes();
    // The micro-game base's enums (fog mode among them) come first: the mini-game base uses them too.
    RegisterMicroGameFrameworkTypes();
    RegisterEnums();
    // Here rather than in a helper: the mini-game base lets this function read its authored fields.
    engine::Reflect<HideableSpriteList>("HideableSpriteList").Field("Object", &HideableSpriteList::Object);
    engine::Reflect<HideableGameObjectList>("HideableGameObjectList")
        .Ref("Object", &HideableGameObjectList::Object);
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
