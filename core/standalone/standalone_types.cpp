/*
 * Registers the template mini-game and the two scene runners with reflection, under the names
 * content uses for them.
 */
#include "core/standalone/standalone_types.h"

#include "core/standalone/manipulator.h"
#include "core/standalone/template_mini_game_manager.h"
#include "engine/reflect/reflect.h"

namespace game {

void RegisterStandaloneTypes() {
    engine::Reflect<TemplateMiniGameManager>("TemplateMiniGameManager")
        .Base<MiniGameManager>()
        .Ref("_camera", &TemplateMiniGameManager::_camera)
        .Ref("_canvas", &TemplateMiniGameManager::_canvas);
    // Object handles are registered with Ref and plain values with Field. The quoted names are
    // separate from the C++ ones, so renaming a member does not rename its entry.
    engine::Reflect<Manipulator>("Manipulator")
        .Ref("_manager", &Manipulator::_manager)
        .Field("_miniGameLevelIndex", &Manipulator::_miniGameLevelIndex);
    engine::Reflect<CreativeSceneManipulator>("CreativeSceneManipulator")
        .Ref("_manager", &CreativeSceneManipulator::_manager)
        .Ref("GameDataManager", &CreativeSceneManipulator::GameDataManager);
}

}  // namespace game
