/*
 * Bridges the erase-the-fears game to the mini-game flow and registers its types for reflection.
 * Activation passes the level index to the game object and subscribes to its finish event. That
 * event carries the result, which goes on to ReturnToMainWorld. Deactivation disposes the game and
 * drops the subscription.
 */
#include "minigames/erasethefears/erase_the_fears_mini_game_manager.h"

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/inner_game.h"

namespace game {

// Without a game object this returns before anything is subscribed, so a log line is the one
// visible effect.
void EraseTheFearsMiniGameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
    erasethefears::EraseTheFearsManager* game = _gameManager.get();
    if (!game) {
        engine::Debug::LogError(name() + ": no erase-the-fears game to start");
        return;
    }
    game->Initialize(levelIndex);
    // Clearing before adding keeps a single subscription when the manager is activated again; a
    // second one would call FinishGame twice per event.
    _subscriptions.Clear();
    _subscriptions.Add(game->GameFinished, this, &EraseTheFearsMiniGameManager::FinishGame);
}

void EraseTheFearsMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    // The game object may already be gone here, so Dispose is conditional while the subscriptions
    // are cleared either way.
    if (erasethefears::EraseTheFearsManager* game = _gameManager.get()) game->Dispose();
    _subscriptions.Clear();
}

// The first result wins: if GameFinished fires with false and later with true, the dialogue gets
// false and the second call returns at once.
void EraseTheFearsMiniGameManager::FinishGame(bool success) {
    if (_handedBack) return;
    // Set before the hand-back, which runs within this same call because the delay defaults to 0,
    // so a finish event raised during it is ignored.
    _handedBack = true;
    ReturnToMainWorld(*this, success);
}

// The quoted names are separate from the members they bind, so renaming a member does not rename
// its reflected field.
void RegisterEraseTheFearsTypes() {
    using namespace erasethefears;
    engine::RegisterEnum<PhotoType>("PhotoType", {"Phobia", "Normal"});
    engine::Reflect<EraseTheFearsPhoto>("EraseTheFearsPhoto")
        .Field("_photoType", &EraseTheFearsPhoto::_photoType)
        .Ref("_animator", &EraseTheFearsPhoto::_animator);
    engine::Reflect<BrushAnimator>("BrushAnimator")
        .Ref("_animator", &BrushAnimator::_animator)
        .Ref("_particleSystem", &BrushAnimator::_particleSystem);
    using B = BrushController;
    // Naming the drag controller as base brings in the fields registered for it, such as the step
    // size and bounds, so just the brush's own are listed.
    engine::Reflect<B>("BrushController")
        .Base<DragFollowController>()
        .Ref("_brushAnimator", &B::_brushAnimator)
        .Ref("_inputManager", &B::_inputManager)
        .Ref("_eraserObject", &B::_eraserObject)
        .Ref("_startPoint", &B::_startPoint)
        .Ref("_actionPoint", &B::_actionPoint)
        .Field("_initializeDelay", &B::_initializeDelay);
    using U = EraseTheFearsUIManager;
    engine::Reflect<U>("EraseTheFearsUIManager")
        .Ref("_buttonRight", &U::_buttonRight)
        .Ref("_buttonLeft", &U::_buttonLeft)
        .Field("_rightButtonKeeps", &U::_rightButtonKeeps)
        .Ref("_buttonRightStartPoint", &U::_buttonRightStartPoint)
        .Ref("_buttonRightEndPoint", &U::_buttonRightEndPoint)
        .Ref("_buttonLeftStartPoint", &U::_buttonLeftStartPoint)
        .Ref("_buttonLeftEndPoint", &U::_buttonLeftEndPoint)
        .Field("_buttonsMoveTime", &U::_buttonsMoveTime)
        .Field("_buttonActivationDelay", &U::_buttonActivationDelay)
        .Ref("_warningSign", &U::_warningSign)
        .Field("_warningSignMaxAlpha", &U::_warningSignMaxAlpha)
        .Field("_warningSignMinAlpha", &U::_warningSignMinAlpha)
        .Field("_warningSignFadeTime", &U::_warningSignFadeTime)
        .Field("_cornerObjectsChangeTime", &U::_cornerObjectsChangeTime)
        .Ref("_frameCornerObjects", &U::_frameCornerObjects);
    engine::Reflect<EraseTheFearsLevelManager>("EraseTheFearsLevelManager")
        .Ref("_photoList", &EraseTheFearsLevelManager::_photoList);
    using M = EraseTheFearsManager;
    engine::Reflect<M>("EraseTheFearsManager")
        .Ref("_brushController", &M::_brushController)
        .Ref("_UIManager", &M::_UIManager)
        .Ref("_folderAnimator", &M::_folderAnimator)
        .Ref("_cameraAnimator", &M::_cameraAnimator)
        .Ref("_photoFirstPoint", &M::_photoFirstPoint)
        .Field("_changeAmount", &M::_changeAmount)
        .Field("_photoMoveDelay", &M::_photoMoveDelay)
        .Field("_gameStartDelay", &M::_gameStartDelay)
        .Field("_gameFinishDelay", &M::_gameFinishDelay)
        .Field("_levelList", &M::_levelList);
    // The camera, canvas and four flags come through the base's registration.
    engine::Reflect<EraseTheFearsMiniGameManager>("EraseTheFearsMiniGameManager")
        .Base<GameManagerMiniGameManager>()
        .Ref("_gameManager", &EraseTheFearsMiniGameManager::_gameManager);
}

}  // namespace game
