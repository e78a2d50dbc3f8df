#pragma once
// The player's stored record. `GameDataBase` holds the values every game of this family keeps (level
// index, both currencies, keys, settings, the dialogue's stage results); `GameDataClass` adds the
// therapist leaderboard, the attributes and the thirty training-day flags. Every value lives in memory
// and in the key-value store: each setter writes its key at once, so a killed application loses nothing.
#include <array>
#include <string>

#include "core/data/attribute_levels.h"

namespace game {

class GameDataBase {
  public:
    static constexpr const char* LEVELKEY = "__FISHLEVELSAVEKEY__";
    static constexpr const char* SCOREKEY = "__SCORESAVEKEY__";
    static constexpr const char* SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
    static constexpr const char* REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
    static constexpr const char* VIBRATIONKEY = "__VIBRATIONKEY__";
    static constexpr const char* SOUNDKEY = "__SOUNDKEY";
    static constexpr const char* REWARDEDSPINKEY = "__REWARDEDSPINKEY";
    static constexpr const char* STAGEKEY1 = "__STAGEKEY1__";
    static constexpr const char* STAGEKEY2 = "__STAGEKEY2__";
    static constexpr const char* STAGEKEY3 = "__STAGEKEY3__";
    static constexpr const char* BUTTONTRANSFORMKEY = "__BUTTONTRANSFORMKEY__";

    virtual ~GameDataBase() = default;

    virtual void LoadFromStorage();
    // Level-session hooks; empty here.
    virtual void LevelSessionStarted(int /*currentLevelIndex*/) {}
    virtual void LevelSessionRestarted() {}
    virtual void LevelSessionFinished() {}

    virtual int CurrentLevel() const { return _currentLevel; }
    virtual void SetCurrentLevel(int level);
    virtual int RewardedSpinCount() const { return _rewardedSpinCount; }
    virtual void SetRewardedSpinCount(int count);
    virtual int Score() const { return _score; }
    virtual void SetScore(int score);
    virtual int SecondaryScore() const { return _secondaryScore; }
    virtual void SetSecondaryScore(int score);
    virtual bool Vibration() const { return _vibration; }
    virtual void SetVibration(bool on);
    virtual bool Sound() const { return _sound; }
    virtual void SetSound(bool on);
    virtual int CurrentKeyCount() const { return _currentKeyCount; }
    virtual void SetCurrentKeyCount(int count);
    // The patient dialogue's stage results, -1 when not rated.
    virtual int FirstStage() const { return _firstStage; }
    virtual void SetFirstStage(int value);
    virtual int SecondStage() const { return _secondStage; }
    virtual void SetSecondStage(int value);
    virtual int ThirdStage() const { return _thirdStage; }
    virtual void SetThirdStage(int value);
    // The dialogue option carried into the next stage, -1 when none.
    virtual int ButtonTransform() const { return _buttonTransform; }
    virtual void SetButtonTransform(int value);

  private:
    int _currentLevel = 0;
    int _rewardedSpinCount = 0;
    int _score = 0;
    int _secondaryScore = 0;
    bool _vibration = true;
    bool _sound = true;
    int _currentKeyCount = 0;
    int _firstStage = -1;
    int _secondStage = -1;
    int _thirdStage = -1;
    int _buttonTransform = -1;
};

class GameDataClass : public GameDataBase {
  public:
    static constexpr const char* CURRENTRANK = "__CURRENTRANK__";
    static constexpr const char* LEADERBOARD_NUMBERONE = "__LEADERBOARD_NUMBERONE__";
    static constexpr const char* LEADERBOARD_NUMBERTWO = "__LEADERBOARD_NUMBERTWO__";
    static constexpr const char* LEADERBOARD_NUMBERTHREE = "__LEADERBOARD_NUMBERTHREE__";
    // Followed by the day number 0 to 29.
    static constexpr const char* DAYSUCCESSFULLYCOMPLETEDKEY = "__DAYSUCCESSFULLYCOMPLETEDKEY__";
    static constexpr int kDayCount = 30;

    void LoadFromStorage() override;
    // A new thirty-level cycle (index 0, 30, 60, ...) clears every day flag.
    void LevelSessionStarted(int currentLevelIndex) override;

    const std::string& CurrentNumberOneTherapist() const { return _numberOne; }
    void SetCurrentNumberOneTherapist(std::string name);
    const std::string& CurrentNumberTwoTherapist() const { return _numberTwo; }
    void SetCurrentNumberTwoTherapist(std::string name);
    const std::string& CurrentNumberThreeTherapist() const { return _numberThree; }
    void SetCurrentNumberThreeTherapist(std::string name);
    // Until the leaderboard stores a rank, a fresh random rank from 7000 to 9998 at every load.
    int CurrentLeaderboardRank() const { return _currentRank; }
    void SetCurrentLeaderboardRank(int rank);

    // The player's attribute record, bound to its own keys (not stored by this class).
    game::AttributeLevels& AttributeLevels() { return _attributeLevels; }
    void SetAttributeLevels(game::AttributeLevels levels) { _attributeLevels = levels; }

    // Day flags 0 to 29; any other index is reported and reads as not passed.
    bool GetDay(int index) const;
    void SetDay(int index, bool value);
    void ResetDays();

  private:
    static std::string DayKey(int index);
    static bool IsDay(int index);

    std::string _numberOne;
    std::string _numberTwo;
    std::string _numberThree;
    int _currentRank = 0;
    game::AttributeLevels _attributeLevels;
    std::array<bool, kDayCount> _days{};
};

}  // namespace game
