#pragma once
// Instantiates micro-games around the running mini-game, asks their open rules whether they may
// open, keeps the open ones in the order they were opened, relays their start and finish as static
// events, and closes them when the mini-game finishes, reporting when the last one has gone.
#include <functional>
#include <memory>
#include <vector>

#include "core/data/game_types.h"
#include "core/data/template_lists.h"
#include "core/flow/micro_game_manager.h"
#include "core/flow/micro_game_open_condition.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class MiniGameManager;

class MicroGameSystemManager : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    // Authored: the micro-game types this orchestrator may open, each with its rule. A type without
    // an entry never opens through a slot or the stays-open list.
    std::vector<MicroGameConditionWrapper> _microGameConditions;

    // (the micro-game): a micro-game reports its start.
    static engine::Event<MicroGameManager*>& MicroGameStarted();
    // (rewarded video watched): a micro-game has finished and left the open list.
    static engine::Event<bool>& MicroGameFinished();
    // The last micro-game closed by the mini-game's finish has gone, or none was open at the delayed
    // finish.
    static engine::Event<>& AllMicroGamesFinished();
    // The instance set by Initialize; null before it or once it is gone.
    static MicroGameSystemManager* Instance();
    // Makes "MicroGameStarted" findable by name (the telemetry layer attaches to it that way).
    static void RegisterNamedEvents();

    // Keeps the template list and gives empty micro-game slot lists one "none" per level-order item.
    void Initialize(const MicroGamesPrefabList& microGamesList);

    // Loads, instantiates and activates a micro-game over the mini-game. The callbacks run once, at
    // the end of the micro-game's phase of the same name. `loadFailed` runs instead when the micro-
    // game cannot be opened (no address, failed load, no micro-game in the template, or its
    // mini-game gone by the time it has loaded), so a caller that waits for it can go on.
    void InstantiateMicroGame(MiniGameManager* minigameManager, MicroGameTypes microType,
                              Callback beforeActivation = {}, Callback afterActivation = {},
                              Callback beforeDeactivation = {}, Callback afterDeactivation = {},
                              Callback loadFailed = {});
    void OpenMicroGame(MiniGameManager* minigameManager, MicroGameTypes microType,
                       Callback beforeActivation = {}, Callback afterActivation = {},
                       Callback beforeDeactivation = {}, Callback afterDeactivation = {},
                       Callback loadFailed = {});

    // 3D micro-games, opened before or after the mini-game's activation, when their rule allows it.
    bool CheckMicroGameShouldOpenOutsideOfMinigamesActivation(MiniGameTypes miniGameType,
                                                              MicroGameTypes microType, bool restarted,
                                                              const std::string& gameType,
                                                              bool miniGameHasRewardedObjects,
                                                              int rewardedObjectPrize) const;
    // 2D micro-games, opened inside the mini-game's activation, when their rule allows it.
    bool CheckMicroGameShouldOpenInsideOfMinigamesActivation(MiniGameTypes miniGameType,
                                                             MicroGameTypes microType, bool restarted,
                                                             const std::string& gameType,
                                                             bool miniGameHasRewardedObjects,
                                                             int rewardedObjectPrize) const;
    std::vector<MicroGameTypes> GetMicroGamesThatStaysOpenDuringGame(MiniGameTypes miniGameType,
                                                                     bool restarted,
                                                                     const std::string& gameType,
                                                                     bool miniGameHasRewardedObjects) const;
    // Opens each type of GetMicroGamesThatStaysOpenDuringGame that is not open already.
    void OpenStayingOpenMicroGames(MiniGameManager* minigameManager, bool isRestarted);

    // At the mini-game's finish: every open micro-game is asked to close, or awaited when it is
    // closing already. From here until AllMicroGamesFinished after the delayed finish, no micro-game
    // opens over this mini-game: one still loading or asked for meanwhile would open with nobody to
    // close it, and the level would wait for it for ever.
    void CloseMicroGamesOnMiniGameFinish(MiniGameManager* minigameManager);
    // After the finish delay: AllMicroGamesFinished at once when none is open.
    void CloseMicroGamesOnMiniGameDelayedFinish();

    // The open micro-games, in the order they were opened.
    std::vector<MicroGameManager*> OpenMicroGames() const;
    // Whether a micro-game asked for over this mini-game is open or still loading.
    bool HasMicroGameFor(const MiniGameManager* minigameManager) const;

    void OnMicroGameStarted(MicroGameManager* manager);
    void OnMicroGameFinished(MicroGameManager* manager, bool rewardedWatched);
    void CloseMicroGamesOnComplete(MicroGameManager* manager, bool rewardedWatched);

  private:
    // Whether a micro-game of this type is in the open list.
    bool IsOpen(MicroGameTypes type) const;

    struct PendingLoad {
        std::uint64_t id;
        engine::Ref<MiniGameManager> miniGame;  // the one it opens over once loaded
        MicroGameTypes type;
        bool refused = false;  // its mini-game finished while it loaded
    };
    // A load of this type still under way, not refused; null when none.
    PendingLoad* PendingLoadOf(MicroGameTypes type);
    struct Request {
        engine::Ref<MiniGameManager> miniGame;
        bool hadMiniGame;
        MicroGameTypes type;
        Callback beforeActivation, afterActivation, beforeDeactivation, afterDeactivation, loadFailed;
    };

    const MicroGameConditionWrapper* WrapperOf(MicroGameTypes type) const;
    // The rule's answer for an open micro-game; a type without a rule closes at the finish.
    bool ClosesAtDelayedFinish(const MicroGameManager& microGame) const;
    void OnTemplateLoaded(std::uint64_t pendingId, Request request,
                          engine::AsyncOperationHandle<engine::Template> handle);
    void Open(MicroGameManager& microGame, Request& request);
    // Awaits the micro-game's finish as one closed by the mini-game's finish, at most once.
    void AwaitClosing(MicroGameManager& microGame);
    // Whether a micro-game for this mini-game may open now (not while the mini-game is finishing).
    bool MayOpenFor(const Request& request) const;
    void RaiseAllMicroGamesFinished();

    std::vector<engine::Ref<MicroGameManager>> _openMicroGames;
    std::vector<TemplateReference> _microGames;
    engine::AsyncOperationHandle<engine::Template> _loadHandle;
    std::vector<PendingLoad> _pendingLoads;
    std::uint64_t _nextPendingId = 1;
    // The mini-game whose finish is closing the micro-games; cleared at the report after its delayed
    // finish, or gone with it.
    engine::Ref<MiniGameManager> _finishingMiniGame;
    bool _delayedFinishReached = false;
};

}  // namespace game
