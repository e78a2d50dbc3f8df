/*
 * Holds the game's tunable settings in one runtime-wide record behind static getters and setters.
 * Values start at the defaults below and stay there until a setter replaces them, so code that
 * reads a setting earlier gets the default. List getters return copies, so changing a returned
 * list has no effect on the settings. The per-game questions search the stored name lists, and the
 * remaining lookups answer with an empty result when nothing matches.
 */
#include "core/data/game_config.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"

namespace game {

namespace {

// The initial values are what callers see before any setter runs. The lists start empty, so at
// first no game shows bubbles, keys, a toolset or the tutorial hand.
struct GameConfigStatics {
    std::vector<LevelIDs> _levelOrder;
    std::vector<int> _frontMicroGameOrder;
    std::vector<int> _endMicroGameOrder;
    std::vector<std::string> _gamesHavingPrimaryMoneyBubble;
    std::vector<std::string> _gamesHavingSecondaryMoneyBubble;
    std::vector<std::string> _gamesHavingKeyBubble;
    std::vector<std::string> _gamesHavingToolset;
    std::vector<std::string> _gamesHavingTutorialHand;
    std::map<MiniGameTypes, GameConfig::MiniGameConfig> _miniGameConfigs;
    bool _isDescriptionsActive = false;
    int _rateUsShowInEachXCall = 9999;
    int _showRateUsAfterLevel = 9999;
    bool _useSkipFailScreen = false;
    bool _useDelayForFail = false;
    bool _useSound = false;
    // The four chest bounds have getters but no setters here, so these initial values are the ones
    // in force.
    int _normalChestMinScore = 50;
    int _normalChestMaxScore = 500;
    int _megaChestMinScore = 750;
    int _megaChestMaxScore = 1500;
    int _progressionCycle = 0;
    bool _useCalendarEnd = false;
    // This switch and the two after it start on, while the other switches start off; a
    // configuration that leaves them out keeps these features enabled.
    bool _useTapMechanic = true;
    bool _isNoConnectionPopupActive = true;
    bool _isLeaderboardActive = true;
    std::vector<HeadSlotTypes> _customizableCharacterUnlockOrder;
};
// Every accessor goes through this function, so all of them share the record of the current
// runtime and a fresh runtime starts from the defaults again.
GameConfigStatics& S() {
    return engine::StaticState<GameConfigStatics>();
}

// Exact, case-sensitive comparison by linear search. An empty list gives false, and duplicates do
// no harm.
bool Contains(const std::vector<std::string>& games, std::string_view game) {
    return std::find(games.begin(), games.end(), game) != games.end();
}

// Keyed by mini-game label. The transparent comparator lets a string_view be looked up without
// building a string first.
const std::map<std::string, std::string, std::less<>> kDescriptions{
    {"C", "Patient Dialog (Main Game)"}, {"H", "Collect And Exit"},          {"I", "Observe Patients"},
    {"K", "Take out the parchments"},    {"M", "Inspect The Crazy Patient"},
};

}  // namespace

std::vector<LevelIDs> GameConfig::LevelOrder() {
    return S()._levelOrder;
}
void GameConfig::SetLevelOrder(const std::vector<LevelIDs>& order) {
    // Replaces the whole order and does not append; an empty vector clears it. Duplicates and
    // order are kept as given. The other list setters work the same way.
    S()._levelOrder = order;
}
std::vector<int> GameConfig::FrontMicroGameOrder() {
    return S()._frontMicroGameOrder;
}
void GameConfig::SetFrontMicroGameOrder(const std::vector<int>& order) {
    S()._frontMicroGameOrder = order;
}
std::vector<int> GameConfig::EndMicroGameOrder() {
    return S()._endMicroGameOrder;
}
void GameConfig::SetEndMicroGameOrder(const std::vector<int>& order) {
    S()._endMicroGameOrder = order;
}

std::vector<std::string> GameConfig::GamesHavingPrimaryMoneyBubble() {
    return S()._gamesHavingPrimaryMoneyBubble;
}
void GameConfig::SetPrimaryMoneyBubbleGames(const std::vector<std::string>& games) {
    S()._gamesHavingPrimaryMoneyBubble = games;
}
std::vector<std::string> GameConfig::GamesHavingSecondaryMoneyBubble() {
    return S()._gamesHavingSecondaryMoneyBubble;
}
void GameConfig::SetSecondaryMoneyBubbleGames(const std::vector<std::string>& games) {
    S()._gamesHavingSecondaryMoneyBubble = games;
}
std::vector<std::string> GameConfig::GamesHavingKeyBubble() {
    return S()._gamesHavingKeyBubble;
}
void GameConfig::SetKeyUsingGames(const std::vector<std::string>& games) {
    S()._gamesHavingKeyBubble = games;
}
std::vector<std::string> GameConfig::GamesHavingToolset() {
    return S()._gamesHavingToolset;
}
void GameConfig::SetToolsetUsingGames(const std::vector<std::string>& games) {
    S()._gamesHavingToolset = games;
}
std::vector<std::string> GameConfig::GamesHavingTutorialHand() {
    return S()._gamesHavingTutorialHand;
}
void GameConfig::SetTutorialHandGames(const std::vector<std::string>& games) {
    S()._gamesHavingTutorialHand = games;
}

// Each of these five questions reads its own list, so a game can be in several of them at once. If
// the primary list holds only "H", then "H" gives true and "h" gives false.
bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
    return Contains(S()._gamesHavingPrimaryMoneyBubble, gameType);
}
bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
    return Contains(S()._gamesHavingSecondaryMoneyBubble, gameType);
}
bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
    return Contains(S()._gamesHavingKeyBubble, gameType);
}
bool GameConfig::CanGameShowToolset(std::string_view gameType) {
    return Contains(S()._gamesHavingToolset, gameType);
}
bool GameConfig::CanGameTutorialHand(std::string_view gameType) {
    return Contains(S()._gamesHavingTutorialHand, gameType);
}

