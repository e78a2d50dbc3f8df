/*
 * Gives the dialog's enumerations their text, works out gradient colours and lists by name the
 * members of the patient types that reflection can reach. RegisterPatientDialogTypes is the outer
 * entry: it runs RegisterPatientRecordTypes for the plain records, then the leaderboard types,
 * then adds the components. Members held by value go in as Field and engine references as Ref.
 * Members filled in at run time are left out, so an authored member added to one of these types
 * needs its own entry here.
 */
#include "minigames/patientdialog/patient_types.h"

#include "engine/reflect/reflect.h"
#include "minigames/patientdialog/decision_stage_controller.h"
#include "minigames/patientdialog/dialog_button_handler.h"
#include "minigames/patientdialog/leaderboard_types.h"
#include "minigames/patientdialog/patient_behaviour.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"
#include "minigames/patientdialog/patient_level_manager.h"
#include "minigames/patientdialog/patient_stage_container.h"
#include "minigames/patientdialog/slider_controller.h"
#include "minigames/patientdialog/stage_progress_behaviour.h"
#include "minigames/patientdialog/tap_to_start_interaction_controller.h"

namespace game {

// The text is the one listed for the value in RegisterPatientRecordTypes, so that registration has
// to run before a name is asked for. Finish_Crazy, for example, gives "Finish_Crazy".
std::string AnimTriggerName(AnimTrigger trigger) {
    return engine::EnumName(trigger);
}

std::string DecisionName(Decision decision) {
    return engine::EnumName(decision);
}

engine::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color::white();
    // Holds the first colour for a t at or before the first key. It also makes sure that t is past
    // a.time when the loop starts.
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& a = keys[i - 1];
        const GradientKey& b = keys[i];
        // Not being past b.time ends the search, so a t exactly on a key gets that key's own
        // colour with a ratio of 1.
        if (t > b.time) continue;
        const float span = b.time - a.time;
        return engine::Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
    }
    // Reached when t lies past the last key, which includes a gradient with a single key.
    return keys.back().color;
}

