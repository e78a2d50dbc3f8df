#pragma once
// Owns the player's record and is its static facade: keeps the money a level earns until the level
// completes (session money), applies money earned or spent outside a level's own scoring at once,
// publishes changes as static events, and keeps the statuses of rewarded objects and the customizable
// character's data. A component of the boot object, which calls Initialize; usable on any object.
#include <optional>
#include <string>
#include <vector>

#include "core/data/customizable_character_data.h"
#include "core/data/feedback_type.h"
#include "core/data/game_data_base.h"
#include "core/data/game_types.h"
#include "core/data/item_status.h"
#include "core/data/level_result.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// Where a level opens a micro-game from the slot lists: before its mini-game or after it.
enum class MicroGameSlot { Front = 1, End = 2 };

// A mini-game type with rewarded objects and how many it has.
struct RewardedObjectGame {
    MiniGameTypes Game = MiniGameTypes::Tinder;
    int ItemCount = 0;
};

class GameDataManager : public engine::Behaviour {
  public:
    using ScoreEvent = engine::Event<int, const FeedbackTypes&>;

    // ---- authored ----
    // The mini-games with rewarded objects; registered by Initialize before the statuses are read.
    std::vector<RewardedObjectGame> RewardedObjectGames;
    // The customizable character's unlock order; handed to GameConfig by Initialize unless empty.
    std::vector<HeadSlotTypes> CustomizableCharacterUnlockOrder;

    // Stores the instance, loads the record, migrates legacy keys, builds the rewarded-object status
    // table, subscribes to the game's events (see Connecting) and loads the character's data.
    void Initialize();
    static GameDataManager* Instance();

    // Primary money changed outside level scoring (amount negative for spending), with feedback kinds.
    static ScoreEvent& RealScoreUpdated();
    static ScoreEvent& RealSecondaryScoreUpdated();
    // Raised by Initialize, once the stored data is read: the modules above the player data (the
    // level flow, the game panel, the key system, the chest room, the money bubbles) subscribe to it
    // from their installers and connect the manager to their events, bound to its life. Each connects
    // it to events of its own, so the order of the connections does not matter; a listener that must
    // run before the player data names its place at its own subscription (listener_order.h).
    static engine::Event<GameDataManager&>& Connecting();
    static engine::Event<>& KeyCountUpdated();
    // A rewarded object's status was set to Selected.
    static engine::Event<>& SelectedObjectChanged();
    // A customizable-character object was claimed.
    static engine::Event<>& CharacterSlotsUpdated();

    // Facade over the instance's record. Without an initialised instance the getters report the
    // fault and read as a fresh install, and the operations report it and change nothing.
    static GameDataClass* GameData();
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int Score();
    static void SetScore(int score);
    static int SecondaryScore();
    static void SetSecondaryScore(int score);
    static int KeyCount();
    static void SetKeyCount(int count);
    static int RewardedSpinCount();
    static void SetRewardedSpinCount(int count);
    static bool IsVibrateEnabled();
    // Only when the game-wide switch GameConfig::UseSound and the player's setting are both on.
    static bool IsSoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool CollectedKeyThisRound();
    static HeadSlotTypes HeadSlotType();
    static int RewardLevel();
    static bool DoesPlayerHaveXPrimaryMoney(int amount);
    static bool DoesPlayerHaveXSecondaryMoney(int amount);

