/*
 * Keeps a runtime's player-data manager and offers static calls that read and change its record.
 * Initialize publishes the instance, loads the record, moves old keys and builds the item table;
 * before it, record reads fall back to defaults and record writes are logged and dropped. Money
 * takes two routes: level scoring gathers in session fields and reaches the stored totals when the
 * level completes, while chests, bubbles and purchases change the totals at once and raise an
 * event. Writes that a kill must not split share a PrefsTransaction.
 */
#include "core/data/game_data_manager.h"

#include <algorithm>
#include <map>

#include "core/contracts/player_data.h"
#include "core/data/game_config.h"
#include "core/data/games_that_have_rewarded_objects.h"
#include "core/data/money.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// 1 once the level's key bubble has been popped, back to 0 when the level completes. A restart
// leaves it alone, so a replay still knows the key was taken.
constexpr const char* COLLECTEDTHISLEVEL = "__KEYCOLLECTEDTHISLEVEL__";
// The slots (MicroGameSlot values, or-ed) whose micro-game has paid during the current level.
constexpr const char* MICROGAMEPAIDTHISLEVEL = "__MICROGAMEPAIDTHISLEVEL__";
constexpr const char* LEGACYBADGEKEY = "__BADGE";
constexpr const char* PROGRESSIONDATAKEY = "__PROGRESSION_DATA__";
constexpr const char* kItemNotSaved = "Item is not saved in the system!";
constexpr const char* kGameNotSaved = "Game rewardeds are not saved in the system!";

struct GameDataManagerStatics {
    engine::Ref<GameDataManager> instance;
    GameDataManager::ScoreEvent realScoreUpdated;
    GameDataManager::ScoreEvent realSecondaryScoreUpdated;
    engine::Event<GameDataManager&> connecting;
    engine::Event<> keyCountUpdated;
    engine::Event<> selectedObjectChanged;
    engine::Event<> characterSlotsUpdated;
    std::map<MiniGameTypes, std::vector<ItemStatus>> rewardedItemStatuses;
};
GameDataManagerStatics& S() {
    return engine::StaticState<GameDataManagerStatics>();
}

// A fresh install's record, read when there is no instance to read from.
const GameDataClass& FreshRecord() {
    // Never loaded from storage, so it keeps the field defaults, such as level 0, score 0 and
    // stage results of -1.
    static const GameDataClass record;
    return record;
}

const GameDataClass& ReadRecord(const char* what) {
    if (GameDataClass* data = GameDataManager::GameData()) return *data;
    engine::Debug::LogError(std::string("GameDataManager is not initialized; ") + what +
                            " reads as a fresh install");
    return FreshRecord();
}

// Moves a stored value of any type to a new key. A damaged value stays where it is, so that a
// migration never drops what it could not read.
void MoveKey(const std::string& from, const std::string& to) {
    engine::PrefsStore& store = engine::PrefsStore::Current();
    const engine::PrefValue* value = store.Find(from);
    if (!value) return;
    if (std::holds_alternative<engine::DamagedPref>(*value)) {
        engine::Debug::LogError("GameDataManager: the stored value of \"" + from +
                                "\" is damaged; it is not moved to \"" + to + "\"");
        return;
    }
    // The copy is made before the old key goes, so the value is under at least one name at every
    // step. A value already under the new key is replaced, and the two names must differ or the
    // erase would remove what was just set.
    store.Set(to, *value);
    store.Erase(from);
}

}  // namespace

// The order matters. Rewards are registered first because the migration and the table both walk
// the registered games. The migration comes before the table, since the table fills in a default
// for each absent key and would miss statuses still under old names. Handlers of Connecting find
// the record and the item table ready, but the character data is loaded only after them.
void GameDataManager::Initialize() {
    S().instance = this;
    RegisterAuthoredRewards();
    _gameData.LoadFromStorage();
    MigrateLegacyKeys();
    BuildRewardedItemStatuses();
    Connecting().Raise(*this);
    _customizableCharacterData.LoadFromStorage();
}

GameDataManager* GameDataManager::Instance() {
    return S().instance.get();
}

