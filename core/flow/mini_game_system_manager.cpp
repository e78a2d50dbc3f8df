/*
 * Runs one current mini-game at a time through its life, from a loaded level to its disposal, and
 * lets micro-games open around and inside that life. A level-loaded event instantiates the
 * session's template, and from then on the mini-game's own phase events call the handlers here,
 * which decide what comes next. Where a micro-game or the closing snapshot must finish first, the
 * rest of the phase is kept as a continuation in _waits, and disposal clears that set so that
 * nothing left over runs against the next mini-game. The current mini-game, the play timer and the
 * relayed events sit in shared static state, so outside listeners can subscribe without knowing
 * which mini-game is running. Initialize has to run before levels are loaded, because it makes the
 * level subscriptions and captures the render defaults that disposal restores.
 */
#include "core/flow/mini_game_system_manager.h"

#include <utility>

#include "core/contracts/main_scene.h"
#include "core/contracts/play.h"
#include "core/contracts/screens.h"
#include "core/data/game_config.h"
#include "core/flow/dialog_mini_game_manager.h"
#include "core/flow/level_events.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/ui/mini_game_description_overlay_ui.h"
#include "core/ui/ui_manager.h"
#include "core/utils/tiktok_event_keys.h"
#include "engine/core/event_registry.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "services/facade/tl_ad_utility.h"
#include "services/root/transport_layer.h"

namespace game {

namespace {

// State shared by the static accessors and the member functions. The constructor registers the
// start event under its name, so reaching this state through S() is what makes that registration
// happen.
struct MiniGameSystemStatics {
    MiniGameSystemStatics() {
        engine::EventRegistry::Register("MiniGameSystem.Managers.MiniGameSystemManager", "MiniGameStarted",
                                        contracts::MiniGameStarted());
    }
    engine::Event<MiniGameTypes, const LevelResult&> miniGameFinished;
    engine::Event<> startedWithHideRestartOption;
    engine::Event<> finishedWithHideRestartOption;
    engine::Event<> restartedWithoutOwnRestartOption;
    engine::Event<> restartedWithHasOwnRestartOption;
    MiniGameSystemManager::ScoreEvent scored;
    MiniGameSystemManager::ScoreEvent secondaryScored;
    engine::Event<glm::vec3, glm::quat> inGameKeyCollected;
    // Both are read with get() and may yield null: current is empty before the first start and
    // after a disposal, so the handlers check it before use.
    engine::Ref<MiniGameSystemManager> instance;
    engine::Ref<MiniGameManager> current;
    // The play timer.
    float gamePlayTime = 0;
    // Engine time at which play began. The elapsed time is the present engine time minus this
    // value.
    float gamePlayStartTime = 0;
    bool gamePlayTimeSentOnThisGameplay = false;  // the timer is stopped
};

MiniGameSystemStatics& S() {
    return engine::StaticState<MiniGameSystemStatics>();
}

// Gives an empty string when there is no session, so the micro-game rules can be asked without a
// check at the call.
std::string SessionLetter() {
    const SessionData* session = LevelEvents::Session();
    return session ? session->GameType() : std::string();
}

}  // namespace

// ---- statics ----

engine::Event<MiniGameTypes>& MiniGameSystemManager::MiniGameStarted() {
    S();  // named for the telemetry layer
    return contracts::MiniGameStarted();
}
engine::Event<MiniGameTypes, const LevelResult&>& MiniGameSystemManager::MiniGameFinished() {
    return S().miniGameFinished;
}
engine::Event<>& MiniGameSystemManager::MiniGameStartedWithHideRestartOption() {
    return S().startedWithHideRestartOption;
}
engine::Event<>& MiniGameSystemManager::MiniGameFinishedWithHideRestartOption() {
    return S().finishedWithHideRestartOption;
}
engine::Event<>& MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption() {
    return S().restartedWithoutOwnRestartOption;
}
engine::Event<>& MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption() {
    return S().restartedWithHasOwnRestartOption;
}
MiniGameSystemManager::ScoreEvent& MiniGameSystemManager::MiniGameScored() {
    return S().scored;
}
MiniGameSystemManager::ScoreEvent& MiniGameSystemManager::MiniGameSecondaryScored() {
    return S().secondaryScored;
}
engine::Event<glm::vec3, glm::quat>& MiniGameSystemManager::MiniGameInGameKeyCollected() {
    return S().inGameKeyCollected;
}
void MiniGameSystemManager::RegisterNamedEvents() {
    S();
}

MiniGameSystemManager* MiniGameSystemManager::S_MiniGameSystemManager() {
    return S().instance.get();
}
MiniGameManager* MiniGameSystemManager::CurrentMiniGameManager() {
    return S().current.get();
}
void MiniGameSystemManager::SetCurrentMiniGameManager(MiniGameManager* manager) {
    S().current = manager;
}

// The imposed settings stay in force until RestoreDefaults, which DisposeMiniGame calls.
void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(
    const ILightAndShadowSettingsOverridable& settings) {
    RenderSettingsOverride::Impose(settings);
}

void MiniGameSystemManager::Snapshot(engine::Camera* targetCamera, bool isInstant,
                                     std::function<void()> onComplete) {
    _snapshot.Snapshot(targetCamera, isInstant, std::move(onComplete));
}

// ---- play timer ----

float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
    MiniGameSystemStatics& s = S();
    // With stopNow, a timer that has already stopped returns its frozen value. Started at 10 and
    // stopped at 25, it holds 15, and a later stopNow call at 40 still returns 15.
    if (stopNow && s.gamePlayTimeSentOnThisGameplay) return s.gamePlayTime;
    s.gamePlayTime = engine::Time::time() - s.gamePlayStartTime;
    // Either flag marks the timer as stopped once the time is measured. The start time is not
    // moved here; ResetStartTime does that.
    if (stopNow || reset) s.gamePlayTimeSentOnThisGameplay = true;
    return s.gamePlayTime;
}

