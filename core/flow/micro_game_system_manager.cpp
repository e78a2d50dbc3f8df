/*
 * Opens micro-games on request, follows them while they are open and closes them when their
 * mini-game finishes. A request is checked, recorded as a pending load and, once its template has
 * arrived, checked again, because the mini-game may have finished, been replaced or been disposed
 * in the meantime. An opened micro-game stays on the open list until it raises Finished, which
 * takes it off the list and destroys its object. Closing has two stages, the mini-game's finish
 * and its delayed finish, and each micro-game's rule picks the stage. AllMicroGamesFinished tells
 * listeners that nothing is left open.
 */
#include "core/flow/micro_game_system_manager.h"

#include <algorithm>
#include <utility>

#include "core/contracts/main_scene.h"
#include "core/contracts/play.h"
#include "core/data/game_config.h"
#include "core/flow/level_events.h"
#include "core/flow/mini_game_manager.h"
#include "core/ui/base_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/event_registry.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// The constructor names the started event, so the first use of this state also registers it.
struct MicroGameSystemStatics {
    MicroGameSystemStatics() {
        engine::EventRegistry::Register("MiniGameSystem.Managers.MicroGameSystemManager", "MicroGameStarted",
                                        contracts::MicroGameStarted());
    }
    engine::Event<> allMicroGamesFinished;
    engine::Ref<MicroGameSystemManager> instance;
};

MicroGameSystemStatics& S() {
    return engine::StaticState<MicroGameSystemStatics>();
}

// The object that carries a micro-game's visible part: the parent of an ISaltScripts micro-game.
engine::GameObject* RootOf(MicroGameManager& microGame) {
    // Opening places this object and finishing destroys it, so both have to go through here.
    // Without a parent object the micro-game's own object is used.
    if (auto* salt = dynamic_cast<ISaltScripts*>(&microGame))
        if (engine::GameObject* parent = salt->ParentGameObject()) return parent;
    return microGame.gameObject();
}

// Gone, or going at the end of this frame.
bool IsGone(const MiniGameManager* miniGame) {
    return !miniGame || miniGame->destroyRequested() || miniGame->gameObject()->destroyRequested();
}

// Callbacks are optional, and calling an empty std::function throws, hence the test.
void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

engine::Event<MicroGameManager*>& MicroGameSystemManager::MicroGameStarted() {
    S();  // named for the telemetry layer
    return contracts::MicroGameStarted();
}
engine::Event<bool>& MicroGameSystemManager::MicroGameFinished() {
    return contracts::MicroGameFinished();
}
engine::Event<>& MicroGameSystemManager::AllMicroGamesFinished() {
    return S().allMicroGamesFinished;
}
MicroGameSystemManager* MicroGameSystemManager::Instance() {
    return S().instance.get();
}
// Called only for the side effect of creating the state, whose constructor registers the name.
void MicroGameSystemManager::RegisterNamedEvents() {
    S();
}

// Has to run before the first request, since requests look up their address in the list copied
// here, by type number. An empty front or end order is filled with -1 for each level, so five
// levels give five entries; an order that already has entries is left alone.
void MicroGameSystemManager::Initialize(const MicroGamesPrefabList& microGamesList) {
    S().instance = this;
    _microGames = microGamesList.MicroGamePrefabs();
    const std::vector<int> none(GameConfig::LevelOrder().size(), -1);
    if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
    if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
}

// ---- opening ----

void MicroGameSystemManager::OpenMicroGame(MiniGameManager* minigameManager, MicroGameTypes microType,
                                           Callback beforeActivation, Callback afterActivation,
                                           Callback beforeDeactivation, Callback afterDeactivation,
                                           Callback loadFailed) {
    InstantiateMicroGame(minigameManager, microType, std::move(beforeActivation), std::move(afterActivation),
                         std::move(beforeDeactivation), std::move(afterDeactivation), std::move(loadFailed));
}

