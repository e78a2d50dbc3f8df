#pragma once
// The level flow: turns the level order into the playing list, loads the level at the player's
// stored index, builds and publishes its session record and raises the level events the rest of the
// game hangs on. While a level starts it keeps the no-connection popup up as long as the device is
// offline, sends the level-start and first-touch events and asks for an interstitial. It also loads
// the inner mini-games of the patient dialogue and restarts and advances levels.
#include <optional>
#include <vector>

#include "core/data/level_data.h"
#include "core/data/template_lists.h"
#include "core/flow/level_events.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace game {

class LevelManager : public engine::Behaviour, public ILevelFlow {
  public:
    // Set once the first level has been asked for; nothing reads it.
    static bool IsInitialized();
    // The view of the session in force; before the first record it reads as an empty record.
    static const SessionData& Session();

    static engine::Event<bool>& LevelDataLoaded() { return LevelEvents::LevelDataLoaded(); }
    static engine::Event<bool>& LevelDataLoaded_CallableMGS() {
        return LevelEvents::LevelDataLoaded_CallableMGS();
    }
    static engine::Event<>& LevelSessionStarted() { return LevelEvents::LevelSessionStarted(); }
    static engine::Event<>& LevelStarted() { return LevelEvents::LevelStarted(); }
    static engine::Event<const LevelResult&>& LevelSessionCompleted() {
        return LevelEvents::LevelSessionCompleted();
    }
    static engine::Event<>& LevelRestarted() { return LevelEvents::LevelRestarted(); }
    static engine::Event<int, LevelIDs, const std::string&>& LevelStartFailed() {
        return LevelEvents::LevelStartFailed();
    }
    static LevelEvents::ScoreEvent& Scored() { return LevelEvents::Scored(); }
    static LevelEvents::ScoreEvent& SecondaryScored() { return LevelEvents::SecondaryScored(); }
    static LevelEvents::ScoreEvent& NonMiniGameRelatedScoreUpdated() {
        return LevelEvents::NonMiniGameRelatedScoreUpdated();
    }
    static LevelEvents::ScoreEvent& NonMiniGameRelatedSecondaryScoreUpdated() {
        return LevelEvents::NonMiniGameRelatedSecondaryScoreUpdated();
    }

    // `levelList` is the complete list of records; no `order` means GameConfig's level order.
    void Initialize(const std::vector<LevelData>& levelList, const MiniGamesPrefabList& miniGamesPrefabList,
                    std::optional<std::vector<LevelIDs>> order = std::nullopt);
    // The record at `levelIndex` modulo the playing list's length.
    void LoadLevel(int levelIndex, bool restarted);
    // The level after the current one, whatever the finished level's result.
    void LoadNextLevel() override;
    void LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted) override;
    void RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex) override;
    void SetPrivateSessionData(MiniGameManager* manager) override;
    void LevelSessionCompletedForCallableMGS() override;
    MiniGameTypes GetNextMiniGameType() const;

    const std::vector<LevelData>& PlayingList() const { return _levels; }

  private:
    // The loads made for one level in force (the level itself, the levels skipped on its way, its
    // inner games). A restart marks it replaced: the work still pending for it (a template load, the
    // wait for the connection) finds that where it resumes and ends. A level replaced by the next
    // one is not: it was played, and its pending start still reports.
    struct LoadGeneration {
        std::shared_ptr<const LoadGeneration> parent;
        bool replaced = false;
        bool Live() const { return !replaced && (!parent || parent->Live()); }
    };
    using Generation = std::shared_ptr<const LoadGeneration>;

    void Subscribe();
    void LoadInGeneration(int levelIndex, bool restarted);
    void StartTemplateLoad(const TemplateReference& reference, int levelIndex, bool restarted);
    engine::Routine LoadLevel_IEnumerator(engine::AsyncOperationHandle<engine::Template> result,
                                          int levelIndex, bool restarted, Generation generation);
    engine::Routine WaitForConnection(Generation generation);
    void SendLevelStartEvents();
    void SkipToNextLevel(int levelIndex, LevelIDs levelId, bool addressInvalid);

    void OnMiniGameStartedCallback(MiniGameTypes type);
    void OnMiniGameFinishedCallback(MiniGameTypes type, const LevelResult& result);
    void OnLevelSessionCompleted(const LevelResult& result);
    void OnRestartLevelClicked();
    void OnMiniGameRestartedWithoutOwnRestartOption();
    void OnMiniGameRestartedWithHasOwnRestartOption();
    void UnloadPreviousLevelOnRestart();
    void OnMiniGameScored(int score, const FeedbackTypes& feedbackTypes);
    void OnMiniGameSecondaryScored(int score, const FeedbackTypes& feedbackTypes);
    void OnRealScoreUpdated(int changeAmount, const FeedbackTypes& feedbackTypes);
    void OnRealSecondaryScoreUpdated(int changeAmount, const FeedbackTypes& feedbackTypes);

    void LoadInnerTemplate(const LevelData& record, bool restarted);
    void OnInnerTemplateLoaded(engine::AsyncOperationHandle<engine::Template> handle, LevelIDs levelId,
                               bool restarted);
    static void HandBackAsFailure();
    static void SendNoMiniGameEvent(int levelIndex, LevelIDs levelId);

    std::vector<LevelData> _completeList;
    std::vector<LevelData> _levels;
    std::optional<LevelData> _currentLevelData;
    std::optional<PrivateSessionData> _currentSession;
    MiniGamesPrefabList _miniGamePrefabs;
    // The template of the playing-list level in force (the dialogue's while an inner game runs).
    std::shared_ptr<const engine::Template> _levelTemplate;
    engine::AsyncOperationHandle<engine::Template> _loadHandle;
    std::shared_ptr<LoadGeneration> _generation = std::make_shared<LoadGeneration>();
    std::shared_ptr<LoadGeneration> _innerGeneration;
    // Levels skipped in a row for want of a usable mini-game; a full round of them ends the skipping.
    int _consecutiveSkips = 0;
    // The first-touch report of the level in play; a new level start replaces one still waiting, so
    // they never pile up over a session.
    engine::SubscriptionToken _firstTouch;
};

}  // namespace game