std::string GameConfig::GetMiniGameDescription(std::string_view miniGameLabel) {
    // An unknown label gives an empty string, not an error: "I" returns "Observe Patients", while
    // "A" returns nothing to show. The description switch is not consulted here, so callers check
    // it themselves.
    auto it = kDescriptions.find(miniGameLabel);
    return it == kDescriptions.end() ? std::string() : it->second;
}

std::optional<GameConfig::MiniGameConfig> GameConfig::GetMiniGameConfig(MiniGameTypes miniGameType) {
    // Uses find and not operator[], so asking about an unconfigured mini-game does not create an
    // empty entry. The caller can thus tell "no configuration" from a configuration that lacks a
    // certain key.
    auto it = S()._miniGameConfigs.find(miniGameType);
    if (it == S()._miniGameConfigs.end()) return std::nullopt;
    // Returns a copy of the settings; later SetMiniGameConfig calls do not show up in it.
    return it->second;
}

void GameConfig::SetMiniGameConfig(MiniGameTypes miniGameType, std::string key, std::string value) {
    // Adds one key at a time: the first call for a mini-game creates its entry, later calls add to
    // it, and a repeated key takes the newest value. Other keys of the same mini-game stay
    // untouched.
    S()._miniGameConfigs[miniGameType][std::move(key)] = std::move(value);
}

bool GameConfig::IsDescriptionsActive() {
    return S()._isDescriptionsActive;
}
void GameConfig::SetDescriptionStatus(bool active) {
    S()._isDescriptionsActive = active;
}
int GameConfig::RateUsShowInEachXCall() {
    return S()._rateUsShowInEachXCall;
}
void GameConfig::SetRateUsShowInEachXCall(int calls) {
    // Stored as given, without a range check, like the other numeric settings; code that divides
    // by or counts with this value has to handle zero and negative numbers itself.
    S()._rateUsShowInEachXCall = calls;
}
int GameConfig::ShowRateUsAfterLevel() {
    return S()._showRateUsAfterLevel;
}
void GameConfig::SetShowRateUsAfterLevel(int level) {
    S()._showRateUsAfterLevel = level;
}
bool GameConfig::UseSkipFailScreen() {
    return S()._useSkipFailScreen;
}
void GameConfig::SetUseSkipFailScreen(bool use) {
    S()._useSkipFailScreen = use;
}
bool GameConfig::UseDelayForFail() {
    return S()._useDelayForFail;
}
void GameConfig::SetUseDelayForFail(bool use) {
    S()._useDelayForFail = use;
}
bool GameConfig::UseSound() {
    return S()._useSound;
}
void GameConfig::SetUseSound(bool use) {
    S()._useSound = use;
}
int GameConfig::NormalChestMinScore() {
    return S()._normalChestMinScore;
}
int GameConfig::NormalChestMaxScore() {
    return S()._normalChestMaxScore;
}
int GameConfig::MegaChestMinScore() {
    return S()._megaChestMinScore;
}
int GameConfig::MegaChestMaxScore() {
    return S()._megaChestMaxScore;
}
int GameConfig::ProgressionCycle() {
    return S()._progressionCycle;
}
void GameConfig::SetProgressionCycle(int points) {
    S()._progressionCycle = points;
}
bool GameConfig::UseCalendarEnd() {
    return S()._useCalendarEnd;
}
void GameConfig::SetUseCalendarEnd(bool use) {
    S()._useCalendarEnd = use;
}
bool GameConfig::UseTapMechanic() {
    return S()._useTapMechanic;
}
void GameConfig::SetTapMechanic(bool use) {
    S()._useTapMechanic = use;
}
bool GameConfig::IsNoConnectionPopupActive() {
    return S()._isNoConnectionPopupActive;
}
void GameConfig::SetNoConnectionPopupActive(bool active) {
    S()._isNoConnectionPopupActive = active;
}
bool GameConfig::IsLeaderboardActive() {
    return S()._isLeaderboardActive;
}
void GameConfig::SetLeaderboardActive(bool active) {
    S()._isLeaderboardActive = active;
}

std::optional<HeadSlotTypes> GameConfig::GetCustomizableCharacterRewardedItemAtLevel(int index) {
    const auto& order = S()._customizableCharacterUnlockOrder;
    // The index is checked as a signed number before the cast, because a negative one would turn
    // into a huge size_t. With three items, 0 to 2 return an item, while -1 and 3 return none. An
    // empty order returns none for every index.
    if (index < 0 || index >= static_cast<int>(order.size())) return std::nullopt;
    return order[static_cast<std::size_t>(index)];
}

void GameConfig::SetCustomizableCharacterUnlockOrder(const std::vector<HeadSlotTypes>& order) {
    // Positions in this list are the indices used by the lookup above, so reordering it changes
    // which item an already stored index refers to.
    S()._customizableCharacterUnlockOrder = order;
}

}  // namespace game
