/*
 * Turns an authored phase, chosen by index, into a hand movement and hands it to TutorialManager
 * after a delay. One tween handle holds the pending show, so a new request replaces a waiting one,
 * and Finish cancels it before hiding the hand.
 */
#include "screens/tutorial/easy_tutorial_handler.h"

#include "core/tween/ltween_extension.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace game {

TutorialManager::HandMovementData HandMovementDataWithTransforms::ToHandMovementData() const {
    TutorialManager::HandMovementData data;
    data.RenderingCam = RenderingCamera;
    data.HandActionType = HandActionType;
    // Without an object the position keeps its default, the world origin.
    if (engine::Transform* from = FromObject.get()) data.StartWorldPos = from->position();
    if (engine::Transform* to = ToObject.get()) data.EndWorldPos = to->position();
    data.LoopType = LoopType;
    data.Time = Time;
    return data;
}

const HandMovementDataWithTransforms* EasyTutorialHandler::Phase(int index) const {
    if (index >= 0 && index < static_cast<int>(_tutorialPhases.size()))
        return &_tutorialPhases[static_cast<std::size_t>(index)];
    engine::Debug::LogError("EasyTutorialHandler: no tutorial phase " + std::to_string(index));
    return nullptr;
}

void EasyTutorialHandler::ShowAfter(float delay, std::function<void()> show) {
    _tweenWrapper.Cancel(false);
    _tweenWrapper = LTweenExtension::GetWrapped(
        engine::Tween::DelayedCall(gameObject(), delay, std::move(show)), gameObject());
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    // Captures the index, not the phase, so a bad index is logged only once the delay has passed.
    ShowAfter(delay, [this, index] {
        if (const auto* phase = Phase(index)) TutorialManager::ShowHand(phase->ToHandMovementData());
    });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, engine::Camera* camera, float delay) {
    const auto* phase = Phase(index);
    if (!phase) {
        // A bad index still drops the show that was waiting, as a valid request would.
        _tweenWrapper.Cancel(false);
        return;
    }
    TutorialManager::HandMovementData data = phase->ToHandMovementData();
    data.RenderingCam = camera;
    // The lambda owns a copy of the data, so objects moving during the delay change nothing.
    ShowAfter(delay, [data] { TutorialManager::ShowHand(data); });
}

void EasyTutorialHandler::Finish() {
    _tweenWrapper.Cancel(false);
    TutorialManager::HideHand();
}

}  // namespace game