// Moves the start to the present and clears the measured value but leaves the stopped flag alone,
// so a new round has to begin through StartPlayTimer.
void MiniGameSystemManager::ResetStartTime() {
    S().gamePlayTime = 0;
    S().gamePlayStartTime = engine::Time::time();
}

float MiniGameSystemManager::GamePlayStartTime() {
    return S().gamePlayStartTime;
}

void MiniGameSystemManager::StartPlayTimer() {
    // The flag is cleared first because a set flag makes StopPlayTimer return without measuring,
    // which would leave the new round at 0.
    S().gamePlayTimeSentOnThisGameplay = false;
    ResetStartTime();
}

void MiniGameSystemManager::StopPlayTimer() {
    MiniGameSystemStatics& s = S();
    // The first stop wins. A level restarted after its mini-game has finished passes here a second
    // time and keeps the time measured at the finish.
    if (s.gamePlayTimeSentOnThisGameplay) return;
    s.gamePlayTime = engine::Time::time() - s.gamePlayStartTime;
    s.gamePlayTimeSentOnThisGameplay = true;
}

// ---- set-up ----

void MiniGameSystemManager::Initialize(const MiniGamesPrefabList& /*miniGamesPrefabList*/) {
    // Published first, so the static accessor already finds this object while the rest of the
    // set-up runs.
    S().instance = this;
    _snapshot = SnapshotTransition(_snapshotCamera.get(), _backgroundImage.get());
    _snapshot.CreateTexture();
    // The defaults must be captured before a mini-game imposes its own light and shadow settings,
    // or disposal would bring those back instead of the scene's.
    RenderSettingsOverride::CaptureDefaults();
    LevelEvents::LevelDataLoaded().Subscribe(this, &MiniGameSystemManager::OnLevelDataLoaded);
    LevelEvents::LevelDataLoaded_CallableMGS().Subscribe(
        this, &MiniGameSystemManager::OnLevelDataLoaded_CallableMGS);
    LevelEvents::LevelRestarted().Subscribe(this, &MiniGameSystemManager::OnLevelRestarted);
    LevelEvents::LevelSessionStarted().Subscribe(this, &MiniGameSystemManager::OnLevelSessionStarted);
}

// ---- pending waits ----

void MiniGameSystemManager::DropPendingWaits() {
    // Each continuation checks that its own token is still in this set before it acts, so clearing
    // the set also silences callbacks that arrive later, such as a snapshot that completes after a
    // restart.
    _waits.Clear();
}

