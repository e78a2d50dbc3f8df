#include "minigames/framework/framework_types.h"

#include "engine/reflect/reflect.h"
#include "minigames/framework/drag_follow_controller.h"
#include "minigames/framework/level_root_mini_game_manager.h"
#include "minigames/framework/master_controller.h"

namespace game {

void RegisterMiniGameFrameworkTypes() {
    engine::Reflect<MasterControllerBase>("MasterControllerBase")
        .Field("OnGameStart", &MasterControllerBase::OnGameStart)
        .Field("OnGameEnd", &MasterControllerBase::OnGameEnd);
    engine::Reflect<LevelRootMiniGameManager>("LevelRootMiniGameManager")
        .Base<MiniGameManager>()
        .Field("levels", &LevelRootMiniGameManager::levels);
    engine::Reflect<DragFollowController>("DragFollowController")
        .Ref("_inputHandler", &DragFollowController::_inputHandler)
        .Ref("_movingObject", &DragFollowController::_movingObject)
        .Field("_sensitivity", &DragFollowController::_sensitivity)
        .Field("_stepSize", &DragFollowController::_stepSize)
        .Field("_xMin", &DragFollowController::_xMin)
        .Field("_xMax", &DragFollowController::_xMax)
        .Field("_yMin", &DragFollowController::_yMin)
        .Field("_yMax", &DragFollowController::_yMax);
}

}  // namespace game
