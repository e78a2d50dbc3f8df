/*
 * Takes one patient from loading to payout. Activation instantiates a patient template, prepares
 * its leaderboard and listens to its events; just after activation the patient starts with the
 * stored stage results. Its end leads to Finish, which settles rank and score, and then to
 * Finish_AfterLeaderboard, either directly or when the board raises OnNextClicked. The two share
 * _newRank, _score and _eventDictionary, so Finish has to come first.
 */
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"

#include <algorithm>
#include <limits>

#include "core/contracts/screens.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "minigames/framework/level_variant.h"

namespace game {

engine::Camera* PatientDialogMinigameManager::MiniGameCamera() const {
    return _currentLevel ? _currentLevel->Camera.get() : nullptr;
}

engine::Canvas* PatientDialogMinigameManager::MiniGameCanvas() const {
    return _currentLevel ? _currentLevel->Canvas.get() : nullptr;
}

void PatientDialogMinigameManager::Enable() {
    gameObject()->SetActive(true);
}

void PatientDialogMinigameManager::Disable() {
    gameObject()->SetActive(false);
}

int PatientDialogMinigameManager::CurrentStageOrder() const {
    return _currentLevel ? _currentLevel->GetCurrentStageIndex() : 0;
}

std::vector<int> PatientDialogMinigameManager::GetStageKeys() {
    std::vector<int> keys;
    const GameDataClass* data = GameDataManager::GameData();
    if (!data) return keys;
    // A stored 0 is a real result and is kept; negative values count as unset. The patient takes
    // the length of the list as the number of stages already done: 4, 2, -1 becomes {4, 2} and
    // play resumes at stage 3.
    for (int value : {data->FirstStage(), data->SecondStage(), data->ThirdStage()})
        if (value >= 0) keys.push_back(value);
    return keys;
}

int PatientDialogMinigameManager::ScoreFor(bool isRight, int changeValue, int storedMoney) {
    if (isRight) return changeValue;
    // The comparison is strict: 150 stored loses nothing, while 151 loses 50 and leaves 101.
    return storedMoney > kPenaltyThreshold ? -kWrongPenalty : 0;
}

int PatientDialogMinigameManager::RankFor(bool isRight, int changeValue, int storedRank) {
    // The sum is made in long long, so a rank near the int limit cannot overflow before the clamp.
    // Rank 3 with a change of 5 moves to -2 when right, which is clamped to 1, and to 8 when
    // wrong.
    const long long moved = static_cast<long long>(storedRank) + (isRight ? -changeValue : changeValue);
    return static_cast<int>(std::clamp<long long>(moved, kTopRank, std::numeric_limits<int>::max()));
}

void PatientDialogMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    const int variant = ChooseLevelVariant(minigameLevelIndex, static_cast<int>(LevelPrefabs.size()));
    // This exit leaves _currentLevel unset, as do the two failures below, which is why later uses
    // test it first.
    if (variant < 0) {
        engine::Debug::LogError("PatientDialogMinigameManager '" + name() +
                                "': no patient templates authored");
        return;
    }
    const engine::AssetReference& address = LevelPrefabs[static_cast<std::size_t>(variant)];
    auto patient =
        engine::Addressables::LoadAssetAsync<engine::Template>(address.address).WaitForCompletion();
    if (!patient) return;  // the catalogue has logged why
    _currentLevel = patient->Instantiate<PatientLevelManager>(transform(), false);
    if (!_currentLevel) {
        engine::Debug::LogError("PatientDialogMinigameManager: the template '" + address.address +
                                "' has no PatientLevelManager at its root");
        return;
    }
    // The board is placed whether or not the leaderboard is active, but listened to only when it
    // is, matching the condition under which Finish_AfterLeaderboard unsubscribes.
    if (LeaderboardManager* board = _currentLevel->PlaceLeaderboard()) {
        board->Initialize(GameDataManager::CurrentLevel() % 2 == 0);
        if (GameConfig::IsLeaderboardActive())
            board->OnNextClicked.Subscribe(this, &PatientDialogMinigameManager::Finish_AfterLeaderboard);
    }
    // Subscribed before OnJustAfterMiniGameActivated calls Init, so both listeners are in place
    // when the patient starts.
    _currentLevel->OnFinished.Subscribe(this, &PatientDialogMinigameManager::Finish);
    _currentLevel->OnStageCompleted.Subscribe(this, &PatientDialogMinigameManager::StageEvent);
}

