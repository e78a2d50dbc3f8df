/*
 * Describes the UI framework's enums, value types, screens and widgets to the reflection system,
 * so that content can name them and set their members. RegisterUIFrameworkTypes is the single
 * entry and runs the groups in order: enums and value records first, then the base screens, then
 * the transitions and overlays that name those screens as bases, and last the widgets. The strings
 * are the names content uses, so renaming one here cuts off what is already authored, while
 * renaming only the C++ member does not.
 */
#include "core/ui/ui_framework_types.h"

#include "core/ui/alpha_tween_transition_ui.h"
#include "core/ui/bar_controller.h"
#include "core/ui/countdown_timer_behaviour.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/floating_3d_item_overlay_ui.h"
#include "core/ui/mini_game_description_overlay_ui.h"
#include "core/ui/rect_3d_overlay_ui.h"
#include "core/ui/transition_animation_ui.h"
#include "core/ui/transition_particle_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/reflect/reflect.h"

namespace game {

namespace {
// The names are listed without values, so each list has to follow its enum's order with no gaps.
// In PopupTypes, for instance, "SecondChanceSkipPopup" is the fourth name and the enumerator is 3.
// A new enumerator needs its name here at the matching position; UIManager's error messages also
// print types through their enum names.
void RegisterEnums() {
    engine::RegisterEnum<PanelTypes>("PanelTypes", {"GamePanel"});
    engine::RegisterEnum<PopupTypes>("PopupTypes",
                                     {"LevelCompletePopup", "ClaimX3Popup", "SecondChanceRetryPopup",
                                      "SecondChanceSkipPopup", "CalendarEnd", "NoConnectionPopup"});
    engine::RegisterEnum<OverlayTypes>(
        "OverlayTypes",
        {"Floating3DRewardedPrimaryMoneyOverlayUI", "Floating3DRewardedSecondaryMoneyOverlayUI",
         "AndroidRateUsOverlayUI", "MiniGameDescriptionOverlayUI", "TutorialHandOverlayUI", "FeedBackOverlay",
         "ChestKeySystemOverlayUI"});
    engine::RegisterEnum<TransitionParticleTypes>(
        "TransitionParticleTypes", {"PrimarySetParticles", "SecondarySetParticles", "AlphaTransition"});
    engine::RegisterEnum<TimerType>("TimerType", {"MinuteAndSec", "SecondsOnly", "SecondAndMilli"});
}

// Value types of the engine that the overlays author; registering again does nothing.
void RegisterValueRecords() {
    engine::Reflect<engine::Keyframe>("Keyframe")
        .Field("time", &engine::Keyframe::time)
        .Field("value", &engine::Keyframe::value)
        .Field("inTangent", &engine::Keyframe::inTangent)
        .Field("outTangent", &engine::Keyframe::outTangent);
    // Rect3DOverlayUIElement::RectTransform is a value of this type, so its four numbers have to
    // be known by name before that element can be authored.
    engine::Reflect<engine::Rect>("Rect")
        .Field("x", &engine::Rect::x)
        .Field("y", &engine::Rect::y)
        .Field("width", &engine::Rect::width)
        .Field("height", &engine::Rect::height);
}

// The four base screens each expose the one field that UIManager uses as the key of its table.
// Derived screens take that field over through .Base, so it is not listed again on them.
void RegisterScreens() {
    engine::Reflect<PanelUI>("PanelUI").Field("PanelType", &PanelUI::PanelType);
    engine::Reflect<PopupUI>("PopupUI").Field("PopupType", &PopupUI::PopupType);
    engine::Reflect<OverlayUI>("OverlayUI").Field("OverlayType", &OverlayUI::OverlayType);
    engine::Reflect<TransitionUI>("TransitionUI").Field("TransitionType", &TransitionUI::TransitionType);
    // startPanel is the panel Initialize opens, and defaultTransitions is the list ShowTransition
    // draws from when it gets a negative type. The floating-overlay handler may stay unset:
    // Initialize then logs a warning and goes on.
    engine::Reflect<UIManager>("UIManager")
        .Ref("canvas", &UIManager::canvas)
        .Ref("PanelsParent", &UIManager::PanelsParent)
        .Ref("PopupParent", &UIManager::PopupParent)
        .Ref("OverlaysParent", &UIManager::OverlaysParent)
        .Ref("TransitionParent", &UIManager::TransitionParent)
        .Ref("Floating3DItemOverlayUIsHandlerParent", &UIManager::Floating3DItemOverlayUIsHandlerParent)
        .Ref("floating3DItemOverlayUIsHandler", &UIManager::floating3DItemOverlayUIsHandler)
        .Field("startPanel", &UIManager::startPanel)
        .Field("defaultTransitions", &UIManager::defaultTransitions);
}

// Each record here names its direct base, so a concrete transition reaches TransitionUI, and with
// it TransitionType, step by step. Skipping a step would lose the link to the fields above it.
void RegisterTransitions() {
    engine::Reflect<TransitionAnimationUI>("TransitionAnimationUI")
        .Base<TransitionUI>()
        .Ref("animator", &TransitionAnimationUI::animator)
        .Ref("animEventTriggerDetector", &TransitionAnimationUI::animEventTriggerDetector);
    // This class is abstract, since MaxParticleLifeTime is pure virtual, and adds no authored
    // members. It is registered as the link between MinigameTransitionParticleUI and TransitionUI.
    engine::Reflect<TransitionParticleUI>("TransitionParticleUI").Base<TransitionUI>();
    // Both references matter at run time: mainGameObject is what Enable and Disable switch
    // together with the parent, and without particleSystem the lifetime is 0, so the transition
    // closes at once.
    engine::Reflect<MinigameTransitionParticleUI>("MinigameTransitionParticleUI")
        .Base<TransitionParticleUI>()
        .Ref("mainGameObject", &MinigameTransitionParticleUI::mainGameObject)
        .Ref("particleSystem", &MinigameTransitionParticleUI::particleSystem);
    engine::Reflect<TweenTrasitionUI>("TweenTrasitionUI").Base<TransitionUI>();
    engine::Reflect<AlphaTweenTransitionUI>("AlphaTweenTransitionUI")
        .Base<TweenTrasitionUI>()
        .Ref("image", &AlphaTweenTransitionUI::image);
}

void RegisterOverlays() {
    engine::Reflect<FeedbackUI>("FeedbackUI")
        .Base<OverlayUI>()
        .Ref("mainGameObject", &FeedbackUI::mainGameObject)
        .Ref("text", &FeedbackUI::text)
        .Ref("animator", &FeedbackUI::animator);
    // The last member is a list of references. Null entries in it do no harm, as SetGraphicsShown
    // skips them.
    engine::Reflect<MiniGameDescriptionOverlayUI>("MiniGameDescriptionOverlayUI")
        .Base<OverlayUI>()
        .Ref("mainGameObject", &MiniGameDescriptionOverlayUI::mainGameObject)
        .Ref("descriptionText", &MiniGameDescriptionOverlayUI::descriptionText)
        .Ref("animator", &MiniGameDescriptionOverlayUI::animator)
        .Ref("animEventTriggerDetector", &MiniGameDescriptionOverlayUI::animEventTriggerDetector)
        .Ref("graphicsToHideDuringMicroGames", &MiniGameDescriptionOverlayUI::graphicsToHideDuringMicroGames);
    // Names no base, unlike the overlays around it: the handler is not looked up by type but
    // reached through UIManager's own reference to it.
    engine::Reflect<Floating3DItemOverlayUIsHandler>("Floating3DItemOverlayUIsHandler")
        .Ref("overlayCamera", &Floating3DItemOverlayUIsHandler::overlayCamera)
        .Ref("overlayParent", &Floating3DItemOverlayUIsHandler::overlayParent);
    engine::Reflect<Floating3DItemOverlayUIElement>("Floating3DItemOverlayUIElement")
        .Field("speed", &Floating3DItemOverlayUIElement::speed)
        .Property("movementCurve", &Floating3DItemOverlayUIElement::SetMovementCurve)
        .Ref("sphereCollider", &Floating3DItemOverlayUIElement::sphereCollider)
        .Field("onlyBounceFromEdges", &Floating3DItemOverlayUIElement::onlyBounceFromEdges);
    engine::Reflect<Floating3DItemOverlayUI>("Floating3DItemOverlayUI")
        .Base<OverlayUI>()
        .Ref("element", &Floating3DItemOverlayUI::element);
    // The default size is left out on purpose of these fields: Awake derives it from
    // RectTransform, so it follows whatever size was authored.
    engine::Reflect<Rect3DOverlayUIElement>("Rect3DOverlayUIElement")
        .Field("RectTransform", &Rect3DOverlayUIElement::RectTransform)
        .Field("Anchor", &Rect3DOverlayUIElement::Anchor)
        .Field("Pivot", &Rect3DOverlayUIElement::Pivot);
    // There is no element list to author, because UpdateRectTransforms collects the elements from
    // the descendants each time it runs.
    engine::Reflect<Rect3DOverlayUI>("Rect3DOverlayUI").Base<OverlayUI>();
}

// Neither record names a base, so the members that content can set on these widgets are listed
// here in full.
void RegisterWidgets() {
    engine::Reflect<CountdownTimerBehaviour>("CountdownTimerBehaviour")
        .Field("hasCircleImage", &CountdownTimerBehaviour::hasCircleImage)
        .Ref("circleImage", &CountdownTimerBehaviour::circleImage)
        .Field("isUIElement", &CountdownTimerBehaviour::isUIElement)
        .Ref("uiText", &CountdownTimerBehaviour::uiText)
        .Ref("worldText", &CountdownTimerBehaviour::worldText)
        .Field("hasWarningAnimation", &CountdownTimerBehaviour::hasWarningAnimation)
        .Ref("warningAnimator", &CountdownTimerBehaviour::warningAnimator)
        .Field("warningTimeLeft", &CountdownTimerBehaviour::warningTimeLeft)
        .Ref("canvasGroup", &CountdownTimerBehaviour::canvasGroup);
    engine::Reflect<BarController>("BarController")
        .Ref("barParent", &BarController::barParent)
        .Ref("animator", &BarController::animator)
        .Ref("fillImage", &BarController::fillImage)
        .Ref("raiseAnimator", &BarController::raiseAnimator);
}
}  // namespace

void RegisterUIFrameworkTypes() {
    RegisterEnums();
    RegisterValueRecords();
    RegisterScreens();
    RegisterTransitions();
    RegisterOverlays();
    RegisterWidgets();
}

}  // namespace game