// Opens a micro-game for the mini-game and calls finished once no micro-game is left for it, or
// once the opening has failed. The call returns before that happens, so callers must leave the
// rest of their phase to finished and return.
void MiniGameSystemManager::OpenAndAwaitMicroGame(MiniGameManager& instance, MicroGameTypes type,
                                                  MicroGameSlot slot,
                                                  std::function<void(MicroGameManager&)> started,
                                                  std::function<void(MiniGameManager&)> finished) {
    MicroGameSystemManager* micro = MicroGameSystemManager::Instance();
    if (!micro) {
        engine::Debug::LogError(
            "MiniGameSystemManager: no micro-game orchestrator; the level goes on without " +
            MicroGameTypeName(type));
        // Without an orchestrator the continuation runs at once, inside this call, so the level
        // does not stall on a wait that nothing would end.
        finished(instance);
        return;
    }
    // The callbacks can outlive these objects, so they hold references that are checked for null
    // when they run instead of raw pointers.
    engine::Ref<MiniGameManager> served(&instance);
    engine::Ref<MiniGameSystemManager> self(this);
    engine::Ref<MicroGameSystemManager> microRef(micro);
    // The wait lasts while its finish subscription is in the set; whichever way it ends first (the
    // last micro-game's finish or an open that failed) takes it out, with the start subscription.
    struct Tokens {
        engine::SubscriptionToken finish, start;
    };
    // Shared because the lambdas are built before the subscriptions exist: they capture the holder
    // now and read the tokens from it later.
    auto tokens = std::make_shared<Tokens>();
    auto proceed = [self, served, finished, tokens] {
        MiniGameSystemManager* orchestrator = self.get();
        // Removing the finish token doubles as the test that the wait is still open. It fails when
        // the wait has already ended or was dropped by a disposal, so finished runs at most once.
        if (!orchestrator || !orchestrator->_waits.Remove(tokens->finish)) return;
        orchestrator->_waits.Remove(tokens->start);
        if (MiniGameManager* m = served.get()) finished(*m);
    };
    tokens->start = _waits.Add(
        MicroGameSystemManager::MicroGameStarted(),
        [served, started, slot, type](MicroGameManager* microGame) {
            // The start event is common to all micro-games, so those of another mini-game or
            // another type are passed over.
            if (!microGame || microGame->MiniGame() != served.get() || microGame->MicroGameType() != type)
                return;
            // Records the slot on the micro-game before the caller's started callback sees it.
            microGame->SetLevelSlot(slot);
            if (started) started(*microGame);
        },
        this);
    tokens->finish = _waits.Add(
        MicroGameSystemManager::MicroGameFinished(),
        [served, microRef, proceed](bool) {
            // Another micro-game's finish (one left over from a restarted level) does not count.
            MicroGameSystemManager* m = microRef.get();
            // The event does not say which micro-game ended, so the orchestrator is asked whether
            // this mini-game still has one. With two open, the first finish leaves the wait
            // standing and the second ends it. If the orchestrator itself is gone, the wait ends
            // too.
            if (!m || !m->HasMicroGameFor(served.get())) proceed();
        },
        this);
    // Comes after both subscriptions, so a start or finish raised during this call is not missed.
    // The same proceed is handed over for an opening that fails.
    micro->InstantiateMicroGame(&instance, type, {}, {}, {}, {}, proceed);
}

// Runs then once, at the next event that all micro-games are finished, and skips it if the
// mini-game is gone by that time. Call it before asking the micro-games to close, since an event
// raised earlier is not seen.
void MiniGameSystemManager::AwaitAllMicroGamesClosed(MiniGameManager& instance,
                                                     std::function<void(MiniGameManager&)> then) {
    engine::Ref<MiniGameManager> served(&instance);
    _waits.AddOnce(
        MicroGameSystemManager::AllMicroGamesFinished(),
        [served, then] {
            if (MiniGameManager* m = served.get()) then(*m);
        },
        this);
}

// ---- slots and rules ----

std::optional<MicroGameTypes> MiniGameSystemManager::SlotType(const std::vector<int>& slots) const {
    // Looks up the micro-game configured for the present level. The session's modded level index
    // is the position in the list, and an empty result means that no micro-game is planned: no
    // session, a position outside the list, or an empty slot.
    const SessionData* session = LevelEvents::Session();
    if (!session) return std::nullopt;
    const int position = session->ModdedLevelIndex();
    if (position < 0 || position >= static_cast<int>(slots.size())) return std::nullopt;
    const int value = slots[static_cast<std::size_t>(position)];
    // Slots count from 1, and anything below that means empty. For the slots {0, 3}, position 0
    // gives no type and position 1 gives the enum value 2.
    if (value < 1) return std::nullopt;
    return static_cast<MicroGameTypes>(value - 1);
}

// Asks whether a micro-game should run while the mini-game is not active: at the front before its
// activation, at the end after its deactivation. A slot already paid in this level is refused, so
// the same slot does not open twice.
bool MiniGameSystemManager::ShouldOpenOutside(MiniGameManager& instance, std::optional<MicroGameTypes> type,
                                              bool restarted, MicroGameSlot slot) const {
    const MicroGameSystemManager* micro = MicroGameSystemManager::Instance();
    // The type is tested first because it is dereferenced further along the same expression.
    return type && micro && !GameDataManager::MicroGamePaidThisLevel(slot) &&
           micro->CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
               instance.GameType(), *type, restarted, SessionLetter(), instance.IsRewardedObjectsValid(),
               instance.ObjectPrizeForRewardedObjectPopupWithMoney);
}

