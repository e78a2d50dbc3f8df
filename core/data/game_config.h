#pragma once
// The process-wide game settings, each with a built-in default; the telemetry layer overwrites some of
// them from remote configuration at start-up. List getters return a copy and list setters store a
// copy, so no caller ever shares a list with the configuration. Also owns the level-order format:
// items in double quotes joined by commas, each an optional front micro-game slot (digits), a level
// id and an optional end slot (digits), e.g. "Ca","3Cb","Cc12".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/customizable_character_data.h"
#include "core/data/game_types.h"
#include "core/data/level_ids.h"

namespace game {

class GameConfig {
  public:
    using MiniGameConfig = std::map<std::string, std::string>;

    static std::vector<LevelIDs> LevelOrder();
    static void SetLevelOrder(const std::vector<LevelIDs>& order);
    // One slot per level-order item; a value v >= 1 names micro-game type v - 1, 0 and -1 name none.
    static std::vector<int> FrontMicroGameOrder();
    static void SetFrontMicroGameOrder(const std::vector<int>& order);
    static std::vector<int> EndMicroGameOrder();
    static void SetEndMicroGameOrder(const std::vector<int>& order);

    // Lists of game letters that switch a feature on for a game.
    static std::vector<std::string> GamesHavingPrimaryMoneyBubble();
    static void SetPrimaryMoneyBubbleGames(const std::vector<std::string>& games);
    static std::vector<std::string> GamesHavingSecondaryMoneyBubble();
    static void SetSecondaryMoneyBubbleGames(const std::vector<std::string>& games);
    static std::vector<std::string> GamesHavingKeyBubble();
    static void SetKeyUsingGames(const std::vector<std::string>& games);
    static std::vector<std::string> GamesHavingToolset();
    static void SetToolsetUsingGames(const std::vector<std::string>& games);
    static std::vector<std::string> GamesHavingTutorialHand();
    static void SetTutorialHandGames(const std::vector<std::string>& games);
    // Exact, case-sensitive membership of the game letter.
    static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowCollectableKeys(std::string_view gameType);
    static bool CanGameShowToolset(std::string_view gameType);
    static bool CanGameTutorialHand(std::string_view gameType);

    // The description of a game letter; empty for a letter without one.
    static std::string GetMiniGameDescription(std::string_view miniGameLabel);

    // None when nothing was stored for the type.
    static std::optional<MiniGameConfig> GetMiniGameConfig(MiniGameTypes miniGameType);
    static void SetMiniGameConfig(MiniGameTypes miniGameType, std::string key, std::string value);

    static bool IsDescriptionsActive();
    static void SetDescriptionStatus(bool active);
    static int RateUsShowInEachXCall();
    static void SetRateUsShowInEachXCall(int calls);
    static int ShowRateUsAfterLevel();
    static void SetShowRateUsAfterLevel(int level);
    // True chooses the skip popup after a failure, false the retry popup.
    static bool UseSkipFailScreen();
    static void SetUseSkipFailScreen(bool use);
    static bool UseDelayForFail();
    static void SetUseDelayForFail(bool use);
    // The game-wide sound switch; off in this build, so sound stays off for the whole run.
    static bool UseSound();
    static void SetUseSound(bool use);
    // Money ranges of the chest room's chests, both ends included.
    static int NormalChestMinScore();
    static int NormalChestMaxScore();
    static int MegaChestMinScore();
    static int MegaChestMaxScore();
    // Points in one progression cycle; 0 switches the progression micro-game off.
    static int ProgressionCycle();
    static void SetProgressionCycle(int points);
    static bool UseCalendarEnd();
    static void SetUseCalendarEnd(bool use);
    static bool UseTapMechanic();
    static void SetTapMechanic(bool use);
    static bool IsNoConnectionPopupActive();
    static void SetNoConnectionPopupActive(bool active);
    static bool IsLeaderboardActive();
    static void SetLeaderboardActive(bool active);

    // The unlock order of the customizable character's items (authored; empty in this build).
    static std::optional<HeadSlotTypes> GetCustomizableCharacterRewardedItemAtLevel(int index);
    static void SetCustomizableCharacterUnlockOrder(const std::vector<HeadSlotTypes>& order);

    // Parses a level-order string into the level order and its two slot lists. An empty string
    // changes nothing; a string with any item that does not parse is rejected whole, with an error
    // log, and the previous lists stay in force.
    static void LevelOrderParser(std::string_view levelOrderCSV);
    // Applies the built-in order ("Ca" to "Ce", no micro-games) when no level order is set.
    static void LevelOrderParse();
    // Removes every double quote at both ends, then splits at each `","`; empty items stay.
    static std::vector<std::string> CSVToStringArray(std::string_view commaSeparatedValues);
};

}  // namespace game
