#include "core/flow/flow_hooks.h"

#include <utility>

#include "engine/core/runtime.h"

namespace game {

namespace {
// Per runtime: the module installers connect them for every runtime, so a fresh runtime (and every
// test) starts from the wiring of the modules it installs, with nothing left by an earlier one.
struct Registry {
    FlowHooks::GamePanel panel;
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

}  // namespace game