// The counterpart for micro-games that run while the mini-game is active: at the front after its
// object is switched on, at the end before the closing snapshot. The slot and type conditions are
// the same as for the outside case.
bool MiniGameSystemManager::ShouldOpenInside(MiniGameManager& instance, std::optional<MicroGameTypes> type,
                                             bool restarted, MicroGameSlot slot) const {
    const MicroGameSystemManager* micro = MicroGameSystemManager::Instance();
    return type && micro && !GameDataManager::MicroGamePaidThisLevel(slot) &&
           micro->CheckMicroGameShouldOpenInsideOfMinigamesActivation(
               instance.GameType(), *type, restarted, SessionLetter(), instance.IsRewardedObjectsValid(),
               instance.ObjectPrizeForRewardedObjectPopupWithMoney);
}

// ---- start ----

void MiniGameSystemManager::OnLevelDataLoaded(bool restarted) {
    // The session supplies both the template and the level index, so without one nothing can be
    // started.
    const SessionData* session = LevelEvents::Session();
    if (!session) {
        engine::Debug::LogError("MiniGameSystemManager: a level was loaded without a session record");
        return;
    }
    StartMiniGame(session->MiniGameTemplate(), session->MiniGameLevelIndex(), restarted, false);
}

void MiniGameSystemManager::OnLevelDataLoaded_CallableMGS(bool restarted) {
    const SessionData* session = LevelEvents::Session();
    if (!session) {
        engine::Debug::LogError(
            "MiniGameSystemManager: an inner mini-game was loaded without a session record");
        return;
    }
    // The last argument marks an inner mini-game. It is not handed to the bridge as a dialog, and
    // its after-deactivation event is not subscribed, so it has to be ended through
    // DisposeInnerMinigame.
    StartMiniGame(session->MiniGameTemplate(), session->MiniGameLevelIndex(), restarted, true);
}

// Creates the mini-game and takes it to its first phase, directly or after an outside front
// micro-game. From there the phase events drive the flow.
void MiniGameSystemManager::StartMiniGame(std::shared_ptr<const engine::Template> miniGameTemplate,
                                          int miniGameLevel, bool restarted, bool callable) {
    // Kept in a member because the front micro-game's continuation reads it after this function
    // has returned.
    _miniGameLevelIndex = miniGameLevel;
    engine::GameObject* root = miniGameTemplate ? miniGameTemplate->Instantiate(transform(), true) : nullptr;
    MiniGameManager* instance = root ? root->GetComponent<MiniGameManager>() : nullptr;
    if (!instance) {
        engine::Debug::LogError(
            "MiniGameSystemManager: the level's template holds no mini-game; nothing starts");
        // A root without a manager would never be disposed by the normal path, as that path works
        // from the current manager.
        if (root) engine::Object::Destroy(root);
        return;
    }
    // Set before subscribing, since the handlers find their mini-game through this value and
    // return early or fall back when it is null.
    SetCurrentMiniGameManager(instance);
    if (!callable)
        if (auto* dialog = root->GetComponent<DialogMiniGameManager>())
            if (MGSBridge* bridge = MGSBridge::Instance()) bridge->SetDialogMinigameManager(dialog);
    SubscribeTo(*instance, callable);

    const std::optional<MicroGameTypes> front = SlotType(GameConfig::FrontMicroGameOrder());
    // The mini-game waits unactivated while this micro-game runs. Its continuation passes false
    // for restarted, whatever value came in.
    if (ShouldOpenOutside(*instance, front, restarted, MicroGameSlot::Front)) {
        OpenAndAwaitMicroGame(
            *instance, *front, MicroGameSlot::Front,
            [this](MicroGameManager& microGame) {
                // A 3D micro-game needs the transition camera off when it starts. For a 2D one the
                // camera stays as it is until OnAfterActivatedFinished switches it off.
                if (!microGame.Is2DGame) SetTransitionCameraActive(false);
            },
            [this](MiniGameManager& served) { served.BeforeActivationMiniGame(_miniGameLevelIndex, false); });
        return;
    }
    instance->BeforeActivationMiniGame(_miniGameLevelIndex, restarted);
}

