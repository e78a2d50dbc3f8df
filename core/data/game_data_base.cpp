/*
 * Loads the player's record from the key-value store into memory and writes changes back under
 * their own keys. Until LoadFromStorage has run, the getters return the field defaults. The
 * derived load runs the base load first, then adds the rank, the leaderboard names and the day
 * flags. Numbers are saved through Store and flags through WriteFlag, so memory and store change
 * in the same call. Day flags pass one range check, IsDay, on both reading and writing.
 */
#include "core/data/game_data_base.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// Flags are stored as integers and only 1 reads as true; a stored 0, 2 or -1 reads as false.
// `absent` is the answer when the key does not exist.
bool ReadFlag(const char* key, bool absent) {
    return PlayerPrefs::GetInt(key, absent ? 1 : 0) == 1;
}
void WriteFlag(const char* key, bool on) {
    PlayerPrefs::SetInt(key, on ? 1 : 0);
}

template <class T>
void Store(T& field, const char* key, int value) {
    field = value;
    PlayerPrefs::SetInt(key, value);
}

// Both ends can be drawn: Range leaves out its upper bound, which is why the caller passes 9998 +
// 1 = 9999.
constexpr int kLowestRandomRank = 7000;
constexpr int kHighestRandomRank = 9998;

}  // namespace

void GameDataBase::LoadFromStorage() {
    _currentLevel = PlayerPrefs::GetInt(LEVELKEY, 0);
    // Levels count from 0; a negative index can only come from a damaged or edited store.
    if (_currentLevel < 0) {
        engine::Debug::LogWarning("GameData: the stored level index " + std::to_string(_currentLevel) +
                                  " is below 0; playing from level index 0");
        // Only the value in memory is corrected; the key keeps the negative number until
        // SetCurrentLevel next writes it.
        _currentLevel = 0;
    }
    _score = PlayerPrefs::GetInt(SCOREKEY, 0);
    _secondaryScore = PlayerPrefs::GetInt(SECONDARYSCOREKEY, 0);
    _currentKeyCount = PlayerPrefs::GetInt(REWARDEDKEYKEY, 0);
    _vibration = ReadFlag(VIBRATIONKEY, true);
    _sound = ReadFlag(SOUNDKEY, true);
    _rewardedSpinCount = PlayerPrefs::GetInt(REWARDEDSPINKEY, 0);
    // -1 has to match the field defaults in the header, so that a fresh install and a record not
    // yet loaded both read as not rated.
    _firstStage = PlayerPrefs::GetInt(STAGEKEY1, -1);
    _secondStage = PlayerPrefs::GetInt(STAGEKEY2, -1);
    _thirdStage = PlayerPrefs::GetInt(STAGEKEY3, -1);
    _buttonTransform = PlayerPrefs::GetInt(BUTTONTRANSFORMKEY, -1);
}

void GameDataBase::SetCurrentLevel(int level) {
    Store(_currentLevel, LEVELKEY, level);
}
void GameDataBase::SetRewardedSpinCount(int count) {
    Store(_rewardedSpinCount, REWARDEDSPINKEY, count);
}
void GameDataBase::SetScore(int score) {
    Store(_score, SCOREKEY, score);
}
void GameDataBase::SetSecondaryScore(int score) {
    Store(_secondaryScore, SECONDARYSCOREKEY, score);
}
void GameDataBase::SetCurrentKeyCount(int count) {
    Store(_currentKeyCount, REWARDEDKEYKEY, count);
}
void GameDataBase::SetFirstStage(int value) {
    Store(_firstStage, STAGEKEY1, value);
}
void GameDataBase::SetSecondStage(int value) {
    Store(_secondStage, STAGEKEY2, value);
}
void GameDataBase::SetThirdStage(int value) {
    Store(_thirdStage, STAGEKEY3, value);
}
void GameDataBase::SetButtonTransform(int value) {
    Store(_buttonTransform, BUTTONTRANSFORMKEY, value);
}

void GameDataBase::SetVibration(bool on) {
    _vibration = on;
    WriteFlag(VIBRATIONKEY, on);
}

void GameDataBase::SetSound(bool on) {
    _sound = on;
    WriteFlag(SOUNDKEY, on);
}

void GameDataClass::LoadFromStorage() {
    GameDataBase::LoadFromStorage();
    // A fresh record; its values are read from their own keys when first asked for.
    _attributeLevels = game::AttributeLevels::PlayerRecord();
    // The random rank is not written back: it stands in until the leaderboard stores a real one.
    _currentRank = PlayerPrefs::HasKey(CURRENTRANK)
                       ? PlayerPrefs::GetInt(CURRENTRANK, 0)
                       : engine::Random::Range(kLowestRandomRank, kHighestRandomRank + 1);
    _numberOne = PlayerPrefs::GetString(LEADERBOARD_NUMBERONE, "");
    _numberTwo = PlayerPrefs::GetString(LEADERBOARD_NUMBERTWO, "");
    _numberThree = PlayerPrefs::GetString(LEADERBOARD_NUMBERTHREE, "");
    for (int day = 0; day < kDayCount; ++day)
        _days[static_cast<std::size_t>(day)] = ReadFlag(DayKey(day).c_str(), false);
}

// Index 0, 30 or 60 leaves remainder 0 and clears the flags; 31 leaves 1 and keeps them. Starting
// level 30 a second time clears them again.
void GameDataClass::LevelSessionStarted(int currentLevelIndex) {
    if (currentLevelIndex % kDayCount == 0) ResetDays();
}

void GameDataClass::SetCurrentNumberOneTherapist(std::string name) {
    // The store is given the name before the move, since a moved-from string no longer holds a
    // dependable value.
    PlayerPrefs::SetString(LEADERBOARD_NUMBERONE, name);
    _numberOne = std::move(name);
}

void GameDataClass::SetCurrentNumberTwoTherapist(std::string name) {
    PlayerPrefs::SetString(LEADERBOARD_NUMBERTWO, name);
    _numberTwo = std::move(name);
}

void GameDataClass::SetCurrentNumberThreeTherapist(std::string name) {
    PlayerPrefs::SetString(LEADERBOARD_NUMBERTHREE, name);
    _numberThree = std::move(name);
}

void GameDataClass::SetCurrentLeaderboardRank(int rank) {
    Store(_currentRank, CURRENTRANK, rank);
}

std::string GameDataClass::DayKey(int index) {
    return DAYSUCCESSFULLYCOMPLETEDKEY + std::to_string(index);
}

// Checks both ends, so the casts to std::size_t that follow it never see a negative index, which
// would turn into a huge one.
bool GameDataClass::IsDay(int index) {
    if (index >= 0 && index < kDayCount) return true;
    engine::Debug::LogError("There is no training day " + std::to_string(index) + "; days run from 0 to 29");
    return false;
}

bool GameDataClass::GetDay(int index) const {
    return IsDay(index) && _days[static_cast<std::size_t>(index)];
}

void GameDataClass::SetDay(int index, bool value) {
    if (!IsDay(index)) return;
    _days[static_cast<std::size_t>(index)] = value;
    WriteFlag(DayKey(index).c_str(), value);
}

void GameDataClass::ResetDays() {
    // Goes through SetDay, so each of the thirty keys is written as 0 along with the array.
    for (int day = 0; day < kDayCount; ++day) SetDay(day, false);
}

}  // namespace game
