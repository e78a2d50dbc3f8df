/*
 * Takes the player through the playing list. Initialize filters the order into `_levels`,
 * publishes the session view, then loads a level or enables the dialogue's world. A load runs from
 * LoadLevel through StartTemplateLoad to LoadLevel_IEnumerator, which builds the session record,
 * raises LevelDataLoaded and reports the start once connection and interstitial allow it. The
 * orchestrator's events return through callbacks that update the record and raise the flow's own
 * events. Inner games follow a parallel path from LoadLevelForCallableMGS. Load callbacks and the
 * connection wait check their generation, so a restart can drop what was still pending.
 */
#include "core/flow/level_manager.h"

#include <stdexcept>
#include <string>

#include "core/connection/connection_checker_manager.h"
#include "core/contracts/level_flow.h"
#include "core/contracts/screens.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "core/data/level_ids.h"
#include "core/data/money.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_analytics_utility.h"
#include "services/facade/tl_touch_tracking_utility.h"

namespace game {

namespace {

struct LevelManagerStatics {
    bool isInitialized = false;
    // What Session reads before the level flow has published its view: an empty record.
    SessionData empty{{}, {}};
};
LevelManagerStatics& S() {
    return engine::StaticState<LevelManagerStatics>();
}

constexpr const char* kNotSucceeded = "Loading asset from reference was not succeded!";
constexpr const char* kNoCompatible = "NO COMPATIBLE MINI GAME, ABORTING!!";

// The position in the playing list; also for a negative index, which the modulo alone would not give.
int Reduce(int index, std::size_t count) {
    // The count must not be 0; callers check for an empty list first. With 5 levels, 12 gives 2,
    // and -1 leaves the remainder -1, which becomes 4.
    const int n = static_cast<int>(count);
    const int r = index % n;
    return r < 0 ? r + n : r;
}

// The load's faults, one per line, as one line.
std::string OneLine(std::string text) {
    // The search resumes where the replacement was put; as "; " holds no newline, the loop ends.
    // "a\nb" becomes "a; b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "; ");
    return text;
}

// Logged where it is called from, so the log line names the case.
void LogExceptionMessage(const char* message, engine::CallSite at = engine::CallSite::Here()) {
    engine::Debug::LogException(std::runtime_error(message), {}, at);
}

}  // namespace

bool LevelManager::IsInitialized() {
    return S().isInitialized;
}

// Gives a reference in every case, so callers read it without a null check; before the view is
// published the index is 0 and the flags are false.
const SessionData& LevelManager::Session() {
    const SessionData* published = LevelEvents::Session();
    return published ? *published : S().empty;
}

// An id listed twice in the order is played twice, and one without a record is dropped silently.
// An empty result stops before anything is subscribed, published or registered, and IsInitialized
// stays false.
void LevelManager::Initialize(const std::vector<LevelData>& levelList,
                              const MiniGamesPrefabList& miniGamesPrefabList,
                              std::optional<std::vector<LevelIDs>> order) {
    // The whole list is kept beside the playing list because inner games, filtered out below, are
    // later looked up in it.
    _completeList = levelList;
    _miniGamePrefabs = miniGamesPrefabList;
    const std::vector<LevelIDs> ids = order ? std::move(*order) : GameConfig::LevelOrder();
    _levels.clear();
    const LevelDataList complete(_completeList);
    for (LevelIDs id : ids) {
        const LevelData* record = complete.FirstWithID(id);
        if (!record) continue;
        // An inner game played as a level would hand back to a dialogue that is not there and never
        // end; it is left out like an id without a record.
        if (!IsPlayedAsLevel(record->MiniGameType())) {
            engine::Debug::LogWarning(
                "LevelManager: the level order's '" + LevelIDName(id) + "' is a level of the inner game " +
                MiniGameTypeName(record->MiniGameType()) +
                ", which only a patient's option starts; it is left out of the playing list");
            continue;
        }
        _levels.push_back(*record);
    }
    if (_levels.empty()) {
        engine::Debug::LogError("No Levels Found!");
        return;
    }
    // Subscriptions, view and registration come before the load: a template that is already loaded
    // can start the level inside LoadLevel, and its listeners read the session at once.
    Subscribe();
    engine::Ref<LevelManager> self = this;
    LevelEvents::PublishSession(SessionData(
        [self]() -> const PrivateSessionData* {
            // The view can outlive this component; through the Ref a destroyed manager reads as no
            // record, so the getters fall back to the empty one.
            LevelManager* manager = self.get();
            return manager && manager->_currentSession ? &*manager->_currentSession : nullptr;
        },
        [self] { return self ? static_cast<int>(self->_levels.size()) : 0; }));
    LevelEvents::RegisterFlow(this, this);
    MGSBridge* bridge = MGSBridge::Instance();
    // With a patient dialogue present its world is enabled and no level is loaded from here.
    if (bridge && bridge->DialogMinigameManager()) {
        bridge->EnableWorld();
    } else {
        LoadLevel(GameDataManager::CurrentLevel(), false);
    }
    // Set last, so listeners that run during a first load completing at once still read false.
    S().isInitialized = true;
}

void LevelManager::Subscribe() {
    LevelSessionCompleted().Subscribe(this, &LevelManager::OnLevelSessionCompleted);
    contracts::RestartLevelClicked().Subscribe(this, &LevelManager::OnRestartLevelClicked);
    MiniGameSystemManager::MiniGameScored().Subscribe(this, &LevelManager::OnMiniGameScored);
    MiniGameSystemManager::MiniGameSecondaryScored().Subscribe(this,
                                                               &LevelManager::OnMiniGameSecondaryScored);
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption().Subscribe(
        this, &LevelManager::OnMiniGameRestartedWithoutOwnRestartOption);
    MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption().Subscribe(
        this, &LevelManager::OnMiniGameRestartedWithHasOwnRestartOption);
    GameDataManager::RealScoreUpdated().Subscribe(this, &LevelManager::OnRealScoreUpdated);
    GameDataManager::RealSecondaryScoreUpdated().Subscribe(this, &LevelManager::OnRealSecondaryScoreUpdated);
}

// Only a restart marks the generation before it as replaced, which makes a pending load or
// connection wait of the old start give up. Every call then opens a new generation.
void LevelManager::LoadLevel(int levelIndex, bool restarted) {
    if (restarted) _generation->replaced = true;
    _generation = std::make_shared<LoadGeneration>();
    LoadInGeneration(levelIndex, restarted);
}

// Skips come back in here without a new generation, so a restart drops the whole chain of skips
// together. A missing or invalid address moves on to the next index.
void LevelManager::LoadInGeneration(int levelIndex, bool restarted) {
    if (_levels.empty()) {
        engine::Debug::LogError("LevelManager: no playing list; level " + std::to_string(levelIndex) +
                                " is not loaded");
        return;
    }
    // Only the list position is reduced; `levelIndex` itself goes on unreduced into the session
    // record.
    _currentLevelData = _levels[static_cast<std::size_t>(Reduce(levelIndex, _levels.size()))];
    const TemplateReference* reference = _miniGamePrefabs.TemplateFor(_currentLevelData->MiniGameType());
    if (reference && reference->HasValidAddress()) {
        StartTemplateLoad(*reference, levelIndex, restarted);
    } else {
        SkipToNextLevel(levelIndex, _currentLevelData->LevelID(), true);
    }
}

void LevelManager::StartTemplateLoad(const TemplateReference& reference, int levelIndex, bool restarted) {
    _loadHandle = engine::Addressables::LoadAssetAsync<engine::Template>(reference.address);
    // An asset loaded already runs the handler inside Subscribe, and with it possibly a whole level
    // start and further loads: nothing of this load is kept past the call.
    Generation generation = _generation;
    // The handler holds its own copy of the generation, so it tests the load it was made for even
    // when `_generation` has moved on.
    _loadHandle.Completed().Subscribe(
        [this, levelIndex, restarted, generation](engine::AsyncOperationHandle<engine::Template> handle) {
            if (generation->Live())
                StartCoroutine(LoadLevel_IEnumerator(handle, levelIndex, restarted, generation));
        },
        this);
}

// Reached for an invalid address and for a template without a mini-game; a template that fails to
// load ends in LevelStartFailed instead. The level after a skip counts as a fresh load, not as a
// restart.
void LevelManager::SkipToNextLevel(int levelIndex, LevelIDs levelId, bool addressInvalid) {
    if (addressInvalid) LogExceptionMessage("Address of minigame is not valid");
    SendNoMiniGameEvent(levelIndex, levelId);
    LogExceptionMessage(kNoCompatible);
    // Skipping never ends when no record of the playing list can be played: after one full round of
    // skips the flow stops and says so.
    if (++_consecutiveSkips >= static_cast<int>(_levels.size())) {
        engine::Debug::LogError(
            "LevelManager: no level of the playing list has a usable mini-game; no level starts");
        // With 3 levels and a round begun at index 7, the third skip comes at 9, and 9 + 1 - 3
        // gives 7 again. The counter is cleared so that a later load gets a full round of its own.
        _consecutiveSkips = 0;
        // Told for the level the round of skips began with: the player's next level.
        const int first = levelIndex + 1 - static_cast<int>(_levels.size());
        LevelStartFailed().Raise(first,
                                 _levels[static_cast<std::size_t>(Reduce(first, _levels.size()))].LevelID(),
                                 "no level of the playing list has a usable mini-game");
        return;
    }
    LoadInGeneration(levelIndex + 1, false);
}

void LevelManager::SendNoMiniGameEvent(int levelIndex, LevelIDs levelId) {
    TL_AnalyticsUtility::SendEventWithParameters(
        "VS_MGS_NoMinigame_Exception", {{"LevelIndex", levelIndex}, {"LevelTag", LevelIDName(levelId)}},
        false);
}

// Takes handle and generation by value, since the coroutine can suspend in the connection wait and
// run on after its caller has returned. The status is tested before the result is read.
engine::Routine LevelManager::LoadLevel_IEnumerator(engine::AsyncOperationHandle<engine::Template> result,
                                                    int levelIndex, bool restarted, Generation generation) {
    if (result.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError(kNotSucceeded);
        std::string why = "its mini-game '" + result.address() + "' did not load";
        if (!result.OperationException().empty()) why += ": " + OneLine(result.OperationException());
        LevelStartFailed().Raise(levelIndex, _currentLevelData->LevelID(), why);
        co_return;
    }
    if (!result.Result()->GetComponent<MiniGameManager>()) {
        SkipToNextLevel(levelIndex, _currentLevelData->LevelID(), false);
        co_return;
    }
    // A usable template ends the run of skips, so only skips in direct succession count towards a
    // full round.
    _consecutiveSkips = 0;
    // Kept apart from the session record: an inner game overwrites that record, and
    // SetPrivateSessionData needs the level's own template afterwards.
    _levelTemplate = result.Result();
    _currentSession = PrivateSessionData::Build(levelIndex, *_currentLevelData, _levelTemplate);
    // Subscribed before the raise, because a listener may start the mini-game inside it and the
    // start event would otherwise be missed.
    MiniGameSystemManager::MiniGameStarted().Subscribe(this, &LevelManager::OnMiniGameStartedCallback);
    MiniGameSystemManager::MiniGameFinished().Subscribe(this, &LevelManager::OnMiniGameFinishedCallback);
    LevelDataLoaded().Raise(restarted);
    // The mini-game may have restarted the level inside the raise; that restart starts it.
    if (!generation->Live()) co_return;
    if (GameConfig::IsNoConnectionPopupActive()) co_await WaitForConnection(generation);
    if (generation->Live()) SendLevelStartEvents();
}

// Returns at once in effect when the connection is valid. Otherwise it polls until the connection
// is back or a restart has replaced the load.
engine::Routine LevelManager::WaitForConnection(Generation generation) {
    // The first level can start inside the level flow's initialisation, before the boot object has
    // initialised the connection checker: the popup opens as soon as the checker exists.
    bool popupOpened = false;
    auto openPopupOnce = [](bool& opened) {
        if (opened || ConnectionCheckerManager::CheckIsConnectionValid()) return;
        if (ConnectionCheckerManager* checker = ConnectionCheckerManager::Instance()) {
            checker->OpenPopup();
            opened = true;
        }
    };
    openPopupOnce(popupOpened);
    // g++ 12 miscounts a coroutine parameter copied into a lambda: the lambda takes pointers and the
    // parameter keeps the generation alive.
    const LoadGeneration* pending = generation.get();
    // Points at a local of this coroutine, which stays in place while the wait is suspended.
    bool* opened = &popupOpened;
    co_await engine::Wait::Until([pending, opened, openPopupOnce] {
        if (!pending->Live() || ConnectionCheckerManager::CheckIsConnectionValid()) return true;
        openPopupOnce(*opened);
        return false;
    });
    // A replaced load leaves the popup alone, as the restart runs its own wait and closes it
    // there.
    if (!generation->Live()) co_return;
    if (ConnectionCheckerManager* checker = ConnectionCheckerManager::Instance()) checker->ClosePopup();
}

void LevelManager::SendLevelStartEvents() {
    // A restart before the first touch would leave the old listener waiting and report that touch
    // twice.
    TL_TouchTrackingUtility::TouchDownTracked().Unsubscribe(_firstTouch);
    _firstTouch = TL_TouchTrackingUtility::TouchDownTracked().SubscribeOnce(
        [](int) { TL_AnalyticsUtility::SendEvent("GD_LevelFirstTouch", true); }, this);
    // The start is the game's own: a back end that drops the event (its SDK failed to start) does not
    // keep the level from starting for those who follow it.
    auto start = [] {
        TL_AnalyticsUtility::SendEvent("GD_LevelStart", true);
        LevelStarted().Raise();
    };
    // An interstitial that is ready and outside its show gap delays the start until it closes. The
    // handler is added before the show call below, so the close cannot come first.
    if (!TL_AdUtility::IsInterstitialReady() || TL_AdUtility::IsInterstitialInShowGap()) {
        start();
    } else {
        TL_AdUtility::InterstitialClosed().AddOnce(start, this);
    }
    TL_AdUtility::ShowInterstitialAd("");
}

void LevelManager::LoadNextLevel() {
    // Counts on from the session's unreduced index. After a skip from 7 to 8 the record holds 8,
    // so the next level is 9.
    LoadLevel(Session().CurrentLevelIndex() + 1, false);
}

void LevelManager::OnMiniGameStartedCallback(MiniGameTypes) {
    // Taken off before the raise, so a level announces its session start once, and a listener that
    // loads another level keeps the subscription made by that load.
    MiniGameSystemManager::MiniGameStarted().Unsubscribe(this, &LevelManager::OnMiniGameStartedCallback);
    LevelSessionStarted().Raise();
}

void LevelManager::OnMiniGameFinishedCallback(MiniGameTypes, const LevelResult& result) {
    // Off before the raise for the same reason: a listener that loads the next level subscribes
    // this handler anew, and removing it afterwards would take that one away.
    MiniGameSystemManager::MiniGameFinished().Unsubscribe(this, &LevelManager::OnMiniGameFinishedCallback);
    // Everything the level's completion stores (money, level index, played flags, counters) is one
    // transaction: a level is stored whole or not at all.
    engine::PrefsTransaction commit;
    LevelSessionCompleted().Raise(result);
}

void LevelManager::OnLevelSessionCompleted(const LevelResult&) {
    contracts::HideTutorialHand().Raise();
    // The flag is written on the first completion only, under the key that
    // PrivateSessionData::Build reads.
    if (!Session().HasPlayedThisMiniGameBefore())
        engine::PlayerPrefs::SetInt("MiniGamePlayed_" + Session().GameType(), 1);
}

// Listeners of LevelRestarted still see the old record, which stands until the reload has its
// template. An inner game's record carries the dialogue level's index, so a restart from there
// reloads the dialogue level.
void LevelManager::OnRestartLevelClicked() {
    LevelRestarted().Raise();
    UnloadPreviousLevelOnRestart();
    LoadLevel(Session().CurrentLevelIndex(), true);
}

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() {
    OnRestartLevelClicked();
}

// The mini-game restarts itself here, so the event is all that is raised: no reload, and record
// and subscriptions stay.
void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() {
    LevelRestarted().Raise();
}

// The reload subscribes both handlers again; leaving the old ones on would have one start or
// finish handled twice.
void LevelManager::UnloadPreviousLevelOnRestart() {
    MiniGameSystemManager::MiniGameStarted().Unsubscribe(this, &LevelManager::OnMiniGameStartedCallback);
    MiniGameSystemManager::MiniGameFinished().Unsubscribe(this, &LevelManager::OnMiniGameFinishedCallback);
}

void LevelManager::OnMiniGameScored(int score, const FeedbackTypes& feedbackTypes) {
    // The record changes before the event goes out, so listeners that read the session's score
    // find the new total. Without a record the event is still raised.
    if (_currentSession) _currentSession->Score = AddMoney(_currentSession->Score, score);
    Scored().Raise(score, feedbackTypes);
}

void LevelManager::OnMiniGameSecondaryScored(int score, const FeedbackTypes& feedbackTypes) {
    if (_currentSession) _currentSession->SecondaryScore = AddMoney(_currentSession->SecondaryScore, score);
    SecondaryScored().Raise(score, feedbackTypes);
}

void LevelManager::OnRealScoreUpdated(int changeAmount, const FeedbackTypes& feedbackTypes) {
    // Money gained or spent outside the scoring goes into the same total but out through its own
    // event, so listeners can tell the two apart.
    if (_currentSession) _currentSession->Score = AddMoney(_currentSession->Score, changeAmount);
    NonMiniGameRelatedScoreUpdated().Raise(changeAmount, feedbackTypes);
}

void LevelManager::OnRealSecondaryScoreUpdated(int changeAmount, const FeedbackTypes& feedbackTypes) {
    if (_currentSession)
        _currentSession->SecondaryScore = AddMoney(_currentSession->SecondaryScore, changeAmount);
    NonMiniGameRelatedSecondaryScoreUpdated().Raise(changeAmount, feedbackTypes);
}

// Here `levelIndex` is the level within the inner game, compared with MiniGameLevel(), and not the
// player's career index. The first record matching type and level is used; without one the
// dialogue gets control back as after a failure.
void LevelManager::LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted) {
    if (!MGSBridge::Instance()) return;
    const LevelData* match = nullptr;
    for (const LevelData& record : _completeList)
        if (record.MiniGameType() == type && record.MiniGameLevel() == levelIndex) {
            match = &record;
            break;
        }
    if (!match) {
        HandBackAsFailure();
        return;
    }
    _currentLevelData = *match;
    // An inner game belongs to the dialogue level: a restart of that level replaces it too.
    _innerGeneration = std::make_shared<LoadGeneration>(LoadGeneration{_generation, false});
    LoadInnerTemplate(*match, restarted);
}