// Ends in one of two ways: loadFailed runs, possibly before this call returns, or the micro-game
// opens and the other four callbacks are attached to its events.
void MicroGameSystemManager::InstantiateMicroGame(MiniGameManager* minigameManager, MicroGameTypes microType,
                                                  Callback beforeActivation, Callback afterActivation,
                                                  Callback beforeDeactivation, Callback afterDeactivation,
                                                  Callback loadFailed) {
    // The second field records whether a mini-game was given at all. Later a null reference alone
    // could not tell a request made without one from a request whose mini-game has gone.
    Request request{minigameManager,
                    minigameManager != nullptr,
                    microType,
                    std::move(beforeActivation),
                    std::move(afterActivation),
                    std::move(beforeDeactivation),
                    std::move(afterDeactivation),
                    std::move(loadFailed)};
    // The type's number is the position in the prefab list. A list shorter than the enumeration is
    // tolerated: types beyond its end fail like those without an address.
    const auto index = static_cast<std::size_t>(microType);
    if (index >= _microGames.size() || !_microGames[index].HasValidAddress()) {
        engine::Debug::LogError("Address of micro game is not valid");
        Run(request.loadFailed);
        return;
    }
    if (!MayOpenFor(request)) {
        Run(request.loadFailed);
        return;
    }
    // The entry must be in the list before the completion is subscribed, because a template
    // already loaded completes at once and looks for it. A fresh id keeps two loads of the same
    // type apart.
    const std::uint64_t id = _nextPendingId++;
    _pendingLoads.push_back({id, minigameManager, microType});
    // A later request overwrites this member, so the callback works with the handle passed to it.
    _loadHandle = engine::Addressables::LoadAssetAsync<engine::Template>(_microGames[index].address);
    // Completes inside this call when the template is loaded already.
    _loadHandle.Completed().Subscribe(
        [this, id,
         request = std::move(request)](engine::AsyncOperationHandle<engine::Template> handle) mutable {
            // Moving the captured request out leaves the callback's copy empty, so it can do its
            // work only once.
            OnTemplateLoaded(id, std::move(request), std::move(handle));
        },
        this);
}

// Takes the load off the pending list first, whatever follows, so a failed load no longer counts
// in HasMicroGameFor. Each early return runs loadFailed and leaves no instance behind.
void MicroGameSystemManager::OnTemplateLoaded(std::uint64_t pendingId, Request request,
                                              engine::AsyncOperationHandle<engine::Template> handle) {
    bool refused = false;
    std::erase_if(_pendingLoads, [pendingId, &refused, &request](const PendingLoad& p) {
        if (p.id != pendingId) return false;
        refused = p.refused;
        // A restart while it loaded hands it over to the replayed level's mini-game.
        request.miniGame = p.miniGame;
        return true;
    });
    // Both tests are needed. If the mini-game finishes during the load and its delayed finish has
    // passed too, MayOpenFor no longer knows about it, but the refused mark is still there.
    // MayOpenFor sees the mini-game the load was handed over to, because the reference was
    // replaced above.
    if (refused || !MayOpenFor(request)) {
        engine::Debug::Log("MicroGameSystemManager: " + MicroGameTypeName(request.type) +
                           " loaded while its mini-game finished; it is not opened");
        Run(request.loadFailed);
        return;
    }
    std::shared_ptr<engine::Template> loaded = handle.Result();
    if (!loaded) {
        engine::Debug::LogError("Loading asset from reference was not succeded!");
        Run(request.loadFailed);
        return;
    }
    // A request made without a mini-game passes here with a null reference; one that had a
    // mini-game and lost it does not.
    if (request.hadMiniGame && IsGone(request.miniGame.get())) {
        engine::Debug::LogWarning("MicroGameSystemManager: " + MicroGameTypeName(request.type) +
                                  " loaded after its mini-game was disposed; it is not opened");
        Run(request.loadFailed);
        return;
    }
    engine::GameObject* root = loaded->Instantiate(transform(), true);
    MicroGameManager* microGame = root ? root->GetComponentInChildren<MicroGameManager>(true) : nullptr;
    if (!microGame) {
        engine::Debug::LogError("MicroGameSystemManager: the template of " + MicroGameTypeName(request.type) +
                                " holds no micro-game");
        // The instance already hangs under this manager and would stay there without a micro-game
        // to finish and remove it.
        if (root) engine::Object::Destroy(root);
        Run(request.loadFailed);
        return;
    }
    // Set before opening because the closing rule and IsOpen go by this type. Left at its default,
    // the micro-game would be taken for a RewardedObjectPopupCharacterRW.
    microGame->SetMicroGameType(request.type);
    Open(*microGame, request);
}