// Every subscription made here needs its match in UnsubscribeFrom, so change the two together.
void MiniGameSystemManager::SubscribeTo(MiniGameManager& instance, bool callable) {
    instance.RestartedInternally.Subscribe(this, &MiniGameSystemManager::OnRestartedInternally);
    instance.ClosingMiniGameSequenceFinished.Subscribe(this, &MiniGameSystemManager::OnMiniGameFinished);
    instance.BeforeActivatedFinished.Subscribe(this, &MiniGameSystemManager::OnBeforeActivatedFinished);
    instance.AfterActivatedFinished.Subscribe(this, &MiniGameSystemManager::OnAfterActivatedFinished);
    instance.ClosingMiniGameSequenceStarted.Subscribe(
        this, &MiniGameSystemManager::OnClosingMiniGameSequenceStarted);
    instance.DelayedClosingMiniGameSequenceStarted.Subscribe(
        this, &MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted);
    instance.BeforeDeactivateFinished.Subscribe(this, &MiniGameSystemManager::OnBeforeDeactivateFinished);
    // An inner mini-game ends through the bridge instead of the closing phases.
    if (!callable)
        instance.AfterDeactivateFinished.Subscribe(this, &MiniGameSystemManager::OnAfterDeactivateFinished);
    instance.RewardedPopupOpening.Subscribe(this, &MiniGameSystemManager::OnRewardedPopupOpening);
    instance.Scored.Subscribe(this, &MiniGameSystemManager::OnMiniGameScored);
    instance.SecondaryScored.Subscribe(this, &MiniGameSystemManager::OnMiniGameSecondaryScored);
    instance.InGameKeyCollected.Subscribe(this, &MiniGameSystemManager::OnMiniGameInGameKeyCollected);
}

// Takes no callable flag and covers the full set for both kinds of mini-game. It must run before
// the mini-game is destroyed, so that its last events do not reach the handlers during disposal.
void MiniGameSystemManager::UnsubscribeFrom(MiniGameManager& instance) {
    instance.RestartedInternally.Unsubscribe(this, &MiniGameSystemManager::OnRestartedInternally);
    instance.ClosingMiniGameSequenceFinished.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameFinished);
    instance.BeforeActivatedFinished.Unsubscribe(this, &MiniGameSystemManager::OnBeforeActivatedFinished);
    instance.AfterActivatedFinished.Unsubscribe(this, &MiniGameSystemManager::OnAfterActivatedFinished);
    instance.ClosingMiniGameSequenceStarted.Unsubscribe(
        this, &MiniGameSystemManager::OnClosingMiniGameSequenceStarted);
    instance.DelayedClosingMiniGameSequenceStarted.Unsubscribe(
        this, &MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted);
    instance.BeforeDeactivateFinished.Unsubscribe(this, &MiniGameSystemManager::OnBeforeDeactivateFinished);
    instance.AfterDeactivateFinished.Unsubscribe(this, &MiniGameSystemManager::OnAfterDeactivateFinished);
    instance.RewardedPopupOpening.Unsubscribe(this, &MiniGameSystemManager::OnRewardedPopupOpening);
    instance.Scored.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameScored);
    instance.SecondaryScored.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameSecondaryScored);
    instance.InGameKeyCollected.Unsubscribe(this, &MiniGameSystemManager::OnMiniGameInGameKeyCollected);
}

// ---- activation ----

void MiniGameSystemManager::OnBeforeActivatedFinished(bool isRestarted) {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    // Switched on before the inside check, so a micro-game opened there runs with the mini-game's
    // object already active.
    instance->gameObject()->SetActive(true);
    const std::optional<MicroGameTypes> front = SlotType(GameConfig::FrontMicroGameOrder());
    if (ShouldOpenInside(*instance, front, isRestarted, MicroGameSlot::Front)) {
        OpenAndAwaitMicroGame(
            *instance, *front, MicroGameSlot::Front, {},
            [this, isRestarted](MiniGameManager& served) { CompleteActivation(served, isRestarted); });
        return;
    }
    CompleteActivation(*instance, isRestarted);
}

// Last step before play, reached directly or after an inside front micro-game.
void MiniGameSystemManager::CompleteActivation(MiniGameManager& instance, bool isRestarted) {
    if (MicroGameSystemManager* micro = MicroGameSystemManager::Instance())
        micro->OpenStayingOpenMicroGames(&instance, isRestarted);
    const SessionData* session = LevelEvents::Session();
    if (UIManager* ui = contracts::MainSceneUI(); ui && session) {
        // The two tests are independent, so a level can have both bubble overlays.
        // OnBeforeDeactivateFinished closes them again.
        if (session->IsPrimaryMoneyBubbledLevel())
            ui->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
        if (session->IsSecondaryMoneyBubbledLevel())
            ui->OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    }
    // Started only now, so time spent in a front micro-game does not count as play time, and
    // before AfterActivationMiniGame, so code run by that call already sees the new timer.
    StartPlayTimer();
    // The call below can end with this mini-game destroyed, which would leave the plain reference
    // dangling. The checked reference and the comparison with the current manager tell whether it
    // is still the one in play.
    engine::Ref<MiniGameManager> served(&instance);
    instance.AfterActivationMiniGame();
    // A listener of the start may have restarted the level meanwhile.
    if (MiniGameManager* m = served.get(); m && m == CurrentMiniGameManager() && m->HasFailScreen())
        BindSecondChance(*m, true);
}

