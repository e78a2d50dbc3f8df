#pragma once
// Runs one mini-game at a time. When the level flow has loaded a level it instantiates the mini-game,
// follows its phase events and drives it through activation, play, closing and deactivation, opening
// the level's micro-games at their moments: a 3D front micro-game before the activation, a 2D one
// inside it, the stays-open micro-games and the money bubbles once it is active, a 2D end
// micro-game before the closing snapshot and a 3D one after it. It keeps the play timer, disposes of
// the mini-game and raises MiniGameFinished with the level result; it also starts the inner
// mini-games of the bridge and pauses and resumes the current mini-game for the chest room.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/feedback_type.h"
#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "core/data/level_result.h"
#include "core/data/template_lists.h"
#include "core/render/light_and_shadow_settings.h"
#include "core/render/snapshot_transition.h"
#include "core/ui/ui_enums.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

class MiniGameManager;
class MicroGameManager;

class MiniGameSystemManager : public engine::Behaviour {
  public:
    using ScoreEvent = engine::Event<int, const FeedbackTypes&>;

    // ---- authored ----
    // Shows the transition background; off while a mini-game or a 3D front micro-game is shown.
    engine::Ref<engine::Camera> _transitionCamera;
    engine::Ref<engine::Camera> _snapshotCamera;
    engine::Ref<engine::RawImage> _backgroundImage;

    // ---- static events ----
    static engine::Event<MiniGameTypes>& MiniGameStarted();
    // (type, level result) once the mini-game has been disposed after its closing.
    static engine::Event<MiniGameTypes, const LevelResult&>& MiniGameFinished();
    static engine::Event<>& MiniGameStartedWithHideRestartOption();
    static engine::Event<>& MiniGameFinishedWithHideRestartOption();
    static engine::Event<>& MiniGameRestartedWithoutOwnRestartOption();
    static engine::Event<>& MiniGameRestartedWithHasOwnRestartOption();
    static ScoreEvent& MiniGameScored();
    static ScoreEvent& MiniGameSecondaryScored();
    static engine::Event<glm::vec3, glm::quat>& MiniGameInGameKeyCollected();
    // Makes "MiniGameStarted" findable by name (the telemetry layer attaches to it that way).
    static void RegisterNamedEvents();

    // ---- static state ----
    // The instance set by Initialize; null before it or once it is gone.
    static MiniGameSystemManager* S_MiniGameSystemManager();
    // The running mini-game; null after a disposal.
    static MiniGameManager* CurrentMiniGameManager();
    static void SetCurrentMiniGameManager(MiniGameManager* manager);