// Everything is wired before the activation at the end, which may raise events inside the call.
// The request's callbacks are moved out, so it can't be used to open a second time.
void MicroGameSystemManager::Open(MicroGameManager& microGame, Request& request) {
    // OnMicroGameFinished is subscribed here, ahead of any closing handler, because
    // CloseMicroGamesOnComplete needs the open list to be up to date.
    microGame.Started.Subscribe(this, &MicroGameSystemManager::OnMicroGameStarted);
    microGame.Finished.Subscribe(this, &MicroGameSystemManager::OnMicroGameFinished);
    // Only a 2D micro-game is switched on here; one that implements ISaltScripts is switched on
    // through its own Enable instead of its game object.
    if (microGame.Is2DGame) {
        if (auto* salt = dynamic_cast<ISaltScripts*>(&microGame)) {
            salt->Enable();
        } else {
            microGame.gameObject()->SetActive(true);
        }
    }
    if (request.beforeActivation)
        microGame.BeforeActivatedFinished.SubscribeOnce(std::move(request.beforeActivation));
    if (request.afterActivation)
        microGame.AfterActivatedFinished.SubscribeOnce(std::move(request.afterActivation));
    if (request.beforeDeactivation)
        microGame.BeforeDeactivatedFinished.SubscribeOnce(std::move(request.beforeDeactivation));
    if (request.afterDeactivation)
        microGame.AfterDeactivatedFinished.SubscribeOnce(std::move(request.afterDeactivation));
    engine::GameObject* root = RootOf(microGame);
    if (microGame.Is2DGame) {
        if (UIManager* ui = contracts::MainSceneUI()) {
            // Placing it gives the root a rectangle transform; made first, so the component handed
            // over is the one that stays.
            ui->Set2DMicroGameUnderOverlay(*engine::RequireRectTransform(*root));
        } else {
            engine::Debug::LogError("MicroGameSystemManager: no UI manager to place a 2D micro-game under");
        }
    }
    // Comes after the placement, so the last place is taken among the siblings it ends up with.
    root->transform()->SetAsLastSibling();
    // Listed before it is activated: one that finished during its own activation would otherwise
    // be added after its removal and stay on the list.
    _openMicroGames.emplace_back(&microGame);
    microGame.ActivateMicroGame(request.miniGame.get());
}

// Passes the start on to the shared event once and then lets go of this micro-game's event.
void MicroGameSystemManager::OnMicroGameStarted(MicroGameManager* manager) {
    manager->Started.Unsubscribe(this, &MicroGameSystemManager::OnMicroGameStarted);
    MicroGameStarted().Raise(manager);
}

// The micro-game leaves the list before the shared event is raised, so a listener asking what is
// open no longer finds it. Its object is destroyed last, after the listeners have run.
void MicroGameSystemManager::OnMicroGameFinished(MicroGameManager* manager, bool rewardedWatched) {
    manager->Finished.Unsubscribe(this, &MicroGameSystemManager::OnMicroGameFinished);
    std::erase_if(_openMicroGames,
                  [manager](const engine::Ref<MicroGameManager>& m) { return m.get() == manager; });
    MicroGameFinished().Raise(rewardedWatched);
    engine::Object::Destroy(RootOf(*manager));
}

// ---- rules ----

const MicroGameConditionWrapper* MicroGameSystemManager::WrapperOf(MicroGameTypes type) const {
    // The first entry of a type wins. A type that is not in the authored list has no rule, so
    // neither activation check lets it open.
    for (const MicroGameConditionWrapper& wrapper : _microGameConditions)
        if (wrapper.MicroGameTypes == type) return &wrapper;
    return nullptr;
}

// Covers the rules drawn in 3D; the next method covers the 2D ones. For one type at most one of
// the two can say yes: the spinner can pass only here, the toolset only there.
bool MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
    MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted, const std::string& gameType,
    bool miniGameHasRewardedObjects, int rewardedObjectPrize) const {
    const MicroGameConditionWrapper* wrapper = WrapperOf(microType);
    const MicroGameOpenCondition* rule = wrapper ? wrapper->CanBeOpenedCondition() : nullptr;
    if (!rule || rule->Is2D()) return false;
    return rule->CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, miniGameHasRewardedObjects,
                                           rewardedObjectPrize);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation(
    MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted, const std::string& gameType,
    bool miniGameHasRewardedObjects, int rewardedObjectPrize) const {
    const MicroGameConditionWrapper* wrapper = WrapperOf(microType);
    const MicroGameOpenCondition* rule = wrapper ? wrapper->CanBeOpenedCondition() : nullptr;
    if (!rule || !rule->Is2D()) return false;
    return rule->CheckMicrogameCanBeOpened(miniGameType, restarted, gameType, miniGameHasRewardedObjects,
                                           rewardedObjectPrize);
}