GameDataManager::ScoreEvent& GameDataManager::RealScoreUpdated() {
    return S().realScoreUpdated;
}
GameDataManager::ScoreEvent& GameDataManager::RealSecondaryScoreUpdated() {
    return S().realSecondaryScoreUpdated;
}
engine::Event<GameDataManager&>& GameDataManager::Connecting() {
    return S().connecting;
}
engine::Event<>& GameDataManager::KeyCountUpdated() {
    return S().keyCountUpdated;
}
engine::Event<>& GameDataManager::SelectedObjectChanged() {
    return S().selectedObjectChanged;
}
engine::Event<>& GameDataManager::CharacterSlotsUpdated() {
    return S().characterSlotsUpdated;
}

// Turns a change asked for without a manager into an error log and a null result, which callers
// test before touching the record.
GameDataManager* GameDataManager::Required(const char* operation) {
    GameDataManager* manager = Instance();
    if (!manager)
        engine::Debug::LogError(std::string("GameDataManager is not initialized; ") + operation +
                                " is ignored");
    return manager;
}

// A game already listed is not added twice, which would make the loops over the list handle it
// again; its item count is overwritten with the authored one.
void GameDataManager::RegisterAuthoredRewards() {
    auto& types = GamesThatHaveRewardedObjects::RewardedLevelTypes();
    auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    for (const RewardedObjectGame& game : RewardedObjectGames) {
        if (std::find(types.begin(), types.end(), game.Game) == types.end()) types.push_back(game.Game);
        counts[game.Game] = game.ItemCount;
    }
    if (!CustomizableCharacterUnlockOrder.empty())
        GameConfig::SetCustomizableCharacterUnlockOrder(CustomizableCharacterUnlockOrder);
}

// Item 2 of a game moves from the key made of its name and "2" to the name followed by
// "_RewardedItem_2". Moved keys are gone afterwards, so later starts find nothing to do for them.
void GameDataManager::MigrateLegacyKeys() {
    auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    for (MiniGameTypes type : GamesThatHaveRewardedObjects::RewardedLevelTypes()) {
        const int count = counts.contains(type) ? counts[type] : 0;
        for (int item = 0; item < count; ++item)
            MoveKey(MiniGameTypeName(type) + std::to_string(item), CastItemDataToString(type, item));
    }
    MoveKey(LEGACYBADGEKEY, PROGRESSIONDATAKEY);
}

void GameDataManager::BuildRewardedItemStatuses() {
    auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    for (MiniGameTypes type : GamesThatHaveRewardedObjects::RewardedLevelTypes()) {
        const int count = counts.contains(type) ? counts[type] : 0;
        std::vector<ItemStatus> statuses;
        for (int item = 0; item < count; ++item) {
            const std::string key = CastItemDataToString(type, item);
            auto status =
                static_cast<ItemStatus>(PlayerPrefs::GetInt(key, static_cast<int>(ItemStatus::None)));
            // None marks an item without a stored status. With three items and nothing stored the
            // result is Selected, Lock, Lock, so a new player starts with the first item in use.
            if (status == ItemStatus::None) status = item == 0 ? ItemStatus::Selected : ItemStatus::Lock;
            PlayerPrefs::SetInt(key, static_cast<int>(status));
            statuses.push_back(status);
        }
        S().rewardedItemStatuses[type] = std::move(statuses);
    }
}

// ---- facade ----

GameDataClass* GameDataManager::GameData() {
    GameDataManager* manager = Instance();
    return manager ? &manager->_gameData : nullptr;
}

int GameDataManager::CurrentLevel() {
    return ReadRecord("CurrentLevel").CurrentLevel();
}
int GameDataManager::Score() {
    return ReadRecord("Score").Score();
}
int GameDataManager::SecondaryScore() {
    return ReadRecord("SecondaryScore").SecondaryScore();
}
int GameDataManager::KeyCount() {
    return ReadRecord("KeyCount").CurrentKeyCount();
}
int GameDataManager::RewardedSpinCount() {
    return ReadRecord("RewardedSpinCount").RewardedSpinCount();
}
bool GameDataManager::IsVibrateEnabled() {
    return ReadRecord("IsVibrateEnabled").Vibration();
}