    // ---- lighting and snapshot ----
    static void OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& settings);
    void Snapshot(engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete);

    // Makes the transition texture, captures the scene's lighting and follows the level flow. The
    // list is taken as the boot object hands it over; the level flow is what loads the templates.
    void Initialize(const MiniGamesPrefabList& miniGamesPrefabList);

    // For the chest room.
    void PauseMinigame(bool deactivateMinigame);
    void ResumeMinigame(bool activateMinigame);

    // For the bridge: destroys the inner mini-game; `isFinished` raises the level's completion.
    void DisposeInnerMinigame(bool isFinished, bool isSuccesful);

    // ---- play timer ----
    // Seconds since the mini-game became active (or since its last stage report). `stopNow` freezes
    // the value (a frozen timer answers the frozen value); `reset` marks the timer stopped.
    static float GetGameplayTime(bool reset, bool stopNow);
    // Play time 0 from now, leaving the stopped flag as it is.
    static void ResetStartTime();
    static float GamePlayStartTime();

  private:
    // Handlers of the level flow.
    void OnLevelDataLoaded(bool restarted);
    void OnLevelDataLoaded_CallableMGS(bool restarted);
    void OnLevelRestarted();
    void OnLevelSessionStarted() {}

    void StartMiniGame(std::shared_ptr<const engine::Template> miniGameTemplate, int miniGameLevel,
                       bool restarted, bool callable);
    void SubscribeTo(MiniGameManager& instance, bool callable);
    void UnsubscribeFrom(MiniGameManager& instance);

    // Handlers of the running mini-game.
    void OnRestartedInternally();
    void OnMiniGameFinished(bool isSuccessful, const AnalyticsParameters& parameters);
    void OnBeforeActivatedFinished(bool isRestarted);
    void OnAfterActivatedFinished();
    void OnClosingMiniGameSequenceStarted(bool isSuccessful);
    void OnDelayedClosingMiniGameSequenceStarted();
    void OnBeforeDeactivateFinished(bool restarted);
    void OnAfterDeactivateFinished(bool isSuccessful);
    void OnRewardedPopupOpening();
    void OnMiniGameScored(int amount, const FeedbackTypes& feedbackTypes);
    void OnMiniGameSecondaryScored(int amount, const FeedbackTypes& feedbackTypes);
    void OnMiniGameInGameKeyCollected(glm::vec3 screenPosition, glm::quat rotation);

    // The rest of the activation: stays-open micro-games, money bubbles, the play timer (restarted for
    // every game, also after a front micro-game), activation.
    void CompleteActivation(MiniGameManager& instance, bool isRestarted);
    void TakeClosingSnapshot(MiniGameManager& instance);
    void DisposeMiniGame(bool isFinished, bool isSuccesful);
    void SendLevelCompleteAnalyticEvent(bool isSuccessful, const AnalyticsParameters& parameters);
    void BindSecondChance(MiniGameManager& instance, bool bind);
    void SetTransitionCameraActive(bool active);
    void StartPlayTimer();
    // Stops the play timer when it runs, keeping the time played.
    void StopPlayTimer();

    // The level's front or end micro-game type; none for an empty slot or no slot at the level's
    // position.
    std::optional<MicroGameTypes> SlotType(const std::vector<int>& slots) const;
    // Also false once the slot's micro-game has paid during this level: the level is being played
    // again after a kill, and what it pays once per level was paid.
    bool ShouldOpenOutside(MiniGameManager& instance, std::optional<MicroGameTypes> type, bool restarted,
                           MicroGameSlot slot) const;
    bool ShouldOpenInside(MiniGameManager& instance, std::optional<MicroGameTypes> type, bool restarted,
                          MicroGameSlot slot) const;

    // Waits for a micro-game asked for over `instance`: the continuation runs once, when no
    // micro-game of that mini-game is open or loading any more, or when the micro-game could not be
    // opened. Dropped when the mini-game is disposed, so it never runs for a mini-game that is gone
    // and never fires on the finish of a micro-game left over from a restarted level.
    // The micro-game is told its slot, so that what it pays is marked for the level.
    void OpenAndAwaitMicroGame(MiniGameManager& instance, MicroGameTypes type, MicroGameSlot slot,
                               std::function<void(MicroGameManager&)> started,
                               std::function<void(MiniGameManager&)> finished);
    // Runs `then` once on the next AllMicroGamesFinished, unless the mini-game is disposed first.
    void AwaitAllMicroGamesClosed(MiniGameManager& instance, std::function<void(MiniGameManager&)> then);
    // Drops every pending wait of the current mini-game (its disposal).
    void DropPendingWaits();

    SnapshotTransition _snapshot;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;
    int _miniGameLevelIndex = 0;
    bool _isSuccessful = false;
    // Raised with its number when a closing snapshot is done; declared before the waits that follow it.
    engine::Event<std::uint64_t> _closingSnapshotTaken;
    std::uint64_t _closingSnapshots = 0;  // closing snapshots taken, numbering them
    // The subscriptions of the waits of the current mini-game (a micro-game asked for over it, all
    // its micro-games closed, its closing snapshot): a wait ends its own when it runs, and the
    // mini-game's disposal ends the rest, so a continuation never runs for a mini-game that is gone.
    engine::SubscriptionSet _waits;
};

}  // namespace game
