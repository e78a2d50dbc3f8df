/*
 * Connects the match-in-3D level to the minigame framework. Before activation the manager reads
 * which mechanic to use and creates the level root; after activation it links itself to
 * MatchMaster and starts that mechanic. When the last pair is made, MatchMaster calls HandBack,
 * which returns to the main world. The registration at the end lets templates name the components.
 */
#include "minigames/matchin3d/match_in_3d_mini_game_manager.h"

#include "core/data/game_config.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/inner_game.h"

namespace game {

engine::Camera* MatchIn3DMiniGameManager::MiniGameCamera() const {
    // MasterController here is the accessor template, so the component type has to be qualified.
    // Before a root exists the result is null, and callers must allow for that.
    const auto* root = MasterController<matchin3d::MasterController>();
    return root ? root->camera.get() : nullptr;
}

engine::Canvas* MatchIn3DMiniGameManager::MiniGameCanvas() const {
    const auto* root = MasterController<matchin3d::MasterController>();
    return root ? root->canvas.get() : nullptr;
}

void MatchIn3DMiniGameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
    // Read once per activation and stored, so the start step below uses the value that held when
    // the level was created.
    useTapMechanic = GameConfig::UseTapMechanic();
    InstantiateLevelRoot(levelIndex);
}

void MatchIn3DMiniGameManager::OnJustAfterMiniGameActivated() {
    auto* root = RootToStart<matchin3d::MasterController>();
    if (!root) return;
    // Linked before the game starts, because CheckIsFinished skips the hand-back when this
    // reference is null.
    if (matchin3d::MatchMaster* master = root->Master()) master->_matchIn3DMiniGameManager = this;
    if (useTapMechanic)
        root->InitializeTapGame();
    else
        root->InitializeDragGame();
}

void MatchIn3DMiniGameManager::HandBack() {
    // The flag is set before the return is requested and is not cleared here, so a second call
    // does nothing. The 1.5 s delay leaves time for the outro and for the shatter, which starts
    // after 0.15 s.
    if (_handedBack) return;
    _handedBack = true;
    ReturnToMainWorld(*this, true, 1.5f);
}

void RegisterMatchIn3DTypes() {
    using namespace matchin3d;
    engine::Reflect<ObjectRotator>("ObjectRotator")
        .Field("rotSpeed", &ObjectRotator::rotSpeed)
        .Field("dampening", &ObjectRotator::dampening);
    engine::Reflect<Matchable>("Matchable")
        .Field("pairID", &Matchable::pairID)
        .Ref("_outlinable", &Matchable::_outlinable)
        .Ref("upperTransform", &Matchable::upperTransform)
        .Ref("oldTransform", &Matchable::oldTransform);
    using S = ShatterController;
    engine::Reflect<S>("ShatterController")
        .Ref("noShatterObject", &S::noShatterObject)
        .Ref("brokenSphere", &S::brokenSphere)
        .Ref("shatters", &S::shatters)
        .Ref("ExplosionPoint", &S::ExplosionPoint)
        .Field("explosionForce", &S::explosionForce)
        .Ref("brainCollider", &S::brainCollider);
    // The manager link and useTap are left out because they are set in code when the level starts.
    engine::Reflect<MatchMaster>("MatchMaster")
        .Ref("_matchables", &MatchMaster::_matchables)
        .Ref("_revealer", &MatchMaster::_revealer)
        .Ref("_rotator", &MatchMaster::_rotator)
        .Ref("_shatterController", &MatchMaster::_shatterController)
        .Ref("_camera", &MatchMaster::_camera);
    using T = TutorialBehaviour;
    // The registered name carries a prefix that the C++ class name lacks; templates have to use
    // the registered form.
    engine::Reflect<T>("MatchIn3D.TutorialBehaviour")
        .Ref("_firstMathcable", &T::_firstMathcable)
        .Ref("_secondMatchable", &T::_secondMatchable)
        .Ref("_otherMathaclbes", &T::_otherMathaclbes)
        .Ref("_firstTutHand", &T::_firstTutHand)
        .Ref("_secondTutHand", &T::_secondTutHand)
        .Ref("_infiniteHand", &T::_infiniteHand)
        .Ref("_rotator", &T::_rotator);
    engine::Reflect<MasterController>("MatchIn3D.MasterController")
        .Base<MasterControllerBase>()
        .Ref("_matchMaster", &MasterController::_matchMaster)
        .Ref("_rotator", &MasterController::_rotator)
        .Ref("_particle", &MasterController::_particle)
        .Ref("_tut", &MasterController::_tut)
        .Ref("camera", &MasterController::camera)
        .Ref("canvas", &MasterController::canvas);
    engine::Reflect<MatchIn3DMiniGameManager>("MatchIn3DMiniGameManager").Base<LevelRootMiniGameManager>();
}

}  // namespace game
