#pragma once
// Test doubles for the UI framework: a patient dialogue and orchestrator signals behind the flow
// hooks (state per runtime, so every test starts with no dialogue), and screens of each family that
// write their hooks into one journal so tests can check the order across screens.
#include <any>
#include <string>
#include <vector>

#include "core/ui/base_ui.h"
#include "core/ui/ui_flow_hooks.h"
#include "engine/core/event.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"

namespace game::testing {

struct FakeFlow {
    bool hasBridge = false;
    bool dialogueFinished = false;
    engine::Event<> signals[static_cast<int>(UIFlowSignal::Count)];
    std::string description;

    static FakeFlow& Get() { return engine::StaticState<FakeFlow>(); }
    void StartDialogue() {
        hasBridge = true;
        dialogueFinished = false;
    }
    void FinishDialogue() { dialogueFinished = true; }
    void Raise(UIFlowSignal signal) { signals[static_cast<int>(signal)].Raise(); }
};

template <UIFlowSignal S>
engine::SubscriptionToken SubscribeFake(std::function<void()> handler, const engine::Object* owner) {
    return FakeFlow::Get().signals[static_cast<int>(S)].Subscribe(std::move(handler), owner);
}
template <UIFlowSignal S>
void UnsubscribeFake(engine::SubscriptionToken token) {
    FakeFlow::Get().signals[static_cast<int>(S)].Unsubscribe(token);
}

// Registrations last as long as the current runtime, as the fakes they connect.
inline void InstallFakeFlow() {
    UIFlowHooks::RegisterDialogueGate(
        [] { return FakeFlow::Get().hasBridge && !FakeFlow::Get().dialogueFinished; });
    UIFlowHooks::RegisterSignal(UIFlowSignal::MiniGameStarted, &SubscribeFake<UIFlowSignal::MiniGameStarted>,
                                &UnsubscribeFake<UIFlowSignal::MiniGameStarted>);
    UIFlowHooks::RegisterSignal(UIFlowSignal::MicroGameStarted,
                                &SubscribeFake<UIFlowSignal::MicroGameStarted>,
                                &UnsubscribeFake<UIFlowSignal::MicroGameStarted>);
    UIFlowHooks::RegisterSignal(UIFlowSignal::MicroGameFinished,
                                &SubscribeFake<UIFlowSignal::MicroGameFinished>,
                                &UnsubscribeFake<UIFlowSignal::MicroGameFinished>);
    UIFlowHooks::RegisterDescriptionSource([] { return FakeFlow::Get().description; });
}

struct Journal {
    std::vector<std::string> lines;
    static std::vector<std::string>& Lines() { return engine::StaticState<Journal>().lines; }
};

// A screen of family `Base` that journals "<object name>:<hook>".
template <class Base>
class Recorded : public Base {
  protected:
    void Note(const char* hook) { Journal::Lines().push_back(this->gameObject()->name() + ":" + hook); }
    void OnInitialize() override { Note("Initialize"); }
    void OnBeforeOpen(const std::any&) override { Note("BeforeOpen"); }
    void OnAfterOpen(const std::any&) override { Note("AfterOpen"); }
    void OnBeforeClose() override { Note("BeforeClose"); }
    void OnAfterClose() override { Note("AfterClose"); }
};

using TestPanel = Recorded<PanelUI>;
using TestPopup = Recorded<PopupUI>;
using TestOverlay = Recorded<OverlayUI>;
using TestTransition = Recorded<TransitionUI>;

}  // namespace game::testing