// The setters in this group replace the stored value and raise no event; a change that listeners
// should hear about goes through AddPrimaryMoney, AddSecondaryMoney or the key methods.
void GameDataManager::SetCurrentLevel(int level) {
    if (auto* m = Required("SetCurrentLevel")) m->_gameData.SetCurrentLevel(level);
}
void GameDataManager::SetScore(int score) {
    if (auto* m = Required("SetScore")) m->_gameData.SetScore(score);
}
void GameDataManager::SetSecondaryScore(int score) {
    if (auto* m = Required("SetSecondaryScore")) m->_gameData.SetSecondaryScore(score);
}
void GameDataManager::SetKeyCount(int count) {
    if (auto* m = Required("SetKeyCount")) m->_gameData.SetCurrentKeyCount(count);
}
void GameDataManager::SetRewardedSpinCount(int count) {
    if (auto* m = Required("SetRewardedSpinCount")) m->_gameData.SetRewardedSpinCount(count);
}

bool GameDataManager::IsSoundEnabled() {
    // All three must hold: a manager, the game-wide switch and the player's own setting. With the
    // switch off this is false even when the player has sound turned on.
    const GameDataClass* data = GameData();
    return data && GameConfig::UseSound() && data->Sound();
}

void GameDataManager::SetSoundEnabled(bool enabled) {
    if (auto* m = Required("IsSoundEnabled")) m->_gameData.SetSound(enabled);
}

bool GameDataManager::CollectedKeyThisRound() {
    return PlayerPrefs::GetInt(COLLECTEDTHISLEVEL, 0) == 1;
}

HeadSlotTypes GameDataManager::HeadSlotType() {
    GameDataManager* manager = Instance();
    return manager ? manager->_customizableCharacterData.HeadSlotType() : HeadSlotTypes::DefaultItem;
}

int GameDataManager::RewardLevel() {
    GameDataManager* manager = Instance();
    return manager ? manager->_customizableCharacterData.RewardLevelIndex() : 0;
}

bool GameDataManager::DoesPlayerHaveXPrimaryMoney(int amount) {
    // Owning exactly the amount is enough: 100 of 100 gives true. Without a manager the score
    // reads as 0, so only amounts of 0 or less pass.
    return Score() >= amount;
}
bool GameDataManager::DoesPlayerHaveXSecondaryMoney(int amount) {
    return SecondaryScore() >= amount;
}

// ---- money outside level scoring ----

void GameDataManager::AddPrimaryMoney(int amount, const FeedbackTypes& feedbackTypes) {
    GameDataManager* manager = Required("a primary money change");
    if (!manager) return;
    // Stored before the event is raised, so a listener that reads Score sees the new total; the
    // event itself carries the change, not the total.
    manager->_gameData.SetScore(AddMoney(manager->_gameData.Score(), amount));
    S().realScoreUpdated.Raise(amount, feedbackTypes);
}

void GameDataManager::AddSecondaryMoney(int amount, const FeedbackTypes& feedbackTypes) {
    GameDataManager* manager = Required("a secondary money change");
    if (!manager) return;
    manager->_gameData.SetSecondaryScore(AddMoney(manager->_gameData.SecondaryScore(), amount));
    S().realSecondaryScoreUpdated.Raise(amount, feedbackTypes);
}

void GameDataManager::OnBonusGameScored(int gainedScore) {
    AddPrimaryMoney(gainedScore, {});
}

void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool /*isRewarded*/, bool gainedPrimaryScore) {
    if (gainedPrimaryScore) {
        AddPrimaryMoney(gainedMoneyAmount, {});
    } else {
        AddSecondaryMoney(gainedMoneyAmount, {});
    }
}

// Pays into the stored total at once, not into _sessionScore, so a level restart does not take
// this money back.
void GameDataManager::MGSBridgeSessionScore(int gainedMoneyAmount, const FeedbackTypes& feedbackTypes,
                                            bool gainedPrimaryScore) {
    if (gainedPrimaryScore) {
        AddPrimaryMoney(gainedMoneyAmount, feedbackTypes);
    } else {
        AddSecondaryMoney(gainedMoneyAmount, feedbackTypes);
    }
}

void GameDataManager::MGSBridgePermanentScore(int gainedMoneyAmount, const FeedbackTypes& feedbackTypes,
                                              bool gainedPrimaryScore) {
    MGSBridgeSessionScore(gainedMoneyAmount, feedbackTypes, gainedPrimaryScore);
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                                   const FeedbackTypes& feedbackList) {
    // The flag points the other way from the one in OnChestOpened: true means secondary money
    // here, primary there.
    if (gainedSecondaryScore) {
        AddSecondaryMoney(gainedMoneyAmount, feedbackList);
    } else {
        AddPrimaryMoney(gainedMoneyAmount, feedbackList);
    }
}

