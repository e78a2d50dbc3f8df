#include "core/ui/ui_flow_hooks.h"

#include <array>

namespace game {

namespace {
struct SignalHooks {
    UIFlowHooks::SignalSubscriber subscribe = nullptr;
    UIFlowHooks::SignalUnsubscriber unsubscribe = nullptr;
};

// Process-wide: registrations are code wiring made once at start-up, not game state.
struct Registry {
    UIFlowHooks::DialogueGate gate = nullptr;
    std::array<SignalHooks, static_cast<std::size_t>(UIFlowSignal::Count)> signals{};
    UIFlowHooks::DescriptionSource description = nullptr;
};

Registry& R() {
    static Registry registry;
    return registry;
}

SignalHooks* HooksOf(UIFlowSignal signal) {
    if (signal == UIFlowSignal::Count) return nullptr;
    return &R().signals[static_cast<std::size_t>(signal)];
}
}  // namespace

void UIFlowHooks::RegisterDialogueGate(DialogueGate gate) {
    R().gate = gate;
}

void UIFlowHooks::RegisterSignal(UIFlowSignal signal, SignalSubscriber subscribe,
                                 SignalUnsubscriber unsubscribe) {
    if (SignalHooks* hooks = HooksOf(signal)) *hooks = {subscribe, unsubscribe};
}

void UIFlowHooks::RegisterDescriptionSource(DescriptionSource source) {
    R().description = source;
}

bool UIFlowHooks::IsPatientDialogueUnfinished() {
    return R().gate && R().gate();
}

engine::SubscriptionToken UIFlowHooks::Subscribe(UIFlowSignal signal, std::function<void()> handler,
                                                 const engine::Object* owner) {
    const SignalHooks* hooks = HooksOf(signal);
    if (!hooks || !hooks->subscribe) return {};
    return hooks->subscribe(std::move(handler), owner);
}

void UIFlowHooks::Unsubscribe(UIFlowSignal signal, engine::SubscriptionToken token) {
    const SignalHooks* hooks = HooksOf(signal);
    if (hooks && hooks->unsubscribe && token) hooks->unsubscribe(token);
}

std::string UIFlowHooks::CurrentSessionDescription() {
    return R().description ? R().description() : std::string();
}

}  // namespace game