// Each string is the outside name of the member beside it, so renaming the C++ member alone leaves
// that name as it was, while changing the string changes what authored data must use.
void RegisterPatientRecordTypes() {
    // The strings follow the enumerators' values from 0 up: Finish_Wrong is 4 and stands fifth. A
    // new trigger needs its string at the same place, or the later names shift. The spelling
    // matters too, because the name is also the animator trigger.
    engine::RegisterEnum<AnimTrigger>("AnimTrigger", {"Idle", "Talk", "Draw", "Finish_Crazy", "Finish_Wrong",
                                                      "Finish_Normal", "Intro", "Enter", "Exit"});
    // Follows the enumerators, where Asylum is 1 and Pill is 2. This differs from the band order
    // in DecisionEdges, where the pill band comes before the asylum one, so a band's position
    // cannot be used as a Decision value.
    engine::RegisterEnum<Decision>("Decision", {"Sane", "Asylum", "Pill"});
    using B = ButtonContainer;
    // IsSelected and IsLoaded are left out on purpose: they record what happened during play and
    // start as false in a new record.
    engine::Reflect<ButtonContainer>("ButtonContainer")
        .Field("isLeadingToFigure", &B::isLeadingToFigure)
        .Field("isContainingMiniGame", &B::isContainingMiniGame)
        .Field("miniGameType", &B::miniGameType)
        .Field("levelIndex", &B::levelIndex)
        .Field("shouldManipulatePatientAnswer", &B::shouldManipulatePatientAnswer)
        .Field("isButtonText", &B::isButtonText)
        .Field("isPatientText", &B::isPatientText)
        .Field("buttonText", &B::buttonText)
        .Field("patientAnswer", &B::patientAnswer)
        .Field("buttonSprite", &B::buttonSprite)
        .Field("patientSprite", &B::patientSprite)
        .Field("isPatientHaveAlternativeAnswer", &B::isPatientHaveAlternativeAnswer)
        .Field("alternativePatientSprite", &B::alternativePatientSprite)
        .Field("alternativePatientText", &B::alternativePatientText)
        .Field("PatientSpeechBalloonKey1", &B::PatientSpeechBalloonKey1)
        .Field("PatientSpeechBalloonKey2", &B::PatientSpeechBalloonKey2);
    // Only the authored list is named; `shared` is built from it at run time.
    engine::Reflect<StageManipulateInfo>("StageManipulateInfo")
        .Field("containers", &StageManipulateInfo::containers);
    // `options` and StageID have no entry because they are derived from the authored list and the
    // stage's position. Both manipulate members nest the record registered just above.
    engine::Reflect<Stage>("Stage")
        .Field("buttons", &Stage::buttons)
        .Field("PatientIssue", &Stage::PatientIssue)
        .Field("patientIssueSpeechKey1", &Stage::patientIssueSpeechKey1)
        .Field("patientIssueSpeechKey2", &Stage::patientIssueSpeechKey2)
        .Field("manipulateInfo", &Stage::manipulateInfo)
        .Field("manipulateInfoTransfer", &Stage::manipulateInfoTransfer);
    engine::Reflect<Bar>("Bar").Ref("barParent", &Bar::barParent).Ref("barImage", &Bar::barImage);
    // The three numbers are taken as they are authored. Nothing here checks that they ascend, so
    // the data has to keep that order.
    engine::Reflect<DecisionEdges>("DecisionEdges")
        .Field("saneEdge", &DecisionEdges::saneEdge)
        .Field("pillEdge", &DecisionEdges::pillEdge)
        .Field("asylumEdge", &DecisionEdges::asylumEdge);
    engine::Reflect<GradientKey>("GradientKey")
        .Field("time", &GradientKey::time)
        .Field("color", &GradientKey::color);
    // The list must be authored in ascending time, since Evaluate relies on the order it finds.
    engine::Reflect<ColorGradient>("ColorGradient").Field("keys", &ColorGradient::keys);
}