void PatientDialogMinigameManager::OnJustAfterMiniGameActivated() {
    if (!_currentLevel) return;
    _currentLevel->Init(GetStageKeys());
    contracts::OnMiniGameStartedWithHideRestartOption();
    contracts::OpenHideableObjects();
}

void PatientDialogMinigameManager::OnJustBeforeMiniGameDeActivated() {
    GameDataManager::ResetStageKeysWithLevel();
}

void PatientDialogMinigameManager::StageEvent(bool isSuccess, int stageIndex,
                                              const AnalyticsParameters& parameters) {
    StageCompleted(isSuccess, stageIndex, parameters);
}

void PatientDialogMinigameManager::Finish(bool isSuccess, int totalPoints) {
    if (_currentLevel) {
        _currentLevel->OnFinished.Unsubscribe(this, &PatientDialogMinigameManager::Finish);
        _currentLevel->OnStageCompleted.Unsubscribe(this, &PatientDialogMinigameManager::StageEvent);
    }
    _isFinished = true;
    _eventDictionary = Parameters{{"TotalPointsEarned", totalPoints}};
    // Without an active leaderboard neither rank nor score is computed: _score keeps its initial 0
    // and the finish follows directly.
    if (!GameConfig::IsLeaderboardActive()) {
        Finish_AfterLeaderboard(false);
        return;
    }
    LeaderboardManager* board = _currentLevel ? _currentLevel->LeaderboardManager.get() : nullptr;
    const GameDataClass* data = GameDataManager::GameData();
    const int rank = data ? data->CurrentLeaderboardRank() : 0;
    const int change = board ? board->LeaderboardChangeValue : 0;
    // Both values are fixed from the rank and money stored at this moment and kept until the board
    // is closed. Without a board the change is 0, yet a wrong classification can still cost the
    // penalty.
    _newRank = RankFor(isSuccess, change, rank);
    _score = ScoreFor(isSuccess, change, GameDataManager::Score());
    if (!board) {
        engine::Debug::LogError(
            "PatientDialogMinigameManager: the patient has no leaderboard; it finishes without one");
        Finish_AfterLeaderboard(false);
        return;
    }
    // The board may be destroyed during the delay or while it opens, so the callbacks hold a Ref
    // and test it each time.
    engine::Ref<LeaderboardManager> boardRef(board);
    engine::Tween::DelayedCall(gameObject(), kLeaderboardDelay, [boardRef, newRank = _newRank] {
        LeaderboardManager* b = boardRef.get();
        if (!b) return;
        b->OpenLeaderBoard([boardRef, newRank] {
            if (LeaderboardManager* opened = boardRef.get()) opened->SetNewRankForPlayer(newRank, 1, {});
        });
    });
}

void PatientDialogMinigameManager::Finish_AfterLeaderboard(bool nextButtonClicked) {
    if (GameConfig::IsLeaderboardActive()) {
        if (_currentLevel)
            if (LeaderboardManager* board = _currentLevel->LeaderboardManager.get())
                board->OnNextClicked.Unsubscribe(this,
                                                 &PatientDialogMinigameManager::Finish_AfterLeaderboard);
        const GameDataClass* data = GameDataManager::GameData();
        TL_AnalyticsUtility::SendEventWithParameters(
            "GD_Leaderboard_Closed",
            {{"CurrentPlayerRank", data ? data->CurrentLeaderboardRank() : 0},
             {"IsNextButtonClicked", nextButtonClicked}},
            true);
        GameDataManager::StoreLeaderboardRankWithLevel(_newRank);
    }
    GainScore(_score, FeedbackTypes{FeedbackType::ImageParticleFeedback});
    engine::Ref<PatientDialogMinigameManager> self(this);
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [self] {
        // Passes true even after a wrong classification, in line with HasFailScreen() being false;
        // the outcome has already gone into rank and score.
        if (PatientDialogMinigameManager* dialog = self.get())
            dialog->FinishMiniGame(true, 0.01f, dialog->_eventDictionary);
    });
}

}  // namespace game
