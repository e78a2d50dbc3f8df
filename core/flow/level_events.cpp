/*
 * Holds the level flow's events, the published session view and the registered flow, all in one
 * per-runtime state that the LevelEvents accessors reach through S(). PrivateSessionData::Build
 * makes the record of a level from its data, the stored money and the game settings. SessionData
 * keeps no copy of that record but asks its source again in each getter, so readers follow every
 * rebuild. ConnectLevelEventHooks links the other side: it subscribes the player data to the
 * events and provides the session facts through the contracts services.
 */
#include "core/flow/level_events.h"

#include <utility>

#include "core/contracts/play.h"
#include "core/contracts/player_data.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_manager.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"

namespace game {

namespace {

// Everything behind LevelEvents lives here, one per runtime, so a fresh runtime starts without
// listeners, view or flow.
struct LevelEventsState {
    engine::Event<bool> levelDataLoaded;
    engine::Event<bool> levelDataLoadedCallableMGS;
    engine::Event<> levelSessionStarted;
    engine::Event<> levelStarted;
    engine::Event<const LevelResult&> levelSessionCompleted;
    engine::Event<> levelRestarted;
    engine::Event<int, LevelIDs, const std::string&> levelStartFailed;
    LevelEvents::ScoreEvent scored;
    LevelEvents::ScoreEvent secondaryScored;
    LevelEvents::ScoreEvent nonMiniGameRelatedScoreUpdated;
    LevelEvents::ScoreEvent nonMiniGameRelatedSecondaryScoreUpdated;
    // Empty until PublishSession; Session() then reads as null.
    std::optional<SessionData> session;
    ILevelFlow* flow = nullptr;
    // The owner is remembered by id and not by pointer, so that Flow() can ask whether it is alive
    // without touching a destroyed object. An invalid id means the flow was registered without an
    // owner.
    engine::ObjectId flowOwner;
};

LevelEventsState& S() {
    return engine::StaticState<LevelEventsState>();
}

// The getters hand out references into a record, so the fallback has to outlive the call; a
// temporary would leave MiniGameTemplate() returning a dangling reference.
const PrivateSessionData& EmptyRecord() {
    static const PrivateSessionData empty;
    return empty;
}

// The level flow's facts as the screens (contracts::PlayFacts) and the player data
// (contracts::LevelSessionSource) read them without seeing this module, one per runtime.
struct PlayFactsOfTheFlow final : contracts::PlayFacts, contracts::LevelSessionSource {
    bool IsPatientDialogueUnfinished() const override { return MGSBridge::IsPatientDialogueUnfinished(); }
    std::string CurrentSessionDescription() const override {
        const SessionData* session = CurrentSession();
        return session ? session->GameDescription() : std::string();
    }
    // Nothing is returned only while no view is published. With a view but no record yet, the
    // answer is the empty record's index 0 and id Aa, not an absent value.
    std::optional<contracts::LevelSessionInfo> CurrentLevelSession() const override {
        const SessionData* session = CurrentSession();
        if (!session) return std::nullopt;
        return contracts::LevelSessionInfo{session->CurrentLevelIndex(), session->CurrentLevelID()};
    }

  private:
    // The services can be asked when no runtime is current; that reads as "no session" instead of
    // reaching for per-runtime state.
    static const SessionData* CurrentSession() {
        return engine::Runtime::TryCurrent() ? LevelEvents::Session() : nullptr;
    }
};

}  // namespace

// Subscribes nothing to the level events at once. Each handler waits for a data manager to
// announce itself through Connecting() and then subscribes that instance, so the player data can
// listen to the flow without depending on it.
void ConnectLevelEventHooks() {
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        LevelEvents::LevelSessionStarted().Subscribe(&m, &GameDataManager::OnLevelSessionStarted);
    });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        LevelEvents::LevelSessionCompleted().Subscribe(&m, &GameDataManager::OnLevelSessionCompleted);
    });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        LevelEvents::LevelRestarted().Subscribe(&m, &GameDataManager::OnLevelRestarted);
    });
    GameDataManager::Connecting().Subscribe(
        [](GameDataManager& m) { LevelEvents::Scored().Subscribe(&m, &GameDataManager::OnScored); });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        LevelEvents::SecondaryScored().Subscribe(&m, &GameDataManager::OnSecondaryScored);
    });
    // One object serves both contracts. It sits in the runtime's static state because the services
    // are given its address, which a local would not keep valid past this call.
    PlayFactsOfTheFlow& facts = engine::StaticState<PlayFactsOfTheFlow>();
    contracts::Service<contracts::PlayFacts>::Provide(&facts);
    contracts::Service<contracts::LevelSessionSource>::Provide(&facts);
}

