/*
 * Describes the shared mini-game types to the reflection system and offers a check for level
 * content. Object references go through Ref, plain values and authored events through Field.
 * Derived types name their base rather than repeat its fields. Two of the types also expose
 * methods by name.
 */
#include "minigames/framework/framework_types.h"

#include <string>

#include "engine/core/methods.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/drag_follow_controller.h"
#include "minigames/framework/game_manager_mini_game_manager.h"
#include "minigames/framework/level_root_mini_game_manager.h"
#include "minigames/framework/master_controller.h"
#include "minigames/framework/puff_particle.h"
#include "minigames/framework/text_revealer.h"

namespace game {

// Reports a fault on the named field when its reference list is empty, and does nothing otherwise.
// It does not stop the caller, which carries on after the report.
void RequireOne(const engine::AuthoredComponent& level, std::string_view field, std::string_view what) {
    if (level.Targets(field).empty())
        level.Fault(field, "a level without " + std::string(what) + " has nothing to do and never ends");
}

// The registrations of the individual games build on these, for example the eraser brush on
// DragFollowController.
void RegisterMiniGameFrameworkTypes() {
    engine::Reflect<MasterControllerBase>("MasterControllerBase")
        .Field("OnGameStart", &MasterControllerBase::OnGameStart)
        .Field("OnGameEnd", &MasterControllerBase::OnGameEnd);
    // The levels are asset addresses rather than references to live objects, hence Field and not
    // Ref.
    engine::Reflect<LevelRootMiniGameManager>("LevelRootMiniGameManager")
        .Base<MiniGameManager>()
        .Field("levels", &LevelRootMiniGameManager::levels);
    using G = GameManagerMiniGameManager;
    engine::Reflect<G>("GameManagerMiniGameManager")
        .Base<MiniGameManager>()
        .Ref("_camera", &G::_camera)
        .Ref("_canvas", &G::_canvas)
        .Field("_hasFailScreen", &G::_hasFailScreen)
        .Field("_hideRestartButton", &G::_hideRestartButton)
        .Field("_hasOwnKeyCollectionImplementation", &G::_hasOwnKeyCollectionImplementation)
        .Field("_hasOwnRestartSystem", &G::_hasOwnRestartSystem);
    // The target point and velocity are runtime state and stay unregistered; a game sets its
    // starting target through SetTarget.
    engine::Reflect<DragFollowController>("DragFollowController")
        .Ref("_inputHandler", &DragFollowController::_inputHandler)
        .Ref("_movingObject", &DragFollowController::_movingObject)
        .Field("_sensitivity", &DragFollowController::_sensitivity)
        .Field("_stepSize", &DragFollowController::_stepSize)
        .Field("_xMin", &DragFollowController::_xMin)
        .Field("_xMax", &DragFollowController::_xMax)
        .Field("_yMin", &DragFollowController::_yMin)
        .Field("_yMax", &DragFollowController::_yMax);
    // The step counter `index` is left out of the registration, so it starts from its initial
    // value of 0.
    engine::Reflect<TextRevealer>("TextRevealer")
        .Ref("TextObjects", &TextRevealer::TextObjects)
        .Ref("_textAnimator", &TextRevealer::_textAnimator)
        .Field("_revealInStepsCount", &TextRevealer::_revealInStepsCount)
        .Field("finalString", &TextRevealer::finalString)
        .Field("_subStepStrings", &TextRevealer::_subStepStrings);
    engine::Reflect<PuffParticle>("PuffParticle")
        .Ref("_particleSystem", &PuffParticle::_particleSystem)
        .Ref("_particleSystem2", &PuffParticle::_particleSystem2);
    // A function-local static is initialised once, so the methods are registered on the first call
    // alone, even if this function runs again. The cast below keeps the otherwise unread variable
    // from raising a warning.
    static const bool methods = [] {
        engine::RegisterMethod("ShowNextStep", &TextRevealer::ShowNextStep);
        engine::RegisterMethod("InitializeRevealer", &TextRevealer::InitializeRevealer);
        engine::RegisterMethod("InitializeParticle", &PuffParticle::InitializeParticle);
        return true;
    }();
    (void)methods;
}

}  // namespace game
