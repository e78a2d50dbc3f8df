/*
 * Registers the money counter and the head-up display panel with the engine's reflection, so that
 * content can fill their authored members by name. Each string repeats the spelling of the member
 * it is bound to, so renaming one side alone leaves the two out of step. Members set at run time
 * are not registered.
 */
#include "screens/game_panel/game_panel_types.h"

#include "engine/reflect/reflect.h"
#include "screens/game_panel/game_panel_ui.h"

namespace game {

void RegisterGamePanelTypes() {
    // The names stand in the order of the enum's values: "Primary" for 0, "Secondary" for 1.
    engine::RegisterEnum<FeedbackHandlerType>("FeedbackHandlerType", {"Primary", "Secondary"});
    using H = GamePanelFeedbackHandler;
    // Members held as engine::Ref, single or in a vector, go through Ref; the enum, string lists
    // and asset references go through Field. EnabledInGame is left out because it is worked out at
    // run time.
    engine::Reflect<H>("GamePanelFeedbackHandler")
        .Field("FeedbackHandlerType", &H::FeedbackHandlerType)
        .Ref("_mainObject", &H::_mainObject)
        .Ref("_uiScoreAnimator", &H::_uiScoreAnimator)
        .Ref("_currentScoreText", &H::_currentScoreText)
        .Ref("_gainedScoreText", &H::_gainedScoreText)
        .Ref("_lostScoreText", &H::_lostScoreText)
        .Field("_positiveParticleSystem", &H::_positiveParticleSystem)
        .Field("_negativeParticleSystem", &H::_negativeParticleSystem)
        .Field("_positiveFeedbackTexts", &H::_positiveFeedbackTexts)
        .Field("_negativeFeedbackTexts", &H::_negativeFeedbackTexts)
        .Ref("_positiveTextFeedbackAnimator", &H::_positiveTextFeedbackAnimator)
        .Ref("_positiveTextFeedbackUGUI", &H::_positiveTextFeedbackUGUI)
        .Ref("_negativeTextFeedbackAnimator", &H::_negativeTextFeedbackAnimator)
        .Ref("_negativeTextFeedbackUGUI", &H::_negativeTextFeedbackUGUI)
        .Ref("_positiveImageParticleAnimator", &H::_positiveImageParticleAnimator)
        .Ref("_negativeImageParticleAnimator", &H::_negativeImageParticleAnimator)
        .Ref("_positiveEmojiFeedbackAnimator", &H::_positiveEmojiFeedbackAnimator)
        .Ref("_negativeEmojiFeedbackAnimator", &H::_negativeEmojiFeedbackAnimator)
        .Ref("_animEventTriggerDetectors", &H::_animEventTriggerDetectors);
    using P = GamePanelUI;
    // The counters are not authored here: CollectFeedbackHandlers looks them up at every opening.
    engine::Reflect<P>("GamePanelUI")
        .Ref("_mainObject", &P::_mainObject)
        .Ref("_levelText", &P::_levelText)
        .Ref("_refreshLevelButton", &P::_refreshLevelButton)
        .Ref("_vibrateButton", &P::_vibrateButton)
        .Ref("_vibrateOn", &P::_vibrateOn)
        .Ref("_vibrateOff", &P::_vibrateOff)
        .Ref("_soundButton", &P::_soundButton)
        .Ref("_soundOn", &P::_soundOn)
        .Ref("_soundOff", &P::_soundOff)
        .Ref("_hideableObjects", &P::_hideableObjects);
}

}  // namespace game