namespace {}  // namespace

// Takes the mini-game from the template's root before the template is moved into the record. A
// null template still gives a full record, with neither template nor mini-game.
PrivateSessionData PrivateSessionData::Build(int levelIndex, const LevelData& record,
                                             std::shared_ptr<const engine::Template> miniGameTemplate) {
    MiniGameManager* prefab = miniGameTemplate ? miniGameTemplate->GetComponent<MiniGameManager>() : nullptr;
    PrivateSessionData s = Build(levelIndex, record, prefab);
    s.MinigameTemplate = std::move(miniGameTemplate);
    return s;
}

// Shared by both overloads; leaves the template empty and the money counts at 0. The index is
// stored as passed, so callers reduce it themselves when they need a list position.
PrivateSessionData PrivateSessionData::Build(int levelIndex, const LevelData& record,
                                             MiniGameManager* manager) {
    PrivateSessionData s;
    s.MinigameManagerPrefab = manager;
    s.MiniGameType = record.MiniGameType();
    s.CurrentLevelIndex = levelIndex;
    s.MiniGameLevelIndex = record.MiniGameLevel();
    s.CurrentLevelId = record.LevelID();
    // The totals start from the stored money at each build. LevelManager adds later changes to
    // this copy, and a rebuild replaces them with what is stored by then.
    s.Score = GameDataManager::Score();
    s.SecondaryScore = GameDataManager::SecondaryScore();
    // The settings below are looked up by game letter, so this has to be set before them.
    s.GameType = GameLetterOf(record.LevelID());
    s.IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(s.GameType);
    s.IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(s.GameType);
    s.IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(s.GameType);
    s.GameDescription = GameConfig::GetMiniGameDescription(s.GameType);
    // For letter "B" the key is "MiniGamePlayed_B". A missing key reads 0 and so false;
    // LevelManager stores 1 when the level completes. The flag is fixed at build time and does not
    // change during the level.
    s.HasPlayedThisMiniGameBefore = engine::PlayerPrefs::GetInt("MiniGamePlayed_" + s.GameType, 0) > 0;
    return s;
}

SessionData::SessionData(RecordSource record, LengthSource levelCount)
    : _record(std::move(record)), _levelCount(std::move(levelCount)) {}

// Covers two cases with the empty record: a view made without a source, and a source that has no
// record at the moment. The reference points into the live record, so it should not be kept across
// a level start.
const PrivateSessionData& SessionData::Current() const {
    const PrivateSessionData* record = _record ? _record() : nullptr;
    return record ? *record : EmptyRecord();
}

const std::shared_ptr<const engine::Template>& SessionData::MiniGameTemplate() const {
    return Current().MinigameTemplate;
}
MiniGameManager* SessionData::MiniGameManagerPrefab() const {
    return Current().MinigameManagerPrefab.get();
}
LevelIDs SessionData::CurrentLevelID() const {
    return Current().CurrentLevelId;
}
int SessionData::CurrentLevelIndex() const {
    return Current().CurrentLevelIndex;
}

// With 5 levels in the list, index 12 gives 2. Without a length source, or with an empty list, the
// index comes back unchanged, which also avoids a modulo by zero.
int SessionData::ModdedLevelIndex() const {
    const int index = CurrentLevelIndex();
    const int count = _levelCount ? _levelCount() : 0;
    return count > 0 ? index % count : index;
}