// Unlike a level of the playing list, an inner game that cannot be loaded is not skipped to the
// next; each failure hands back to the dialogue.
void LevelManager::LoadInnerTemplate(const LevelData& record, bool restarted) {
    const TemplateReference* reference = _miniGamePrefabs.TemplateFor(record.MiniGameType());
    if (!reference || !reference->HasValidAddress()) {
        LogExceptionMessage("Address of minigame is not valid");
        SendNoMiniGameEvent(Session().CurrentLevelIndex(), record.LevelID());
        LogExceptionMessage(kNoCompatible);
        HandBackAsFailure();
        return;
    }
    _loadHandle = engine::Addressables::LoadAssetAsync<engine::Template>(reference->address);
    const LevelIDs levelId = record.LevelID();
    // Copied for the handler, because a restart puts a new object in `_innerGeneration` while this
    // load may still be pending.
    Generation generation = _innerGeneration;
    _loadHandle.Completed().Subscribe(
        [this, levelId, restarted, generation](engine::AsyncOperationHandle<engine::Template> handle) {
            if (generation->Live()) OnInnerTemplateLoaded(handle, levelId, restarted);
        },
        this);
}

void LevelManager::OnInnerTemplateLoaded(engine::AsyncOperationHandle<engine::Template> handle,
                                         LevelIDs levelId, bool restarted) {
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError(kNotSucceeded);
        HandBackAsFailure();
        return;
    }
    if (!handle.Result()->GetComponent<MiniGameManager>()) {
        SendNoMiniGameEvent(Session().CurrentLevelIndex(), levelId);
        LogExceptionMessage(kNoCompatible);
        HandBackAsFailure();
        return;
    }
    // The new record keeps the dialogue level's index, read from the old record before the
    // assignment replaces it. `_levelTemplate` is left as it was, for the return to the dialogue.
    _currentSession =
        PrivateSessionData::Build(Session().CurrentLevelIndex(), *_currentLevelData, handle.Result());
    // Only the start is subscribed on this path; completion comes in through
    // LevelSessionCompletedForCallableMGS.
    MiniGameSystemManager::MiniGameStarted().Subscribe(this, &LevelManager::OnMiniGameStartedCallback);
    LevelDataLoaded_CallableMGS().Raise(restarted);
    TL_AdUtility::ShowInterstitialAd("");
}

