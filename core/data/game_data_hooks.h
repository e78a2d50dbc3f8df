#pragma once
// What the player data needs of modules built on top of it besides their events (to which they
// connect it through GameDataManager::Connecting): the level flow's session and the sound manager's
// switch. Those modules cannot be seen from here, so each registers its side from its installer, for
// every runtime; until then there is no session and the switch does nothing.
#include <optional>

#include "core/data/level_ids.h"

namespace game {

// What the player data reads of the current level session.
struct LevelSessionInfo {
    int CurrentLevelIndex = 0;  // as asked for, not reduced by the number of levels
    LevelIDs CurrentLevelID = LevelIDs::Aa;
};

struct GameDataHooks {
    using SessionSource = std::optional<LevelSessionInfo> (*)();
    using SoundSwitch = void (*)(bool enabled);

    static void RegisterSessionSource(SessionSource source);
    static void RegisterSoundSwitch(SoundSwitch activateSound);

    // None when no source is registered or no session exists yet.
    static std::optional<LevelSessionInfo> CurrentSession();
    static void ActivateSound(bool enabled);
};

}  // namespace game