// Keeps the order of the authored list, which is also the order in which OpenStayingOpenMicroGames
// asks for them. The rules decide alone here; what is already open is not considered.
std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesThatStaysOpenDuringGame(
    MiniGameTypes miniGameType, bool restarted, const std::string& gameType,
    bool miniGameHasRewardedObjects) const {
    std::vector<MicroGameTypes> types;
    for (const MicroGameConditionWrapper& wrapper : _microGameConditions) {
        const MicroGameOpenCondition* rule = wrapper.CanBeOpenedCondition();
        if (rule &&
            rule->CheckMicrogameShouldBeOpenDuringGame(miniGameType, wrapper.MicroGameTypes, restarted,
                                                       gameType, miniGameHasRewardedObjects))
            types.push_back(wrapper.MicroGameTypes);
    }
    return types;
}

// Called for a first try and for a replay alike. Each type is either kept, handed over while it
// loads, or newly requested, so calling it again for the same level adds no duplicates of what is
// open or loading.
void MicroGameSystemManager::OpenStayingOpenMicroGames(MiniGameManager* minigameManager, bool isRestarted) {
    if (!minigameManager) return;
    const SessionData* session = LevelEvents::Session();
    const std::string letter = session ? session->GameType() : std::string();
    for (MicroGameTypes type : GetMicroGamesThatStaysOpenDuringGame(
             minigameManager->GameType(), isRestarted, letter, minigameManager->IsRewardedObjectsValid())) {
        // A restart disposes of the mini-game only: what stayed open over the first try stays open
        // over the replayed level and closes with its finish. A second one beside it would be a
        // second bubble, bar or toolset over the same level.
        if (IsOpen(type)) {
            engine::Debug::Log("MicroGameSystemManager: " + MicroGameTypeName(type) +
                               " is still open from the restarted level; it stays");
            continue;
        }
        // One still loading for the restarted level is not open yet: it opens over the replayed
        // level instead of the mini-game that was disposed, and no second one is asked for.
        if (PendingLoad* pending = PendingLoadOf(type)) {
            pending->miniGame = minigameManager;
            continue;
        }
        OpenMicroGame(minigameManager, type);
    }
}

// Skips refused loads, since those will never open and must not stand in for a new request. The
// pointer refers into the list and holds only until the list changes.
MicroGameSystemManager::PendingLoad* MicroGameSystemManager::PendingLoadOf(MicroGameTypes type) {
    for (PendingLoad& pending : _pendingLoads)
        if (pending.type == type && !pending.refused) return &pending;
    return nullptr;
}

// One that is closing still counts as open until it has raised Finished.
bool MicroGameSystemManager::IsOpen(MicroGameTypes type) const {
    for (MicroGameManager* microGame : OpenMicroGames())
        if (microGame->MicroGameType() == type) return true;
    return false;
}

// ---- closing ----

bool MicroGameSystemManager::ClosesAtDelayedFinish(const MicroGameManager& microGame) const {
    // Without a rule the answer is false, so the micro-game closes at the first stage and can't be
    // left behind over the next level.
    const MicroGameConditionWrapper* wrapper = WrapperOf(microGame.MicroGameType());
    const MicroGameOpenCondition* rule = wrapper ? wrapper->CanBeOpenedCondition() : nullptr;
    if (!rule) {
        engine::Debug::LogError("MicroGameSystemManager: " + MicroGameTypeName(microGame.MicroGameType()) +
                                " is open without a rule; it closes with the mini-game's finish");
        return false;
    }
    return rule->CloseOnMiniGameDelayedFinish();
}