void LevelManager::HandBackAsFailure() {
    if (MGSBridge* bridge = MGSBridge::Instance()) bridge->ReturnToMainWorld(nullptr, false, true);
}

void LevelManager::RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex) {
    LevelRestarted().Raise();
    MiniGameSystemManager::MiniGameStarted().Unsubscribe(this, &LevelManager::OnMiniGameStartedCallback);
    // Drops an inner load still under way without touching the dialogue level's own generation.
    if (_innerGeneration) _innerGeneration->replaced = true;
    LoadLevelForCallableMGS(type, levelIndex, true);
}

// Brings the record back to the playing list's level after an inner game. `_currentLevelData` has
// to be looked up again, since the inner game's record had replaced it.
void LevelManager::SetPrivateSessionData(MiniGameManager* manager) {
    if (_levels.empty()) return;
    const int index = Session().CurrentLevelIndex();
    _currentLevelData = _levels[static_cast<std::size_t>(Reduce(index, _levels.size()))];
    // The dialogue level's own template stays the session's; the given instance stands for it.
    _currentSession = PrivateSessionData::Build(index, *_currentLevelData, _levelTemplate);
    _currentSession->MinigameManagerPrefab = manager;
}

void LevelManager::LevelSessionCompletedForCallableMGS() {
    // Opened before the raise, so what the listeners store for the completion falls into one
    // transaction, as it does for a level that finishes by itself.
    engine::PrefsTransaction commit;
    if (LevelSessionCompleted().HasSubscribers())
        LevelSessionCompleted().Raise(LevelResult::InnerMiniGameReturned());
}

// Looks one past the current index and wraps round: at index 4 of 5 levels it gives the type of
// the first. An empty list answers Tinder, like a session without a record.
MiniGameTypes LevelManager::GetNextMiniGameType() const {
    if (_levels.empty()) return MiniGameTypes::Tinder;
    return _levels[static_cast<std::size_t>(Reduce(Session().CurrentLevelIndex() + 1, _levels.size()))]
        .MiniGameType();
}

}  // namespace game