void MiniGameSystemManager::OnAfterActivatedFinished() {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    SetTransitionCameraActive(false);
    // Read before the start event is raised, because a listener may dispose the mini-game, and the
    // instance must not be touched after that.
    const bool hideRestart = instance->HideRestartButton();
    MiniGameStarted().Raise(instance->GameType());
    if (hideRestart) MiniGameStartedWithHideRestartOption().Raise();
}

// Connects the second-chance buttons and the watched-ad event straight to the mini-game. These
// events outlive it, so disposal has to call this with bind set to false before the object is
// destroyed.
void MiniGameSystemManager::BindSecondChance(MiniGameManager& instance, bool bind) {
    engine::Event<>& watch = contracts::SecondChanceWatchRewardedClicked();
    engine::Event<>& noThanks = contracts::SecondChanceNoThanksClicked();
    auto& adWatched = TL_AdUtility::OnRewardedAdWatched();
    if (bind) {
        adWatched.Subscribe(&instance, &MiniGameManager::OnRewardedAdWatched);
        watch.Subscribe(&instance, &MiniGameManager::OnRewardedPressed);
        noThanks.Subscribe(&instance, &MiniGameManager::OnNoThanksPressed);
        return;
    }
    adWatched.Unsubscribe(&instance, &MiniGameManager::OnRewardedAdWatched);
    watch.Unsubscribe(&instance, &MiniGameManager::OnRewardedPressed);
    noThanks.Unsubscribe(&instance, &MiniGameManager::OnNoThanksPressed);
}

void MiniGameSystemManager::SetTransitionCameraActive(bool active) {
    if (engine::Camera* camera = _transitionCamera.get()) camera->gameObject()->SetActive(active);
}

// ---- play ----

void MiniGameSystemManager::OnMiniGameScored(int amount, const FeedbackTypes& feedbackTypes) {
    // Relays the event of the current mini-game to the static one, so score listeners subscribe
    // once and not again for every new mini-game.
    MiniGameScored().Raise(amount, feedbackTypes);
}

void MiniGameSystemManager::OnMiniGameSecondaryScored(int amount, const FeedbackTypes& feedbackTypes) {
    MiniGameSecondaryScored().Raise(amount, feedbackTypes);
}

void MiniGameSystemManager::OnMiniGameInGameKeyCollected(glm::vec3 screenPosition, glm::quat rotation) {
    MiniGameInGameKeyCollected().Raise(screenPosition, rotation);
}

void MiniGameSystemManager::OnRewardedPopupOpening() {
    MiniGameSystemStatics& s = S();
    // Refreshes the measured time without stopping the clock. Started at 10 with the popup opening
    // at 30, the stored value becomes 20 and time keeps running; a timer already stopped keeps its
    // value.
    if (!s.gamePlayTimeSentOnThisGameplay) s.gamePlayTime = engine::Time::time() - s.gamePlayStartTime;
}

void MiniGameSystemManager::OnRestartedInternally() {
    MiniGameManager* instance = CurrentMiniGameManager();
    // With no current mini-game, the restart is reported as one without its own restart option.
    if (instance && instance->HasOwnRestartSystem()) {
        MiniGameRestartedWithHasOwnRestartOption().Raise();
    } else {
        MiniGameRestartedWithoutOwnRestartOption().Raise();
    }
}

// ---- closing ----

void MiniGameSystemManager::OnClosingMiniGameSequenceStarted(bool /*isSuccessful*/) {
    if (MicroGameSystemManager* micro = MicroGameSystemManager::Instance())
        micro->CloseMicroGamesOnMiniGameFinish(CurrentMiniGameManager());
}

void MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted() {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    MicroGameSystemManager* micro = MicroGameSystemManager::Instance();
    if (!micro) {
        instance->VanishMinigame();
        return;
    }
    // The wait is registered before the close request below. In the other order, micro-games that
    // close at once would raise their event unheard and the mini-game would never vanish.
    AwaitAllMicroGamesClosed(*instance, [](MiniGameManager& served) { served.VanishMinigame(); });
    micro->CloseMicroGamesOnMiniGameDelayedFinish();
}

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful, const AnalyticsParameters& parameters) {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    // With a bridge present, neither the timer stop nor the completion event happens here; the
    // deactivation below goes ahead in both cases.
    if (!MGSBridge::Instance()) {
        // Must precede the analytics call, which reads the stored time as the level's duration.
        StopPlayTimer();
        SendLevelCompleteAnalyticEvent(isSuccessful, parameters);
    }
    instance->BeforeDeactivateMiniGame();
}

