#pragma once
// The level flow's static events, its session record and the read-only view of that record. The
// level flow (LevelManager) raises the events, builds the records and publishes the view; the
// orchestration, the screens and the player data listen and read. They live apart from the level
// flow because the orchestration, which the level flow drives, must reach them without depending
// on it; the level flow also registers here the few operations the inner-game bridge asks of it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/data/feedback_type.h"
#include "core/data/game_types.h"
#include "core/data/level_data.h"
#include "core/data/level_ids.h"
#include "core/data/level_result.h"
#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

class MiniGameManager;

// The record of the level being played. Rebuilt at every level start, at every inner mini-game
// start and when an inner mini-game has handed back to the dialogue.
struct PrivateSessionData {
    // The loaded template the level plays, and its root's mini-game as read before instantiation.
    std::shared_ptr<const engine::Template> MinigameTemplate;
    engine::Ref<MiniGameManager> MinigameManagerPrefab;
    int CurrentLevelIndex = 0;  // as asked for, not reduced: it grows over the player's career
    int ThisLevelShreddedMoneyCount = 0;
    int ThisLevelPlacedMoneyCount = 0;
    int MiniGameLevelIndex = 0;
    int Score = 0;  // the stored money at build time plus every change reported since
    int SecondaryScore = 0;
    LevelIDs CurrentLevelId = LevelIDs::Aa;
    std::optional<MiniGameTypes> MiniGameType;
    int MoneyCount = 0;
    bool IsPrimaryMoneyBubbledLevel = false;
    bool IsSecondaryMoneyBubbledLevel = false;
    bool IsKeyUsingLevel = false;
    bool HasPlayedThisMiniGameBefore = false;
    std::string GameDescription;
    std::string GameType;  // the game letter of the level id

    // Reads the template's mini-game, the stored money, the game settings of the record's game
    // letter and whether that letter was played before ("MiniGamePlayed_" + letter). The
    // orchestrator instantiates the level's mini-game from this template, so a level start passes it.
    static PrivateSessionData Build(int levelIndex, const LevelData& record,
                                    std::shared_ptr<const engine::Template> miniGameTemplate);
    // The same for a mini-game that is already running (the dialogue after an inner mini-game): no
    // template, nothing to instantiate.
    static PrivateSessionData Build(int levelIndex, const LevelData& record, MiniGameManager* manager);
};

// The published view: every getter reads the record in force at the moment it is called, so the
// one view published at initialisation always shows the current session. Without a record the
// getters read as an empty record (index 0, type Tinder, no flags, no texts).
class SessionData {
  public:
    using RecordSource = std::function<const PrivateSessionData*()>;
    using LengthSource = std::function<int()>;

    // `levelCount` is the playing list's length, which reduces the index.
    SessionData(RecordSource record, LengthSource levelCount);

    const std::shared_ptr<const engine::Template>& MiniGameTemplate() const;
    MiniGameManager* MiniGameManagerPrefab() const;
    LevelIDs CurrentLevelID() const;
    int CurrentLevelIndex() const;
    // The index reduced by the playing list's length (the raw index for an empty list): the position
    // in the playing list, which also picks the level's micro-game slots.
    int ModdedLevelIndex() const;
    int CurrentLevelSessionShreddedCount() const;
    int CurrentLevelSessionPlacedCount() const;
    int CurrentLevelSessionStartMoneyCount() const;
    int CurrentLevelSessionMoneysLeftCount() const;
    MiniGameTypes MiniGameType() const;
    int Score() const;
    int SecondaryScore() const;
    int MiniGameLevelIndex() const;
    bool IsPrimaryMoneyBubbledLevel() const;
    bool IsSecondaryMoneyBubbledLevel() const;
    bool IsKeyUsingLevel() const;
    bool HasPlayedThisMiniGameBefore() const;
    std::string GameDescription() const;
    std::string GameType() const;

  private:
    const PrivateSessionData& Current() const;

    RecordSource _record;
    LengthSource _levelCount;
};

// What the inner-game bridge asks of the level flow; LevelManager implements it and registers.
class ILevelFlow {
  public:
    virtual ~ILevelFlow() = default;
    virtual void LoadNextLevel() = 0;
    virtual void LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted) = 0;
    // Raises LevelRestarted and loads the inner level again.
    virtual void RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex) = 0;
    // Rebuilds the session record for the current level index with this template.
    virtual void SetPrivateSessionData(MiniGameManager* manager) = 0;
    // Raises LevelSessionCompleted with the two-value result.
    virtual void LevelSessionCompletedForCallableMGS() = 0;
};

struct LevelEvents {
    using ScoreEvent = engine::Event<int, const FeedbackTypes&>;

    // (restarted): a level's template and session record are ready.
    static engine::Event<bool>& LevelDataLoaded();
    // (restarted): an inner mini-game's template and session record are ready.
    static engine::Event<bool>& LevelDataLoaded_CallableMGS();
    static engine::Event<>& LevelSessionStarted();
    // The level's start is reported ("GD_LevelStart" handed to analytics): at once after its load, or
    // when the interstitial it waits for has closed. Whether a back end takes the event does not matter.
    static engine::Event<>& LevelStarted();
    static engine::Event<const LevelResult&>& LevelSessionCompleted();
    static engine::Event<>& LevelRestarted();
    // (level index, level id, why): the level's load failed and it does not start; nothing in the
    // game follows up on it, so whoever runs the game learns here that no further level will come.
    static engine::Event<int, LevelIDs, const std::string&>& LevelStartFailed();
    // A mini-game's score gain, after it was added to the session.
    static ScoreEvent& Scored();
    static ScoreEvent& SecondaryScored();
    // Money changed outside the mini-game's scoring, after it was added to the session.
    static ScoreEvent& NonMiniGameRelatedScoreUpdated();
    static ScoreEvent& NonMiniGameRelatedSecondaryScoreUpdated();

    // The published view; null until the level flow has published one.
    static const SessionData* Session();
    static void PublishSession(SessionData view);

    // The registered level flow; null when none is registered or its owner is gone. Without an owner
    // the registration holds until replaced.
    static ILevelFlow* Flow();
    static void RegisterFlow(ILevelFlow* flow, const engine::Object* owner);
};

}  // namespace game
