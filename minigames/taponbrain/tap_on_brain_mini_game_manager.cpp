/*
 * Ties the tap-on-brain game to the mini-game framework and describes its types to reflection.
 * Before activation the manager stores itself as the static instance, subscribes to the game's
 * finish event and then initializes the game with the level index and canvas. When that event is
 * raised, the handler fetches the instance afresh and returns to the main world with success.
 */
#include "minigames/taponbrain/tap_on_brain_mini_game_manager.h"

#include "engine/core/runtime.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/inner_game.h"

namespace game {

namespace {
struct TapOnBrainStatics {
    engine::Ref<TapOnBrainMiniGameManager> instance;
};
}  // namespace

// Filled in just before activation, so callers have to check for null.
TapOnBrainMiniGameManager* TapOnBrainMiniGameManager::Instance() {
    return engine::StaticState<TapOnBrainStatics>().instance.get();
}

// The instance is stored before the check for the game, so it is set even when there is nothing to
// start and only the error is logged.
void TapOnBrainMiniGameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
    engine::StaticState<TapOnBrainStatics>().instance = this;
    taponbrain::TapOnBrainManager* game = _tapOnBrainManager.get();
    if (!game) {
        engine::Debug::LogError(name() + ": no tap-on-brain game to start");
        return;
    }
    // Dropping the earlier subscription keeps a second activation from running the finish handler
    // twice.
    _subscriptions.Clear();
    // Subscribing comes before Initialize, so a finish raised while the level starts is heard too.
    // The handler captures nothing and does nothing when the instance is null.
    _subscriptions.Add(game->Finished, [] {
        if (TapOnBrainMiniGameManager* manager = Instance()) ReturnToMainWorld(*manager, true);
    });
    game->Initialize(levelIndex, MiniGameCanvas());
}

// The quoted names are the keys under which authored data finds the types and fields, so renaming
// a C++ member leaves its string as it is.
void RegisterTapOnBrainTypes() {
    using namespace taponbrain;
    engine::Reflect<StageSettings>("TapOnBrain.StageSettings")
        .Ref("TapField", &StageSettings::TapField)
        .Field("Fill", &StageSettings::Fill)
        .Field("Angle", &StageSettings::Angle);
    engine::Reflect<TapOnBrainTextRevealer>("TapOnBrainTextRevealer")
        .Ref("_animator", &TapOnBrainTextRevealer::_animator)
        .Ref("_textList", &TapOnBrainTextRevealer::_textList);
    using L = TapOnBrainLevelManager;
    engine::Reflect<L>("TapOnBrainLevelManager")
        .Field("_textToShow", &L::_textToShow)
        .Ref("_splineComputer", &L::_splineComputer)
        .Field("followerSpeedIncrease", &L::followerSpeedIncrease)
        .Field("followerStartSpeed", &L::followerStartSpeed)
        .Field("directions", &L::directions)
        .Field("_stageArray", &L::_stageArray);
    engine::Reflect<InputManager>("TapOnBrain.InputManager")
        .Ref("_inputHandler", &InputManager::_inputHandler)
        .Ref("_splineFollower", &InputManager::_splineFollower)
        .Ref("_particleSystem", &InputManager::_particleSystem);
    // No fields are listed because the brain has nothing authored, just the private rest position.
    engine::Reflect<BrainBehaviour>("BrainBehaviour");
    using M = TapOnBrainManager;
    engine::Reflect<M>("TapOnBrainManager")
        .Ref("_inputManager", &M::_inputManager)
        .Ref("_brainBehaviour", &M::_brainBehaviour)
        .Ref("_outline", &M::_outline)
        .Ref("_cameraAnimator", &M::_cameraAnimator)
        .Ref("_handAnimator", &M::_handAnimator)
        .Field("_gameStartDelay", &M::_gameStartDelay)
        .Field("_gameFinishDelay", &M::_gameFinishDelay)
        .Ref("_startPoint", &M::_startPoint)
        .Field("_moveTime", &M::_moveTime)
        .Field("_moveOffset", &M::_moveOffset)
        .Field("_shakeDuration", &M::_shakeDuration)
        .Field("_shakeAmount", &M::_shakeAmount)
        .Field("_successVibrationDelay", &M::_successVibrationDelay)
        .Field("_tutorialSpeed", &M::_tutorialSpeed)
        .Field("_tutorialDelay", &M::_tutorialDelay)
        .Field("_textPositionY", &M::_textPositionY)
        .Field("_textPositionTime", &M::_textPositionTime)
        .Field("_levelList", &M::_levelList);
    engine::Reflect<TapOnBrainMiniGameManager>("TapOnBrainMiniGameManager")
        .Base<GameManagerMiniGameManager>()
        .Ref("_tapOnBrainManager", &TapOnBrainMiniGameManager::_tapOnBrainManager);
}

}  // namespace game