void MiniGameSystemManager::OnBeforeDeactivateFinished(bool restarted) {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    if (UIManager* ui = contracts::MainSceneUI()) {
        // Closed without asking the session whether they were opened for this level.
        ui->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
        ui->CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
    }
    const std::optional<MicroGameTypes> end = SlotType(GameConfig::EndMicroGameOrder());
    // An inside end micro-game comes before the snapshot, so the picture is taken only when it is
    // over.
    if (ShouldOpenInside(*instance, end, restarted, MicroGameSlot::End)) {
        OpenAndAwaitMicroGame(*instance, *end, MicroGameSlot::End, {},
                              [this](MiniGameManager& served) { TakeClosingSnapshot(served); });
        return;
    }
    TakeClosingSnapshot(*instance);
}

// Takes a picture through the mini-game's camera and, once it is ready, switches on the transition
// camera and starts the last deactivation phase.
void MiniGameSystemManager::TakeClosingSnapshot(MiniGameManager& instance) {
    engine::Ref<MiniGameManager> served(&instance);
    // Each wait follows its own snapshot: one left over from a disposed mini-game (a restart within
    // the snapshot time) ends nothing of the next mini-game's.
    const std::uint64_t snapshot = ++_closingSnapshots;
    // Held through a shared pointer because the lambda is created before its own token is known
    // and reads it when it runs.
    auto token = std::make_shared<engine::SubscriptionToken>();
    *token = _waits.Add(
        _closingSnapshotTaken,
        [this, served, snapshot, token](std::uint64_t taken) {
            // Suppose a restart drops snapshot 4 and the next mini-game takes snapshot 5: the late
            // completion of 4 still raises the event, but the new wait compares 4 with 5 and
            // stays.
            if (taken != snapshot) return;
            const engine::Ref<MiniGameManager> waited = served;
            if (!_waits.Remove(*token)) return;
            MiniGameManager* m = waited.get();
            if (!m) return;
            // The transition camera is on before the mini-game deactivates, so there is a camera
            // to render when the mini-game's own goes away.
            SetTransitionCameraActive(true);
            m->AfterDeactivateMinigame();
        },
        this);
    // The snapshot may complete after this object is gone, so its callback checks a reference
    // instead of using this.
    engine::Ref<MiniGameSystemManager> self(this);
    Snapshot(instance.MiniGameCamera(), false, [self, snapshot] {
        if (MiniGameSystemManager* orchestrator = self.get())
            orchestrator->_closingSnapshotTaken.Raise(snapshot);
    });
}

void MiniGameSystemManager::OnAfterDeactivateFinished(bool isSuccessful) {
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    // Stored because an end micro-game may run first, and its continuation reads the outcome from
    // here when it disposes the mini-game.
    _isSuccessful = isSuccessful;
    const std::optional<MicroGameTypes> end = SlotType(GameConfig::EndMicroGameOrder());
    if (ShouldOpenOutside(*instance, end, false, MicroGameSlot::End)) {
        OpenAndAwaitMicroGame(*instance, *end, MicroGameSlot::End, {},
                              [this](MiniGameManager&) { DisposeMiniGame(true, _isSuccessful); });
        return;
    }
    DisposeMiniGame(true, isSuccessful);
}

void MiniGameSystemManager::SendLevelCompleteAnalyticEvent(bool isSuccessful,
                                                           const AnalyticsParameters& parameters) {
    AnalyticsParameters event{{"ScreenName", std::string("Game")},
                              {"IsSuccess", isSuccessful},
                              {"m_LevelDuration", S().gamePlayTime}};
    // The three fields set above take precedence: a caller's IsSuccess entry is ignored, while a
    // key not yet present is added.
    for (const auto& [key, value] : parameters) event.AddIfAbsent(key, value);
    TL_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", std::move(event), true);

    const TikTokEventKeyHolder* holder = contracts::TikTokEventKeys();
    const SessionData* session = LevelEvents::Session();
    if (!holder || !session) return;
    // The lookup uses the index plus one, so index 4 asks for the pair of level 5. A level without
    // a pair sends nothing.
    if (const TikTokEventKeyPair* pair = holder->PairForLevel(session->CurrentLevelIndex() + 1))
        TransportLayer::AppTrackingManager().TrackEvent(pair->Key, {}, false);
}