int SessionData::CurrentLevelSessionShreddedCount() const {
    return Current().ThisLevelShreddedMoneyCount;
}
int SessionData::CurrentLevelSessionPlacedCount() const {
    return Current().ThisLevelPlacedMoneyCount;
}
int SessionData::CurrentLevelSessionStartMoneyCount() const {
    return Current().MoneyCount;
}

// What remains of the start money: 10 at the start with 4 placed and 3 shredded leaves 3.
int SessionData::CurrentLevelSessionMoneysLeftCount() const {
    return CurrentLevelSessionStartMoneyCount() - CurrentLevelSessionPlacedCount() -
           CurrentLevelSessionShreddedCount();
}

// The record's type is optional because a default record has none; a built one always carries the
// type of its level data.
MiniGameTypes SessionData::MiniGameType() const {
    return Current().MiniGameType.value_or(MiniGameTypes::Tinder);
}
int SessionData::Score() const {
    return Current().Score;
}
int SessionData::SecondaryScore() const {
    return Current().SecondaryScore;
}
int SessionData::MiniGameLevelIndex() const {
    return Current().MiniGameLevelIndex;
}
bool SessionData::IsPrimaryMoneyBubbledLevel() const {
    return Current().IsPrimaryMoneyBubbledLevel;
}
bool SessionData::IsSecondaryMoneyBubbledLevel() const {
    return Current().IsSecondaryMoneyBubbledLevel;
}
bool SessionData::IsKeyUsingLevel() const {
    return Current().IsKeyUsingLevel;
}
bool SessionData::HasPlayedThisMiniGameBefore() const {
    return Current().HasPlayedThisMiniGameBefore;
}
std::string SessionData::GameDescription() const {
    return Current().GameDescription;
}
std::string SessionData::GameType() const {
    return Current().GameType;
}

engine::Event<bool>& LevelEvents::LevelDataLoaded() {
    return S().levelDataLoaded;
}
engine::Event<bool>& LevelEvents::LevelDataLoaded_CallableMGS() {
    return S().levelDataLoadedCallableMGS;
}
engine::Event<>& LevelEvents::LevelSessionStarted() {
    return S().levelSessionStarted;
}
engine::Event<>& LevelEvents::LevelStarted() {
    return S().levelStarted;
}
engine::Event<const LevelResult&>& LevelEvents::LevelSessionCompleted() {
    return S().levelSessionCompleted;
}
engine::Event<>& LevelEvents::LevelRestarted() {
    return S().levelRestarted;
}
engine::Event<int, LevelIDs, const std::string&>& LevelEvents::LevelStartFailed() {
    return S().levelStartFailed;
}
LevelEvents::ScoreEvent& LevelEvents::Scored() {
    return S().scored;
}
LevelEvents::ScoreEvent& LevelEvents::SecondaryScored() {
    return S().secondaryScored;
}
LevelEvents::ScoreEvent& LevelEvents::NonMiniGameRelatedScoreUpdated() {
    return S().nonMiniGameRelatedScoreUpdated;
}
LevelEvents::ScoreEvent& LevelEvents::NonMiniGameRelatedSecondaryScoreUpdated() {
    return S().nonMiniGameRelatedSecondaryScoreUpdated;
}

// Points into the stored optional, so a later PublishSession ends the view behind an older
// pointer; ask again instead of keeping it.
const SessionData* LevelEvents::Session() {
    auto& session = S().session;
    return session ? &*session : nullptr;
}

void LevelEvents::PublishSession(SessionData view) {
    S().session.emplace(std::move(view));
}

// The owner's life decides: a valid owner id that is no longer alive hides the flow, although the
// raw pointer is still stored. Without an owner the pointer is returned as registered.
ILevelFlow* LevelEvents::Flow() {
    LevelEventsState& s = S();
    const bool ownerGone = s.flowOwner.valid() && !engine::IsAlive(s.flowOwner);
    return ownerGone ? nullptr : s.flow;
}

// Replaces flow and owner together, so the new flow is never judged by the old owner's life. A
// null flow clears the registration.
void LevelEvents::RegisterFlow(ILevelFlow* flow, const engine::Object* owner) {
    S().flow = flow;
    S().flowOwner = owner ? owner->GetInstanceID() : engine::ObjectId{};
}

}  // namespace game