// Unsubscribing first keeps it to one subscription even when the same micro-game is awaited twice;
// otherwise its finish would be handled twice.
void MicroGameSystemManager::AwaitClosing(MicroGameManager& microGame) {
    microGame.Finished.Unsubscribe(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
    microGame.Finished.Subscribe(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
}

// While a mini-game is finishing, only requests for that same mini-game are turned down. With A
// finishing, a request for B or for no mini-game at all still passes.
bool MicroGameSystemManager::MayOpenFor(const Request& request) const {
    MiniGameManager* finishing = _finishingMiniGame.get();
    return !finishing || request.miniGame.get() != finishing;
}

// May run before the delayed finish, when the last awaited micro-game closes early. The finishing
// mini-game is then kept, so late requests for it are still refused, and forgotten only once the
// delayed finish has been reached. The state is reset before the event is raised, so listeners
// start from a clean slate.
void MicroGameSystemManager::RaiseAllMicroGamesFinished() {
    if (_delayedFinishReached) {
        _delayedFinishReached = false;
        _finishingMiniGame = nullptr;
    }
    AllMicroGamesFinished().Raise();
}

// First stage. The finishing mini-game is noted before anything closes, so a handler that runs
// during the closing can't open another micro-game for it. With nothing open, no event is raised
// here; that is left to the delayed finish.
void MicroGameSystemManager::CloseMicroGamesOnMiniGameFinish(MiniGameManager* minigameManager) {
    _finishingMiniGame = minigameManager;
    _delayedFinishReached = false;
    for (PendingLoad& pending : _pendingLoads)
        if (pending.miniGame.get() == minigameManager) pending.refused = true;
    // A closing request may finish a micro-game at once, which removes it from the open list.
    for (MicroGameManager* microGame : OpenMicroGames()) {
        // Left open on purpose: the second stage closes it.
        if (ClosesAtDelayedFinish(*microGame)) continue;
        // One that is closing already is not asked again, but its finish still counts: without
        // that, the last micro-game to go could be one nobody waits for.
        AwaitClosing(*microGame);
        if (microGame->IsClosing()) continue;
        // The mark is set before the request because the micro-game may finish inside it, and code
        // running then has to see it as closing. The false passed on says that no rewarded video
        // was watched.
        microGame->SetIsClosing(true);
        microGame->HandleMicroGameClosingInternal(false);
    }
}

// Second stage. Setting the flag first lets whichever finish comes last, here or later, also
// forget the finishing mini-game.
void MicroGameSystemManager::CloseMicroGamesOnMiniGameDelayedFinish() {
    _delayedFinishReached = true;
    const std::vector<MicroGameManager*> open = OpenMicroGames();
    // With nothing open no Finished will follow, so the event has to be raised directly.
    if (open.empty()) {
        RaiseAllMicroGamesFinished();
        return;
    }
    for (MicroGameManager* microGame : open) {
        // These were asked to close at the first stage and may still be animating; their own
        // finish completes the count.
        if (!ClosesAtDelayedFinish(*microGame)) continue;
        // Subscribed before the forced closing, which can raise Finished inside the call.
        if (!microGame->IsClosing()) AwaitClosing(*microGame);
        microGame->ForceMicroGameClosing(false);
    }
}

// Runs for each awaited micro-game, but only the one that leaves the list empty raises the event.
// With two closing, the first finds one still open and does nothing more.
void MicroGameSystemManager::CloseMicroGamesOnComplete(MicroGameManager* manager, bool /*rewardedWatched*/) {
    manager->Finished.Unsubscribe(this, &MicroGameSystemManager::CloseMicroGamesOnComplete);
    if (OpenMicroGames().empty()) RaiseAllMicroGamesFinished();
}

// Returns a copy, so callers can loop over it while closings remove entries from the list itself.
// References whose micro-game has gone are left out, so emptiness has to be judged by this result
// and not by the list.
std::vector<MicroGameManager*> MicroGameSystemManager::OpenMicroGames() const {
    std::vector<MicroGameManager*> open;
    for (const engine::Ref<MicroGameManager>& microGame : _openMicroGames)
        if (MicroGameManager* m = microGame.get()) open.push_back(m);
    return open;
}

// Counts loads as well as open micro-games, including refused loads until they have answered. A
// null argument matches those that have no mini-game or have outlived it.
bool MicroGameSystemManager::HasMicroGameFor(const MiniGameManager* minigameManager) const {
    for (MicroGameManager* microGame : OpenMicroGames())
        if (microGame->MiniGame() == minigameManager) return true;
    for (const PendingLoad& pending : _pendingLoads)
        if (pending.miniGame.get() == minigameManager) return true;
    return false;
}

}  // namespace game
