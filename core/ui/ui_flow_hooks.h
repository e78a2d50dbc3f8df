#pragma once
// What the UI framework needs from modules built on top of it: the inner-game bridge (whether a
// patient dialogue is still running), the orchestrators (mini-game and micro-game starts and
// finishes) and the level flow (the current session's description). Those modules cannot be seen
// from here, so each registers its side once, from a static initialiser in its .cpp, as the player
// data's hooks are registered. Until something is registered, the framework behaves as in a scene
// without those modules: no dialogue holds opens back, no signal arrives, no description exists.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

enum class UIFlowSignal {
    MiniGameStarted,    // the orchestrator reports a mini-game as active
    MicroGameStarted,   // a micro-game has started
    MicroGameFinished,  // a micro-game has finished and left the open list
    Count,
};

struct UIFlowHooks {
    // True while the scene has the inner-game bridge and its patient dialogue has not finished.
    using DialogueGate = bool (*)();
    // Attaches `handler` to the signal's event, bound to `owner`'s life; the token removes it.
    using SignalSubscriber = engine::SubscriptionToken (*)(std::function<void()> handler,
                                                           const engine::Object* owner);
    using SignalUnsubscriber = void (*)(engine::SubscriptionToken token);
    // The current level session's description; empty when there is no session.
    using DescriptionSource = std::string (*)();

    // A later registration replaces the earlier one; null removes it.
    static void RegisterDialogueGate(DialogueGate gate);
    static void RegisterSignal(UIFlowSignal signal, SignalSubscriber subscribe,
                               SignalUnsubscriber unsubscribe);
    static void RegisterDescriptionSource(DescriptionSource source);

    static bool IsPatientDialogueUnfinished();
    // An empty token when nothing is registered for the signal.
    static engine::SubscriptionToken Subscribe(UIFlowSignal signal, std::function<void()> handler,
                                               const engine::Object* owner);
    static void Unsubscribe(UIFlowSignal signal, engine::SubscriptionToken token);
    static std::string CurrentSessionDescription();
};

}  // namespace game
