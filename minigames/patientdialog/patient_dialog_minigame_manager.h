#pragma once
// The patient dialogue as a mini-game: it instantiates the patient of the level, starts it with the
// stored stage results, forwards the stage reports to the base, and at the patient's end runs the
// leaderboard step, the money change and the finish.
#include <vector>

#include "core/flow/dialog_mini_game_manager.h"
#include "engine/reflect/asset_address.h"
#include "minigames/patientdialog/patient_level_manager.h"

namespace game {

class PatientDialogMinigameManager : public DialogMiniGameManager {
  public:
    // Authored: the patient templates, by address; level index i plays LevelPrefabs[i mod n].
    std::vector<engine::AssetReference> LevelPrefabs;

    static constexpr float kLeaderboardDelay = 1;
    static constexpr float kFinishDelay = 0.3f;
    static constexpr int kWrongPenalty = 50;
    static constexpr int kPenaltyThreshold = 150;
    static constexpr int kTopRank = 1;

    PatientLevelManager* CurrentLevel() const { return _currentLevel.get(); }

    engine::Camera* MiniGameCamera() const override;
    engine::Canvas* MiniGameCanvas() const override;
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    void Enable() override;
    void Disable() override;
    bool IsFinished() const override { return _isFinished; }
    int CurrentStageOrder() const override;

    void Finish(bool isSuccess, int totalPoints);
    void Finish_AfterLeaderboard(bool nextButtonClicked);
    void StageEvent(bool isSuccess, int stageIndex, const AnalyticsParameters& parameters);
    // The stored stage results that are set (0 or more), first to third.
    static std::vector<int> GetStageKeys();
    // The money change of a classification: + the change value when right; when wrong, -50 only
    // when the stored primary money is above 150.
    static int ScoreFor(bool isRight, int changeValue, int storedMoney);
    // The rank after a classification: up (lower) by the change value when right, down when wrong,
    // and never above the top, 1.
    static int RankFor(bool isRight, int changeValue, int storedRank);

    int NewRank() const { return _newRank; }
    int Score() const { return _score; }

  protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    engine::Ref<PatientLevelManager> _currentLevel;
    bool _isFinished = false;
    Parameters _eventDictionary;
    int _newRank = 0;
    int _score = 0;
};

void RegisterPatientDialogTypes();

}  // namespace game
