/*
 * Connects the swipe game to the mini-game flow and registers the game's types for reflection.
 * Activation runs in two steps: the first hook stores the level index and subscribes to the
 * gameplay's GameFinished event, the second passes the stored index to InitGameplay. The event
 * later brings the result back to FinishGame, which either ends the mini-game or opens the
 * rewarded popup. RegisterTinderTypes stands apart from this path and touches no instance.
 */
#include "minigames/tinder/tinder_minigame_manager.h"

#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/reflect/reflect.h"

namespace game {

namespace {
constexpr float kWinFinishDelay = 0.5f;
}

// The index is stored because the hook that runs after activation takes no argument. Without a
// gameplay object this logs an error and returns normally, and the later hook then does nothing.
void Tinder_MinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
    _selectedIndex = levelIndex;
    // Clearing first keeps one subscription per activation. Otherwise a second activation would
    // add another, and one GameFinished would run FinishGame twice.
    _subscriptions.Clear();
    if (Tinder_Gameplay* gameplay = _gameplay.get())
        _subscriptions.Add(gameplay->GameFinished, this, &Tinder_MinigameManager::FinishGame);
    else
        engine::Debug::LogError(name() + ": no swipe game to start");
}

// The result handler is already subscribed here, so a GameFinished raised during InitGameplay
// itself would still arrive.
void Tinder_MinigameManager::OnJustAfterMiniGameActivated() {
    if (Tinder_Gameplay* gameplay = _gameplay.get()) gameplay->InitGameplay(_selectedIndex);
}

void Tinder_MinigameManager::FinishGame(bool isSuccess) {
    if (isSuccess)
        FinishMiniGame(true, kWinFinishDelay);
    else
        OpenRewardedPopup();
}

// Ref takes the engine::Ref members and vectors of them, Field the plain values. Running state
// such as _levelIndex or _moveCamera is not registered. The strings are separate from the C++
// names, so renaming a member does not rename its entry.
void RegisterTinderTypes() {
    // The names stand in the order of the enum's values, None = 0 to Up = 3, so a choice inserted
    // in one list belongs at the same place in the other.
    engine::RegisterEnum<TinderChoices>("TinderChoices", {"None", "Right", "Left", "Up"});
    using I = Tinder_InputManager;
    engine::Reflect<I>("Tinder_InputManager")
        .Base<PlayerInputBase>()
        .Field("inputDisabled", &I::inputDisabled);
    using D = Tinder_DirectionBase;
    engine::Reflect<D>("Tinder_DirectionBase")
        .Ref("_objectToColor", &D::_objectToColor)
        .Ref("_objectToScale", &D::_objectToScale)
        .Ref("_textToScale", &D::_textToScale);
    // The three directions add no members of their own; Base links each to the references
    // registered above.
    engine::Reflect<Tinder_RightDirection>("Tinder_RightDirection").Base<D>();
    engine::Reflect<Tinder_LeftDirection>("Tinder_LeftDirection").Base<D>();
    engine::Reflect<Tinder_UpDirection>("Tinder_UpDirection").Base<D>();
    using C = Tinder_Camera;
    engine::Reflect<C>("Tinder_Camera")
        .Ref("_cam", &C::_cam)
        .Ref("_animator", &C::_animator)
        .Field("_maxFovValue", &C::_maxFovValue)
        .Field("_minFovValue", &C::_minFovValue);
    using T = Tinder_TesterBehaviour;
    engine::Reflect<T>("Tinder_TesterBehaviour")
        .Ref("_testerAnimator", &T::_testerAnimator)
        .Ref("_animDetector", &T::_animDetector)
        .Ref("_cards", &T::_cards);
    engine::Reflect<Tinder_TutorialBehaviour>("Tinder_TutorialBehaviour")
        .Ref("_tutorAnimator", &Tinder_TutorialBehaviour::_tutorAnimator);
    using Ch = Tinder_Char;
    engine::Reflect<Ch>("Tinder_Char")
        .Ref("_charAnimator", &Ch::_charAnimator)
        .Ref("_balloonAnimator", &Ch::_balloonAnimator)
        .Ref("_environmentAnimator", &Ch::_environmentAnimator)
        .Field("_correctChoice", &Ch::_correctChoice);
    using L = Tinder_Level;
    engine::Reflect<L>("Tinder_Level")
        .Ref("_chars", &L::_chars)
        .Ref("_input", &L::_input)
        .Ref("_tester", &L::_tester)
        .Ref("_camera", &L::_camera)
        .Field("LeftBorderCamX", &L::LeftBorderCamX)
        .Field("RightBorderCamX", &L::RightBorderCamX)
        .Field("LeftBorderCamY", &L::LeftBorderCamY)
        .Field("RightBorderCamY", &L::RightBorderCamY);
    using W = WritingController;
    engine::Reflect<W>("WritingController")
        .Ref("_camera", &W::_camera)
        .Ref("_painter", &W::_painter)
        .Field("_ofset", &W::_ofset)
        .Ref("_canvas", &W::_canvas)
        .Field("_shape", &W::_shape)
        .Field("_shapeRadius", &W::_shapeRadius)
        .Field("_drawCheckShapeTreshold", &W::_drawCheckShapeTreshold, 0, 1 << 24)
        .Field("_messTreshold", &W::_messTreshold, 0, 1 << 24)
        .Field("_truePainting", &W::_truePainting);
    engine::RegisterMethod<W>("CheckForCompletion", &W::CheckForCompletion);
    using G = Tinder_Gameplay;
    engine::Reflect<G>("Tinder_Gameplay")
        .Ref("_levels", &G::_levels)
        .Ref("_writingControllers", &G::_writingControllers)
        .Ref("_layerMaskAnims", &G::_layerMaskAnims)
        .Ref("_camera", &G::_camera)
        .Ref("_cameraReal", &G::_cameraReal)
        .Ref("_tutor", &G::_tutor)
        .Ref("rightObject", &G::rightObject)
        .Ref("upObject", &G::upObject)
        .Ref("leftObject", &G::leftObject)
        .Ref("_inputs", &G::_inputs)
        .Ref("_inputManager", &G::_inputManager)
        .Ref("_brushAnim", &G::_brushAnim)
        .Ref("_doctorAnim", &G::_doctorAnim)
        .Ref("_pen", &G::_pen);
    using M = Tinder_MinigameManager;
    engine::Reflect<M>("Tinder_MinigameManager")
        .Base<MiniGameManager>()
        .Ref("_miniGameCamera", &M::_miniGameCamera)
        .Ref("_miniGameCanvas", &M::_miniGameCanvas)
        .Ref("_gameplay", &M::_gameplay);
}

}  // namespace game
