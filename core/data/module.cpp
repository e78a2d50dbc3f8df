/*
 * Registers the core data enums, components and records with the reflection system under the names
 * that content uses for them. A single installer holds all the registrations, so a field added to
 * one of these types has to be listed here as well to be registered.
 */
#include "core/data/assets_manager.h"
#include "core/data/feedback_type.h"
#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"

namespace {
// More rewarded objects than any mini-game shows: a larger count is a typing error in content.
constexpr int kMaxRewardedObjects = 64;
}  // namespace

ENGINE_MODULE_INSTALLER(core_data) {
    using namespace game;
    engine::RegisterEnum<MiniGameTypes>("MiniGameTypes", DeclaredMiniGameTypeNames());
    engine::RegisterEnum<FeedbackType>("FeedbackType", {"None", "TextFeedback", "ImageParticleFeedback",
                                                        "EmojiFeedback", "ParticleFeedback"});
    engine::Reflect<AssetsManager>("AssetsManager");
    engine::RegisterEnum<HeadSlotTypes>("HeadSlotTypes",
                                        {"DefaultItem", "FirstItem", "SecondItem", "ThirdItem"});
    // The item count carries its allowed range, 0 to kMaxRewardedObjects, with its registration.
    engine::Reflect<RewardedObjectGame>("RewardedObjectGame")
        .Field("Game", &RewardedObjectGame::Game)
        .Field("ItemCount", &RewardedObjectGame::ItemCount, 0, kMaxRewardedObjects);
    // The sprites are registered through a setter, unlike the two plain fields, so setting them
    // runs SetRewardedObjectSprites instead of writing a member directly.
    engine::Reflect<GameDataManager>("GameDataManager")
        .Field("RewardedObjectGames", &GameDataManager::RewardedObjectGames)
        .Field("CustomizableCharacterUnlockOrder", &GameDataManager::CustomizableCharacterUnlockOrder)
        .Property("_rewardedObjectSprites", &GameDataManager::SetRewardedObjectSprites);
}