void GameDataManager::OnSpendMoney(int price) {
    // Spending adds the negated price, so listeners receive a negative amount: a price of 50
    // arrives as -50. The balance is not tested here; callers can ask DoesPlayerHaveXPrimaryMoney
    // first.
    AddPrimaryMoney(NegatedMoney(price), {});
}

// ---- keys ----

void GameDataManager::OnChestMetaKeyBubblePopped() {
    GameDataManager* manager = Required("OnChestMetaKeyBubblePopped");
    if (!manager) return;
    {
        // The key and the level's flag together: a key stored without the flag would be given again
        // when a kill makes the level replay with its bubble.
        engine::PrefsTransaction grant;
        manager->_gameData.SetCurrentKeyCount(manager->_gameData.CurrentKeyCount() + 1);
        PlayerPrefs::SetInt(COLLECTEDTHISLEVEL, 1);
    }
    S().keyCountUpdated.Raise();
}

void GameDataManager::ResetChestroomKeys() {
    GameDataManager* manager = Required("ResetChestroomKeys");
    if (!manager) return;
    manager->_gameData.SetCurrentKeyCount(0);
    S().keyCountUpdated.Raise();
}

void GameDataManager::AddChestroomKeys(int count) {
    GameDataManager* manager = Required("AddChestroomKeys");
    if (!manager) return;
    // `count` may be negative to take keys away; the result stops at 0, so 2 keys and a count of
    // -3 leave 0.
    manager->_gameData.SetCurrentKeyCount(std::max(0, manager->_gameData.CurrentKeyCount() + count));
    S().keyCountUpdated.Raise();
}

bool GameDataManager::MicroGamePaidThisLevel(MicroGameSlot slot) {
    // Tests the slot's own bit: with 3 stored, the slots of value 1 and 2 have both paid.
    return (PlayerPrefs::GetInt(MICROGAMEPAIDTHISLEVEL, 0) & static_cast<int>(slot)) != 0;
}

void GameDataManager::SetMicroGamePaidThisLevel(MicroGameSlot slot) {
    PlayerPrefs::SetInt(MICROGAMEPAIDTHISLEVEL,
                        PlayerPrefs::GetInt(MICROGAMEPAIDTHISLEVEL, 0) | static_cast<int>(slot));
}

// ---- patient dialogue ----

void GameDataManager::SetStageKeys(int order, int value) {
    GameDataManager* manager = Required("SetStageKeys");
    if (!manager) return;
    // Stages count from 1; an order other than 1 to 3 is ignored without a log.
    switch (order) {
        case 1:
            manager->_gameData.SetFirstStage(value);
            break;
        case 2:
            manager->_gameData.SetSecondStage(value);
            break;
        case 3:
            manager->_gameData.SetThirdStage(value);
            break;
        default:
            break;
    }
}

void GameDataManager::ResetStageKeys() {
    for (int order = 1; order <= kStoredStageCount; ++order) SetStageKeys(order, -1);
}

void GameDataManager::SetButtonTransformKey(int left) {
    if (auto* m = Required("SetButtonTransformKey")) m->_gameData.SetButtonTransform(left);
}

void GameDataManager::ResetButtonTransformKey() {
    SetButtonTransformKey(-1);
}

// The rank waits in memory until OnLevelSessionCompleted stores it. A second call replaces the
// first, and a restart drops it, so an unfinished level does not move the player's rank.
void GameDataManager::StoreLeaderboardRankWithLevel(int rank) {
    if (auto* m = Required("StoreLeaderboardRankWithLevel")) m->_levelLeaderboardRank = rank;
}

void GameDataManager::ResetStageKeysWithLevel() {
    if (auto* m = Required("ResetStageKeysWithLevel")) m->_levelResetsStageKeys = true;
}

// ---- settings buttons ----

void GameDataManager::OnVibrationButtonClicked() {
    if (auto* m = Required("OnVibrationButtonClicked")) m->_gameData.SetVibration(!m->_gameData.Vibration());
}