    // Money outside level scoring: stored at once, then the currency's event.
    static void OnBonusGameScored(int gainedScore);
    static void OnChestOpened(int gainedMoneyAmount, bool isRewarded, bool gainedPrimaryScore);
    static void MGSBridgeSessionScore(int gainedMoneyAmount, const FeedbackTypes& feedbackTypes,
                                      bool gainedPrimaryScore);
    static void MGSBridgePermanentScore(int gainedMoneyAmount, const FeedbackTypes& feedbackTypes,
                                        bool gainedPrimaryScore);
    static void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                             const FeedbackTypes& feedbackList);
    // Does not check the balance: the caller asks DoesPlayerHaveXPrimaryMoney first.
    static void OnSpendMoney(int price);

    static void OnChestMetaKeyBubblePopped();
    static void ResetChestroomKeys();
    // The keys held change by `count` in the chest room: a key used on a chest (-1), or the keys its
    // video gave; never below 0. The room spends a key only by opening a chest with it, so the store
    // holds the keys not yet used at every moment.
    static void AddChestroomKeys(int count);

    // Whether the micro-game of this slot has paid during the current level. Stored with its grant
    // and cleared when the level completes, so a level replayed after a kill does not offer a
    // once-per-level reward again, as the key bubble's key is not offered twice.
    static bool MicroGamePaidThisLevel(MicroGameSlot slot);
    static void SetMicroGamePaidThisLevel(MicroGameSlot slot);

    // The patient dialogue's stage results (order 1 to 3; any other order is ignored) and carried option.
    static constexpr int kStoredStageCount = 3;
    static bool IsStoredStage(int order) { return order >= 1 && order <= kStoredStageCount; }
    static void SetStageKeys(int order, int value);
    static void ResetStageKeys();
    static void SetButtonTransformKey(int left);
    static void ResetButtonTransformKey();
    // The end of a patient: written with the level's money and next index when the level completes,
    // dropped when it restarts, so that a kill before the level is stored leaves neither stored and
    // the replayed patient moves the rank once.
    static void StoreLeaderboardRankWithLevel(int rank);
    static void ResetStageKeysWithLevel();

    static void OnVibrationButtonClicked();
    static void OnSoundButtonClicked();

    // Rewarded objects: key "<type name>_RewardedItem_<id>".
    static std::string CastItemDataToString(MiniGameTypes miniGameType, int itemId);
    static ItemStatus GetRewardedItemData(MiniGameTypes miniGameType, int itemId);
    static void SetRewardedItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
    static int GetRewardedItemCount(MiniGameTypes miniGameType);
    static int GetSelectedRewardedItem(MiniGameTypes miniGameType);

    // The customizable character's unlock order (GameConfig): the next entry, from the stored reward
    // level index on and then from the start, that differs from what its slot holds; -1 when none.
    static int GetNextAvailableCustomizableCharacterRewardedItemIndex();
    static void CustomizableCharacterClaimNextObject();
    static void CustomizableCharacterDontClaimNextObject();

    // Level-session handlers, subscribed by Initialize.
    void OnLevelSessionStarted();
    // Commits the session money, then stores the next level index (also after a failure).
    void OnLevelSessionCompleted(const LevelResult& result);
    // Drops the session money.
    void OnLevelRestarted();
    void OnScored(int score, const FeedbackTypes& feedbackTypes);
    void OnSecondaryScored(int score, const FeedbackTypes& feedbackTypes);

    const std::vector<std::string>& RewardedObjectSprites() const { return _rewardedObjectSprites; }
    void SetRewardedObjectSprites(std::vector<std::string> sprites) {
        _rewardedObjectSprites = std::move(sprites);
    }

  private:
    void RegisterAuthoredRewards();
    void MigrateLegacyKeys();
    void BuildRewardedItemStatuses();
    static void AddPrimaryMoney(int amount, const FeedbackTypes& feedbackTypes);
    static void AddSecondaryMoney(int amount, const FeedbackTypes& feedbackTypes);
    static GameDataManager* Required(const char* operation);

    GameDataClass _gameData;
    int _sessionScore = 0;
    int _sessionSecondaryScore = 0;
    std::optional<int> _levelLeaderboardRank;
    bool _levelResetsStageKeys = false;
    CustomizableCharacterData _customizableCharacterData;
    std::vector<std::string> _rewardedObjectSprites;  // authored sprite addresses
};

}  // namespace game
