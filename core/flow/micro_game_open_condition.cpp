/*
 * Decides whether a micro-game type may open, and whether it stays open during play. The callers'
 * checks in the base class forward to the overrides here, which combine the facts passed in
 * (restart, game letter, rewarded objects, price) with what GameDataManager and GameConfig report
 * at that moment. Nothing is remembered between calls, so the same question can get another answer
 * once the player's data changes. MicroGameConditionWrapper links a type to its rule through a
 * static table indexed by the type's number.
 */
#include "core/flow/micro_game_open_condition.h"

#include <algorithm>
#include <vector>

#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"

namespace game {

namespace {

// Compares whole strings, case included; an empty list contains nothing, so a feature with no
// letters configured is off for every game.
bool Contains(const std::vector<std::string>& letters, const std::string& letter) {
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

// Shared by both character offers. The index comes from the player's data and the item from the
// configuration; when nothing is configured at that index the optional is empty and neither offer
// opens.
bool NextCharacterItemExists() {
    const int index = GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex();
    return GameConfig::GetCustomizableCharacterRewardedItemAtLevel(index).has_value();
}

// One test serves both opening and staying open, so the two answers can't drift apart. Three
// rewarded items are enough: a count of 2 fails whatever the letter, a count of 3 passes if the
// letter is listed.
bool ToolsetAvailable(MiniGameTypes miniGameType, const std::string& gameType) {
    return GameDataManager::GetRewardedItemCount(miniGameType) >= 3 &&
           Contains(GameConfig::GamesHavingToolset(), gameType);
}

// Turns false as soon as a key is collected in the round, even though the letter is still listed.
// Used for opening and for staying open alike.
bool KeyBubbleAvailable(const std::string& gameType) {
    return Contains(GameConfig::GamesHavingKeyBubble(), gameType) &&
           !GameDataManager::CollectedKeyThisRound();
}

}  // namespace

bool RewardedObjectPopupRWOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted,
                                                                           const std::string&,
                                                                           bool miniGameHasRewardedObjects,
                                                                           int) const {
    return miniGameHasRewardedObjects && !restarted;
}

// The price is tested last, and only for a level that was not restarted and has something to give.
// The amount is only checked here; nothing is spent.
bool RewardedObjectPopupMoneyOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted,
                                                                              const std::string&,
                                                                              bool miniGameHasRewardedObjects,
                                                                              int rewardedObjectPrize) const {
    return !restarted && miniGameHasRewardedObjects &&
           GameDataManager::DoesPlayerHaveXPrimaryMoney(rewardedObjectPrize);
}

bool WheelOfFortuneOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool restarted,
                                                                    const std::string&, bool, int) const {
    return !restarted;
}

// The restart flag is ignored, so a restarted level gets the toolset as well.
bool ToolsetOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes miniGameType, bool,
                                                             const std::string& gameType, bool, int) const {
    return ToolsetAvailable(miniGameType, gameType);
}

bool ToolsetOpenCondition::CheckMicrogameShouldBeOpenDuringGameInternal(MiniGameTypes miniGameType,
                                                                        MicroGameTypes, bool,
                                                                        const std::string& gameType,
                                                                        bool) const {
    return ToolsetAvailable(miniGameType, gameType);
}

// Looks at the letter only. Unlike the key bubble, it can still open after a key was collected in
// the round, and it keeps the base answer of not staying open during play.
bool ChestroomOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool,
                                                               const std::string& gameType, bool, int) const {
    return Contains(GameConfig::GamesHavingKeyBubble(), gameType);
}

bool ChestroomKeySystemOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool,
                                                                        const std::string& gameType, bool,
                                                                        int) const {
    return KeyBubbleAvailable(gameType);
}

bool ChestroomKeySystemOpenCondition::CheckMicrogameShouldBeOpenDuringGameInternal(
    MiniGameTypes, MicroGameTypes, bool, const std::string& gameType, bool) const {
    return KeyBubbleAvailable(gameType);
}

// The cycle's value serves only as a switch here: zero turns the bar off for every level, any
// other value turns it on, restarted or not.
bool ProgressOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes, bool, const std::string&, bool,
                                                              int) const {
    return GameConfig::ProgressionCycle() != 0;
}

bool ProgressOpenCondition::CheckMicrogameShouldBeOpenDuringGameInternal(MiniGameTypes, MicroGameTypes, bool,
                                                                         const std::string&, bool) const {
    return GameConfig::ProgressionCycle() != 0;
}

bool CustomizableCharacterPopupRWOpenCondition::CheckMicrogameCanBeOpenedInternal(MiniGameTypes,
                                                                                  bool restarted,
                                                                                  const std::string&, bool,
                                                                                  int) const {
    return !restarted && NextCharacterItemExists();
}

// The money test comes before the item lookup, so the next item is only searched for when the
// price can be paid.
bool CustomizableCharacterPopupMoneyOpenCondition::CheckMicrogameCanBeOpenedInternal(
    MiniGameTypes, bool restarted, const std::string&, bool, int rewardedObjectPrize) const {
    return !restarted && GameDataManager::DoesPlayerHaveXPrimaryMoney(rewardedObjectPrize) &&
           NextCharacterItemExists();
}

// The position in the list is the type's number, so a new type needs its entry at the matching
// place: Spinner is third and is found at index 2. An entry too few would still compile and leave
// a null rule at the end, which callers treat as no rule; one too many does not compile.
const std::array<std::unique_ptr<MicroGameOpenCondition>, kMicroGameTypeCount>&
MicroGameConditionWrapper::OpenConditions() {
    // Stateless rules: one table serves every runtime.
    static const std::array<std::unique_ptr<MicroGameOpenCondition>, kMicroGameTypeCount> table{
        std::make_unique<RewardedObjectPopupRWOpenCondition>(),     // RewardedObjectPopupCharacterRW
        std::make_unique<RewardedObjectPopupRWOpenCondition>(),     // MysteryBox
        std::make_unique<WheelOfFortuneOpenCondition>(),            // Spinner
        std::make_unique<RewardedObjectPopupMoneyOpenCondition>(),  // RewardedObjectPopupItemWithMoney
        std::make_unique<RewardedObjectPopupMoneyOpenCondition>(),  // RewardedObjectPopupCharacterWithMoney
        std::make_unique<RewardedObjectPopupRWOpenCondition>(),     // RewardedObjectPopupItemRW
        std::make_unique<ToolsetOpenCondition>(),                   // Toolset
        std::make_unique<ChestroomOpenCondition>(),                 // Chestroom
        std::make_unique<ChestroomKeySystemOpenCondition>(),        // ChestroomKeySystem
        std::make_unique<ProgressOpenCondition>(),                  // ProgressionSystem
        std::make_unique<CustomizableCharacterPopupRWOpenCondition>(),  // CustomizableCharacterPopupRW
        std::make_unique<
            CustomizableCharacterPopupMoneyOpenCondition>(),  // CustomizableCharacterPopupWithMoney
    };
    return table;
}

// Looks the rule up once and keeps the pointer, so the type has to be set before the first call.
// The pointer is borrowed from the static table and must not be deleted.
const MicroGameOpenCondition* MicroGameConditionWrapper::CanBeOpenedCondition() const {
    if (!_canBeOpenedCondition) {
        // Inside this class the name means the field, not the enumeration. A negative number would
        // turn into a huge index, so the single upper bound below rejects it too and the result
        // stays null.
        const auto index = static_cast<std::size_t>(MicroGameTypes);
        if (index < OpenConditions().size()) _canBeOpenedCondition = OpenConditions()[index].get();
    }
    return _canBeOpenedCondition;
}

}  // namespace game