// Covers the records and the leaderboard types as well, so a caller needs only this one call for
// the whole dialog.
void RegisterPatientDialogTypes() {
    RegisterPatientRecordTypes();
    RegisterLeaderboardTypes();
    // The patient figure's parts: its balloon is a skinned mesh shaped by two blend shapes.
    engine::Reflect<engine::SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Property("blendShapeCount", &engine::SkinnedMeshRenderer::SetBlendShapeCount);

    engine::Reflect<PatientBehaviour>("PatientBehaviour")
        .Ref("_animator", &PatientBehaviour::_animator)
        .Ref("_textParent", &PatientBehaviour::_textParent)
        .Ref("_balloonSkinnedMesh", &PatientBehaviour::_balloonSkinnedMesh)
        .Ref("_textBubble", &PatientBehaviour::_textBubble)
        .Ref("_spriteBubble", &PatientBehaviour::_spriteBubble)
        .Field("_textWaitTime", &PatientBehaviour::_textWaitTime)
        .Field("_spriteOpenDelay", &PatientBehaviour::_spriteOpenDelay);
    engine::Reflect<PatientStageContainer>("PatientStageContainer")
        .Field("_stages", &PatientStageContainer::_stages)
        .Ref("_chooseFigureText", &PatientStageContainer::_chooseFigureText);
    using P = StageProgressBehaviour;
    // The bars are a Field although each one points at scene objects: the list holds Bar records
    // by value, and the references sit inside Bar's own entry. _currentBar is run-time state and
    // is not named.
    engine::Reflect<StageProgressBehaviour>("StageProgressBehaviour")
        .Field("_bars", &P::_bars)
        .Ref("_greenProgressLine", &P::_greenProgressLine)
        .Field("_targetColor", &P::_targetColor)
        .Field("_colorAnimTime", &P::_colorAnimTime)
        .Field("_barParentScaleTime", &P::_barParentScaleTime)
        .Field("_lineProgressTime", &P::_lineProgressTime)
        .Field("_barParentTargetScale", &P::_barParentTargetScale)
        .Field("_greenLineOneProgressAmount", &P::_greenLineOneProgressAmount);
    engine::Reflect<TapToStartInteractionController>("TapToStartInteractionController")
        .Ref("_text", &TapToStartInteractionController::_text)
        .Ref("_animator", &TapToStartInteractionController::_animator);
    using D = DialogButtonHandler;
    engine::Reflect<DialogButtonHandler>("DialogButtonHandler")
        .Field("isStageButton", &D::isStageButton)
        .Ref("_buttonText", &D::_buttonText)
        .Ref("_spriteBubble", &D::_spriteBubble)
        .Field("_decision", &D::_decision)
        .Ref("_buttonLight", &D::_buttonLight)
        .Ref("_buttonParent", &D::_buttonParent);
    // _barParent is missing because ProgressBar::Init derives it from _bar.
    engine::Reflect<ProgressBar>("ProgressBar")
        .Ref("_bar", &ProgressBar::_bar)
        .Field("_gradient", &ProgressBar::_gradient);
    using S = SliderController;
    // _outlineProgress is a Field since the slider owns its ProgressBar by value. The rating, the
    // percentage and the ready flag are run-time results and stay out, and the shown and hidden
    // heights are constants that authored data cannot change.
    engine::Reflect<SliderController>("SliderController")
        .Ref("_inputHandler", &S::_inputHandler)
        .Field("_xMinClamp", &S::_xMinClamp)
        .Field("_xMaxClamp", &S::_xMaxClamp)
        .Field("_stepValue", &S::_stepValue)
        .Ref("_sliderText", &S::_sliderText)
        .Field("_outlineProgress", &S::_outlineProgress)
        .Field("_fillTime", &S::_fillTime)
        .Field("_sliderFill", &S::_sliderFill)
        .Ref("_sliderRect", &S::_sliderRect)
        .Ref("_parentRect", &S::_parentRect)
        .Ref("_animator", &S::_animator);
    engine::Reflect<DecisionButtons>("DecisionButtons").Ref("buttons", &DecisionButtons::buttons);
    using C = DecisionStageController;
    engine::Reflect<DecisionStageController>("DecisionStageController")
        .Field("_decisionEdges", &C::_decisionEdges)
        .Ref("_saneEdgeText", &C::_saneEdgeText)
        .Ref("_pillEdgeText", &C::_pillEdgeText)
        .Ref("_asylumEdgeText", &C::_asylumEdgeText)
        .Field("_decisionButtons", &C::_decisionButtons)
        .Ref("_stageTexts", &C::_stageTexts)
        .Ref("_totalResultText", &C::_totalResultText)
        .Ref("_rectTransform", &C::_rectTransform)
        .Ref("_indicator", &C::_indicator);
    using L = PatientLevelManager;
    engine::Reflect<PatientLevelManager>("PatientLevelManager")
        .Ref("Canvas", &L::Canvas)
        .Ref("Camera", &L::Camera)
        .Ref("_stageContainer", &L::_stageContainer)
        .Ref("_dialogButtonHandlers", &L::_dialogButtonHandlers)
        .Ref("_patientBehaviour", &L::_patientBehaviour)
        .Ref("_sliderController", &L::_sliderController)
        .Ref("_progressBehaviour", &L::_progressBehaviour)
        .Ref("_decisionStageController", &L::_decisionStageController)
        .Ref("_tapToStart", &L::_tapToStart)
        .Ref("LeaderboardManager", &L::LeaderboardManager)
        .Ref("_leaderboardSlot", &L::_leaderboardSlot);
    // Names MiniGameManager as the base type, so only the member added by this class is listed.
    engine::Reflect<PatientDialogMinigameManager>("PatientDialogMinigameManager")
        .Base<MiniGameManager>()
        .Field("LevelPrefabs", &PatientDialogMinigameManager::LevelPrefabs);
}

}  // namespace game