// ---- disposal ----

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
    // Ends the current mini-game and, when isFinished is true, reports its result. A second call
    // finds no current mini-game and does nothing.
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    // Waits and subscriptions go first, so nothing raised during the teardown can start another
    // phase.
    DropPendingWaits();
    UnsubscribeFrom(*instance);
    if (instance->HasFailScreen()) BindSecondChance(*instance, false);
    RenderSettingsOverride::RestoreDefaults();
    const MiniGameTypes type = instance->GameType();
    const bool hideRestart = instance->HideRestartButton();
    // Whatever the finish events need is copied out here, because the instance must not be read
    // once it has been destroyed.
    LevelResult result =
        LevelResult::FinishedMiniGame(isSuccesful, instance->AttributeLevels(), instance->EndGameScore(),
                                      instance->GainScoreFeedbackTypes());
    instance->gameObject()->SetActive(false);
    engine::Object::Destroy(instance->gameObject());
    // Cleared before the events are raised. A listener may start the next level at once, and
    // clearing afterwards would wipe out the manager that it had just set.
    SetCurrentMiniGameManager(nullptr);
    // A restart comes here with isFinished false: the mini-game is removed, but no finish is
    // announced.
    if (!isFinished) return;
    MiniGameFinished().Raise(type, result);
    if (hideRestart) MiniGameFinishedWithHideRestartOption().Raise();
}

void MiniGameSystemManager::OnLevelRestarted() {
    StopPlayTimer();
    MiniGameManager* instance = CurrentMiniGameManager();
    // A mini-game with its own restart system survives the restart and stays current. The others
    // are removed without a finish event, and the reload creates a new one.
    if (instance && !instance->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

// Ends an inner mini-game. It does not raise MiniGameFinished; completion is passed to the level
// flow instead.
void MiniGameSystemManager::DisposeInnerMinigame(bool isFinished, bool /*isSuccesful*/) {
    MiniGameManager* instance = CurrentMiniGameManager();
    bool hideRestart = false;
    if (instance) {
        DropPendingWaits();
        UnsubscribeFrom(*instance);
        if (instance->HasFailScreen()) BindSecondChance(*instance, false);
        // Read while the instance still exists, for use after it has been destroyed.
        hideRestart = instance->HideRestartButton();
        engine::Object::Destroy(instance->gameObject());
        SetCurrentMiniGameManager(nullptr);
    } else {
        engine::Debug::LogError("MiniGameSystemManager: no inner mini-game to dispose");
    }
    // The level is completed even when there was no mini-game to dispose, so the flow does not
    // hang on the missing instance.
    if (isFinished) {
        if (ILevelFlow* flow = LevelEvents::Flow()) {
            flow->LevelSessionCompletedForCallableMGS();
        } else {
            engine::Debug::LogError(
                "MiniGameSystemManager: no level flow to complete the inner mini-game's level");
        }
    }
    if (hideRestart) MiniGameFinishedWithHideRestartOption().Raise();
}

// ---- pause and resume (chest room) ----

void MiniGameSystemManager::PauseMinigame(bool deactivateMinigame) {
    // Only overlays open at this moment are noted, so ResumeMinigame does not bring up one that
    // was not showing. The check has to come before the closing below.
    if (UIManager::IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI))
        _toBeClosedOverlaysList.push_back(OverlayTypes::TutorialHandOverlayUI);
    if (UIManager::IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI))
        _toBeClosedOverlaysList.push_back(OverlayTypes::MiniGameDescriptionOverlayUI);
    if (UIManager* ui = contracts::MainSceneUI())
        for (OverlayTypes overlay : _toBeClosedOverlaysList) ui->CloseOverlay(overlay);
    MiniGameManager* instance = CurrentMiniGameManager();
    if (deactivateMinigame && instance) instance->gameObject()->SetActive(false);
}

void MiniGameSystemManager::ResumeMinigame(bool activateMinigame) {
    UIManager* ui = contracts::MainSceneUI();
    // The list is emptied before the loop runs, so a pause raised while overlays reopen begins a
    // fresh list, and a second resume reopens nothing.
    for (OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) {
        if (ui) ui->OpenOverlay(overlay);
        // Reopening alone is not relied on for these two overlays: each is also told to start its
        // content again.
        if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI)
            MiniGameDescriptionOverlayUI::RestartDescription();
        if (overlay == OverlayTypes::TutorialHandOverlayUI) contracts::RestartTutorialHand().Raise();
    }
    MiniGameManager* instance = CurrentMiniGameManager();
    if (!instance) return;
    // Applied again because other light and shadow settings may have been imposed during the
    // pause. It happens even when the caller does not ask for the object to be activated.
    OpenLightAndShadowSettingsOverridedPrefab(*instance);
    if (activateMinigame) instance->gameObject()->SetActive(true);
}

}  // namespace game
