#include "core/flow/flow_hooks.h"

#include <utility>

#include "engine/core/runtime.h"

namespace game {

namespace {
// Per runtime: the module installers connect them for every runtime, so a fresh runtime (and every
// test) starts from the wiring of the modules it installs, with nothing left by an earlier one.
struct Registry {
    FlowHooks::GamePanel panel;
    FlowHooks::Tutorial tutorial;
    FlowHooks::SecondChance secondChance;
    FlowHooks::Characters characters;
};

Registry& R() {
    return engine::StaticState<Registry>();
}

template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}
}  // namespace

void FlowHooks::RegisterGamePanel(GamePanel hooks) {
    R().panel = std::move(hooks);
}
void FlowHooks::RegisterTutorial(Tutorial hooks) {
    R().tutorial = std::move(hooks);
}
void FlowHooks::RegisterSecondChance(SecondChance hooks) {
    R().secondChance = std::move(hooks);
}
void FlowHooks::RegisterCharacters(Characters hooks) {
    R().characters = std::move(hooks);
}

void FlowHooks::OpenHideableObjects() {
    CallIfSet(R().panel.openHideableObjects);
}
void FlowHooks::CloseHideableObjects(bool showMoney) {
    CallIfSet(R().panel.closeHideableObjects, showMoney);
}
void FlowHooks::OnMiniGameStartedWithHideRestartOption() {
    CallIfSet(R().panel.onMiniGameStartedWithHideRestartOption);
}

float FlowHooks::PositiveImageParticleFeedbackAnimationLength() {
    const auto& length = R().panel.positiveImageParticleFeedbackAnimationLength;
    return length ? length() : 0.0f;
}

void FlowHooks::HideHand() {
    CallIfSet(R().tutorial.hideHand);
}
void FlowHooks::RestartTutorialHand() {
    CallIfSet(R().tutorial.restartTutorialHand);
}

engine::Event<>* FlowHooks::WatchRewardedButtonClicked() {
    const auto& event = R().secondChance.watchRewardedButtonClicked;
    return event ? &event() : nullptr;
}

engine::Event<>* FlowHooks::NoThanksClicked() {
    const auto& event = R().secondChance.noThanksClicked;
    return event ? &event() : nullptr;
}

void FlowHooks::UpdateCharacterViews(engine::GameObject& root) {
    CallIfSet(R().characters.updateCharacterViews, root);
}

}  // namespace game
