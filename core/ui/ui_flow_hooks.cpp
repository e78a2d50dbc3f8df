/*
 * Keeps function pointers that other modules register and forwards the UI framework's questions
 * and subscriptions to them. The registry holds one dialogue gate, one description source and a
 * subscribe/unsubscribe pair per signal, indexed by the enum value. Each forwarding call checks
 * its pointer first and falls back to a neutral answer.
 */
#include "core/ui/ui_flow_hooks.h"

#include <array>

#include "engine/core/runtime.h"

namespace game {

namespace {
struct SignalHooks {
    UIFlowHooks::SignalSubscriber subscribe = nullptr;
    UIFlowHooks::SignalUnsubscriber unsubscribe = nullptr;
};

// Per runtime: the module installers connect them for every runtime, so a fresh runtime (and every
// test) starts from the wiring of the modules it installs, with nothing left by an earlier one.
struct Registry {
    UIFlowHooks::DialogueGate gate = nullptr;
    std::array<SignalHooks, static_cast<std::size_t>(UIFlowSignal::Count)> signals{};
    UIFlowHooks::DescriptionSource description = nullptr;
};

Registry& R() {
    return engine::StaticState<Registry>();
}

// Count is only the array's length; used as an index it would read one past the last signal, so it
// yields null and callers skip it.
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
    // Both pointers are replaced together, so a subscribe function is not left paired with another
    // module's unsubscribe.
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
    // The token check lets a caller hand back the empty token that Subscribe gave it when nothing
    // was registered.
    if (hooks && hooks->unsubscribe && token) hooks->unsubscribe(token);
}

std::string UIFlowHooks::CurrentSessionDescription() {
    return R().description ? R().description() : std::string();
}

}  // namespace game