void GameDataManager::OnSoundButtonClicked() {
    GameDataManager* manager = Required("OnSoundButtonClicked");
    if (!manager) return;
    const bool soundOn = !manager->_gameData.Sound();
    manager->_gameData.SetSound(soundOn);
    AnalyticsParameters parameters;
    if (auto session = contracts::CurrentLevelSession()) {
        parameters.Set("LevelIndex", session->CurrentLevelIndex);
        parameters.Set("Level_Tag", LevelIDName(session->CurrentLevelID));
    }
    TL_AnalyticsUtility::SendEventWithParameters(soundOn ? "UI_Button_SoundON" : "UI_Button_SoundOFF",
                                                 std::move(parameters), true);
    SetSoundEnabled(soundOn);
    // Comes last, so subscribers can already read the new setting. The value is the player's
    // choice alone; IsSoundEnabled also takes the game-wide switch into account.
    contracts::SoundSwitched().Raise(soundOn);
}

// ---- rewarded objects ----

std::string GameDataManager::CastItemDataToString(MiniGameTypes miniGameType, int itemId) {
    // The result is a key in players' stores, so a changed format would leave their saved items
    // behind unless MigrateLegacyKeys moved them too.
    return MiniGameTypeName(miniGameType) + "_RewardedItem_" + std::to_string(itemId);
}

ItemStatus GameDataManager::GetRewardedItemData(MiniGameTypes miniGameType, int itemId) {
    auto& table = S().rewardedItemStatuses;
    auto it = table.find(miniGameType);
    if (it == table.end()) return ItemStatus::None;
    if (itemId < 0 || itemId >= static_cast<int>(it->second.size())) {
        engine::Debug::LogError(kItemNotSaved);
        return ItemStatus::None;
    }
    return it->second[static_cast<std::size_t>(itemId)];
}

void GameDataManager::SetRewardedItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status) {
    PlayerPrefs::SetInt(CastItemDataToString(miniGameType, itemId), static_cast<int>(status));
    PlayerPrefs::Save();
    auto& table = S().rewardedItemStatuses;
    auto it = table.find(miniGameType);
    if (it == table.end()) {
        engine::Debug::LogError(kGameNotSaved);
        return;
    }
    if (itemId < 0 || itemId >= static_cast<int>(it->second.size())) {
        engine::Debug::LogError(kItemNotSaved);
        return;
    }
    it->second[static_cast<std::size_t>(itemId)] = status;
    // Only the choice of an item is announced. The item selected before keeps its status until the
    // caller sets it to something else.
    if (status == ItemStatus::Selected) S().selectedObjectChanged.Raise();
}

int GameDataManager::GetRewardedItemCount(MiniGameTypes miniGameType) {
    auto& counts = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    auto it = counts.find(miniGameType);
    return it == counts.end() ? 0 : it->second;
}

int GameDataManager::GetSelectedRewardedItem(MiniGameTypes miniGameType) {
    auto& table = S().rewardedItemStatuses;
    auto it = table.find(miniGameType);
    if (it == table.end()) {
        engine::Debug::LogError(kGameNotSaved);
        return 0;
    }
    // The smaller of the registered count and the table's size bounds the loop: a count of 5 with
    // 3 statuses checks 3. The max keeps a negative count from turning into a huge unsigned
    // number.
    const auto count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, GetRewardedItemCount(miniGameType))), it->second.size());
    // If two items are marked Selected, the lower index wins; with none, item 0 is the answer.
    for (std::size_t item = 0; item < count; ++item)
        if (it->second[item] == ItemStatus::Selected) return static_cast<int>(item);
    return 0;
}

// ---- customizable character ----

int GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex() {
    GameDataManager* manager = Instance();
    if (!manager) return -1;
    const CustomizableCharacterData& character = manager->_customizableCharacterData;
    // The stored index can be -1 after a claim found nothing further, so the search starts at 0 at
    // the earliest.
    const int start = std::max(0, character.RewardLevelIndex());
    auto differs = [&](int index) {
        auto item = GameConfig::GetCustomizableCharacterRewardedItemAtLevel(index);
        return item && character.IsSlotNotEqual(*item);
    };
    // Searches from the current offer to the end of the order, then wraps to the part before it:
    // with four items and a start of 2 the sequence is 2, 3, 0, 1. The first index without an item
    // ends this loop. A result of -1 means no item differs from its slot.
    for (int index = start; GameConfig::GetCustomizableCharacterRewardedItemAtLevel(index); ++index)
        if (differs(index)) return index;
    for (int index = 0; index < start; ++index)
        if (differs(index)) return index;
    return -1;
}

