/*
 * Moves the tutorial hand by tweening its anchored position. DoHandMovement projects the two world
 * points onto the overlay, triggers the action's animation and starts a single movement or a loop.
 * _tweenWrapper holds the current step, and a new movement, HideHand or closing cancels it.
 * Showing and hiding use the hand object's active state, while micro-games use the separate
 * enabled flags of the graphics, so neither undoes the other.
 */
#include "screens/tutorial/tutorial_hand_overlay_ui.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/contracts/play.h"
#include "core/tween/ltween_extension.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
const char* ActionName(HandActionTypes type) {
    switch (type) {
        case HandActionTypes::Free:
            return "Free";
        case HandActionTypes::Drag:
            return "Drag";
        case HandActionTypes::Click:
            return "Click";
    }
    // Reached only by a value outside the enum.
    return "Free";
}
}  // namespace

TutorialHandOverlayUI::TutorialHandOverlayUI() {
    OverlayType = OverlayTypes::TutorialHandOverlayUI;
}

void TutorialHandOverlayUI::OnInitialize() {
    // DoHandMovement later switches only the hand back on, not the overlay's own objects.
    Disable();
    SetHandVisible(false);
    // Only the graphics are switched off, so a running loop keeps its place and reappears when the
    // micro-game finishes.
    contracts::MicroGameStarted().Subscribe([this](MicroGameManager*) { SetGraphicsEnabled(false); }, this);
    contracts::MicroGameFinished().Subscribe([this](bool) { SetGraphicsEnabled(true); }, this);
}

void TutorialHandOverlayUI::OnBeforeClose() {
    _tweenWrapper.Cancel(false);
}

void TutorialHandOverlayUI::HideHand() {
    _tweenWrapper.Cancel(false);
    SetHandVisible(false);
}

void TutorialHandOverlayUI::DoHandMovement(const TutorialManager::HandMovementData& data) {
    // Stops the old movement first, otherwise two tweens would write the same position.
    _tweenWrapper.Cancel(false);
    SetHandVisible(true);
    const char* action = ActionName(data.HandActionType);
    if (engine::Animator* animator = _handAnimator.get()) animator->SetTrigger(action);
    engine::Camera* camera = data.RenderingCam.get();
    // Without a camera nothing can be projected, and both ends fall back to (0, 0).
    const glm::vec2 start = camera ? ToOverlayPoint(*camera, data.StartWorldPos) : glm::vec2(0);
    const glm::vec2 end = camera ? ToOverlayPoint(*camera, data.EndWorldPos) : glm::vec2(0);
    // Places the hand at once, because a looped drag waits before its tween moves it.
    SetHandPosition(start);

    Movement movement{data.Time, {}, {}};
    const bool drag = data.HandActionType == HandActionTypes::Drag;
    if (drag) {
        // Gives "DragEnd", the trigger that closes a repetition of the drag.
        const std::string endTrigger = fmt::format("{0}End", action);
        engine::Ref<engine::Animator> animator = _handAnimator;
        movement.onStart = [this, animator, endTrigger](glm::vec2 from) {
            // Clears an end trigger left from the previous repetition, so that it cannot end the
            // drag that starts here.
            if (engine::Animator* a = animator.get()) a->ResetTrigger(endTrigger);
            SetHandPosition(from);
            if (engine::Animator* a = animator.get()) a->SetTrigger("Drag");
        };
        movement.onComplete = [animator, endTrigger] {
            if (engine::Animator* a = animator.get()) {
                a->ResetTrigger("Drag");
                a->SetTrigger(endTrigger);
            }
        };
    }
    // The delay is used both before and after the movement, so a looped drag with a Time of 1 s
    // repeats every 3 s. Other actions loop without a pause.
    const float delay = drag ? kDragLoopDelay : 0;
    switch (data.LoopType) {
        case LoopTypes::None:
            // A single movement uses neither the delay nor the start and completion actions.
            _tweenWrapper = LTweenExtension::GetWrapped(MoveHand(start, end, data.Time), gameObject());
            break;
        case LoopTypes::Normal:
            StartLoopTween(start, end, movement, delay, false);
            break;
        case LoopTypes::PingPong:
            StartLoopTween(start, end, movement, delay, true);
            break;
        default:
            throw std::out_of_range("TutorialHandOverlayUI: unknown loop type " +
                                    std::to_string(static_cast<int>(data.LoopType)));
    }
}

engine::TweenDescriptor TutorialHandOverlayUI::MoveHand(glm::vec2 from, glm::vec2 to, float time) {
    std::function<void(glm::vec2)> write = [this](glm::vec2 p) { SetHandPosition(p); };
    return engine::Tween::Value(gameObject(), from, to, time).SetOnUpdate(std::move(write));
}

// One repetition: the start action at once, the movement after `delay`, its completion, then after
// `delay` again the next repetition (from the other end for ping-pong). Each step replaces the handle,
// so cancelling the handle always stops the loop wherever it is.
void TutorialHandOverlayUI::StartLoopTween(glm::vec2 from, glm::vec2 to, Movement movement, float delay,
                                           bool pingPong) {
    if (movement.onStart) movement.onStart(from);
    // The lambda copies the points and the movement, since the parameters are gone by the time the
    // tween completes.
    auto step = MoveHand(from, to, movement.time).SetDelay(delay).SetOnComplete([=, this] {
        if (movement.onComplete) movement.onComplete();
        // Ping-pong swaps the ends, going A to B and then B to A; a normal loop starts from A
        // again.
        const glm::vec2 nextFrom = pingPong ? to : from;
        const glm::vec2 nextTo = pingPong ? from : to;
        auto wait = engine::Tween::DelayedCall(
            gameObject(), delay, [=, this] { StartLoopTween(nextFrom, nextTo, movement, delay, pingPong); });
        _tweenWrapper = LTweenExtension::GetWrapped(wait, gameObject());
    });
    _tweenWrapper = LTweenExtension::GetWrapped(step, gameObject());
}

void TutorialHandOverlayUI::SetHandPosition(glm::vec2 position) {
    if (engine::RectTransform* hand = _handTransform.get()) hand->SetAnchoredPosition(position);
}

void TutorialHandOverlayUI::SetHandVisible(bool visible) {
    if (engine::RectTransform* hand = _handTransform.get()) hand->gameObject()->SetActive(visible);
}

void TutorialHandOverlayUI::SetGraphicsEnabled(bool enabled) {
    for (auto& graphic : _handGraphics)
        if (engine::Graphic* g = graphic.get()) g->set_enabled(enabled);
}

glm::vec2 TutorialHandOverlayUI::ToOverlayPoint(const engine::Camera& camera, glm::vec3 world) const {
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    // If the overlay's transform is not a RectTransform, the size is zero and so is the resulting
    // point.
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    const glm::vec2 size = own ? glm::vec2(own->rect().width, own->rect().height) : glm::vec2(0);
    // Scales viewport fractions by the overlay's size: (0.5, 0.25) on 1000 by 800 gives (500,
    // 200). The result counts from the corner where the viewport is (0, 0).
    return glm::vec2(viewport) * size;
}

}  // namespace game
