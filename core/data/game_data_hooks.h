#pragma once
// The player data listens to events raised by modules built on top of it (the level flow, the key
// bubble and chest room, the game panel, the money bubble), reads the level flow's session and
// switches the sound manager. Those modules cannot be seen from here, so each one registers how to
// connect to it from its installer, for every runtime. GameDataManager::Initialize then subscribes;
// a listener that must run before the player data commits names its place at its own subscription
// (core/contracts/listener_order.h), as the boot object's level-complete popup does.
#include <optional>

#include "core/data/level_ids.h"

namespace game {

class GameDataManager;

enum class GameDataEventSource {
    LevelSessionStarted,
    LevelSessionCompleted,
    LevelRestarted,
    Scored,
    SecondaryScored,
    KeyBubblePopped,
    KeySystemRewardedGameOpening,
    ChestOpened,
    VibrationButtonClicked,
    SoundButtonClicked,
    MoneyBubbleRewardedWatched,
    Count,
};

// What the player data reads of the current level session.
struct LevelSessionInfo {
    int CurrentLevelIndex = 0;  // as asked for, not reduced by the number of levels
    LevelIDs CurrentLevelID = LevelIDs::Aa;
};

struct GameDataHooks {
    using Connector = void (*)(GameDataManager& manager);
    using SessionSource = std::optional<LevelSessionInfo> (*)();
    using SoundSwitch = void (*)(bool enabled);

    // A later registration of the same source replaces the earlier one.
    static void RegisterEventSource(GameDataEventSource source, Connector connect);
    static void RegisterSessionSource(SessionSource source);
    static void RegisterSoundSwitch(SoundSwitch activateSound);

    // Runs every registered connector in source order.
    static void ConnectAll(GameDataManager& manager);
    // None when no source is registered or no session exists yet.
    static std::optional<LevelSessionInfo> CurrentSession();
    static void ActivateSound(bool enabled);
};

}  // namespace game