void GameDataManager::CustomizableCharacterClaimNextObject() {
    GameDataManager* manager = Required("CustomizableCharacterClaimNextObject");
    if (!manager) return;
    // The item in its slot and the next offer's index are stored together.
    engine::PrefsTransaction commit;
    const int index = GetNextAvailableCustomizableCharacterRewardedItemIndex();
    // The next offer is searched for inside the callback because the search compares items with
    // the slots: run before the slot changed, it would find the item being claimed again.
    manager->_customizableCharacterData.SetSlot(
        GameConfig::GetCustomizableCharacterRewardedItemAtLevel(index), [manager] {
            manager->_customizableCharacterData.SetRewardLevelIndex(
                GetNextAvailableCustomizableCharacterRewardedItemIndex());
            S().characterSlotsUpdated.Raise();
        });
}

void GameDataManager::CustomizableCharacterDontClaimNextObject() {
    GameDataManager* manager = Required("CustomizableCharacterDontClaimNextObject");
    if (!manager) return;
    // The + 1 steps past the declined item: with item 2 on offer the next search starts at 3 and
    // reaches 2 again only after the others. When nothing is on offer, -1 + 1 gives 0.
    manager->_customizableCharacterData.SetRewardLevelIndex(
        GetNextAvailableCustomizableCharacterRewardedItemIndex() + 1);
}

// ---- level session ----

void GameDataManager::OnLevelSessionStarted() {
    auto session = contracts::CurrentLevelSession();
    if (!session) {
        engine::Debug::LogError("GameDataManager: a level session started without a session record");
        return;
    }
    _gameData.LevelSessionStarted(session->CurrentLevelIndex);
}

void GameDataManager::OnLevelSessionCompleted(const LevelResult& result) {
    // Money, level index and the patient's end are stored together or not at all: a kill between
    // them would pay the level's money or move the rank again when the level is replayed.
    engine::PrefsTransaction commit;
    // With 100 stored and 30 earned the total becomes 130. No score event is raised on this route.
    _gameData.SetScore(AddMoney(_gameData.Score(), _sessionScore));
    _gameData.SetSecondaryScore(AddMoney(_gameData.SecondaryScore(), _sessionSecondaryScore));
    _sessionScore = 0;
    _sessionSecondaryScore = 0;
    if (_levelLeaderboardRank) _gameData.SetCurrentLeaderboardRank(*_levelLeaderboardRank);
    if (_levelResetsStageKeys) ResetStageKeys();
    _levelLeaderboardRank.reset();
    _levelResetsStageKeys = false;
    if (auto session = contracts::CurrentLevelSession()) {
        // Counts from the session's index, not the stored one: session level 12 stores 13, or 12
        // again when the result asks to keep it.
        _gameData.SetCurrentLevel(session->CurrentLevelIndex + (result.KeepLevelIndex ? 0 : 1));
    } else {
        engine::Debug::LogError(
            "GameDataManager: a level session completed without a session record; the level "
            "index stays " +
            std::to_string(_gameData.CurrentLevel()));
    }
    _gameData.LevelSessionFinished();
    // Both flags belong to one level and are cleared with its completion; left set, they would
    // make the next level's key and micro-games look already taken and paid.
    PlayerPrefs::SetInt(COLLECTEDTHISLEVEL, 0);
    PlayerPrefs::SetInt(MICROGAMEPAIDTHISLEVEL, 0);
}

// Throws away what the unfinished attempt earned by scoring. The key and micro-game flags stay as
// they are, so what was already given still counts as given in the replay.
void GameDataManager::OnLevelRestarted() {
    _sessionScore = 0;
    _sessionSecondaryScore = 0;
    _levelLeaderboardRank.reset();
    _levelResetsStageKeys = false;
    _gameData.LevelSessionRestarted();
}

// Only the running total in memory grows; OnLevelSessionCompleted stores it and OnLevelRestarted
// drops it.
void GameDataManager::OnScored(int score, const FeedbackTypes& /*feedbackTypes*/) {
    _sessionScore = AddMoney(_sessionScore, score);
}

void GameDataManager::OnSecondaryScored(int score, const FeedbackTypes& /*feedbackTypes*/) {
    _sessionSecondaryScore = AddMoney(_sessionSecondaryScore, score);
}

}  // namespace game
