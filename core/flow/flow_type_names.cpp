/*
 * Fills the current runtime's event registry with the names of the two orchestrators' events and
 * of the level session type. The session's names are plain string literals, not read from the
 * class, so a renamed property has to be changed here by hand as well.
 */
#include "core/flow/flow_type_names.h"

#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/event_registry.h"

namespace game {

void RegisterFlowTypeNames() {
    MiniGameSystemManager::RegisterNamedEvents();
    MicroGameSystemManager::RegisterNamedEvents();
    // Known by name alone; the nested record below also brings its property list.
    engine::EventRegistry::RegisterType("MiniGameSystem.Managers.LevelManager");
    // The public properties of the level manager's session record.
    engine::EventRegistry::RegisterType(
        "MiniGameSystem.Managers.LevelManager+SessionData",
        {"MiniGameTemplate", "MiniGameManagerPrefab", "CurrentLevelID", "CurrentLevelIndex",
         "ModdedLevelIndex", "CurrentLevelSessionShreddedCount", "CurrentLevelSessionPlacedCount",
         "CurrentLevelSessionStartMoneyCount", "CurrentLevelSessionMoneysLeftCount", "MiniGameType", "Score",
         "SecondaryScore", "MiniGameLevelIndex", "IsPrimaryMoneyBubbledLevel", "IsSecondaryMoneyBubbledLevel",
         "IsKeyUsingLevel", "HasPlayedThisMiniGameBefore", "GameDescription", "GameType"});
}

}  // namespace game
