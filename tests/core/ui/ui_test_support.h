#pragma once
// Test doubles for the UI framework: a patient dialogue and orchestrator signals behind the
// play contract (state per runtime, so every test starts with no dialogue), and screens of each family that
// write their hooks into one journal so tests can check the order across screens.
#include <any>
#include <string>
#include <vector>

#include "core/contracts/play.h"
#include "core/data/game_types.h"
#include "core/ui/base_ui.h"
#include "engine/core/event.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"

namespace game::testing {

enum class FakeSignal { MiniGameStarted, MicroGameStarted, MicroGameFinished };

// The level flow as the screens see it: a patient dialogue that may be running and a description.
struct FakeFlow final : contracts::PlayFacts {
    bool hasBridge = false;
    bool dialogueFinished = false;
    std::string description;

    static FakeFlow& Get() { return engine::StaticState<FakeFlow>(); }
    void StartDialogue() {
        hasBridge = true;
        dialogueFinished = false;
    }
    void FinishDialogue() { dialogueFinished = true; }
    // What the orchestrators raise.
    static void Raise(FakeSignal signal) {
        switch (signal) {
            case FakeSignal::MiniGameStarted:
                contracts::MiniGameStarted().Raise(MiniGameTypes::Tinder);
                break;
            case FakeSignal::MicroGameStarted:
                contracts::MicroGameStarted().Raise(nullptr);
                break;
            case FakeSignal::MicroGameFinished:
                contracts::MicroGameFinished().Raise(false);
                break;
        }
    }

    bool IsPatientDialogueUnfinished() const override { return hasBridge && !dialogueFinished; }
    std::string CurrentSessionDescription() const override { return description; }
};

// Provided for as long as the current runtime lives, as the fake itself.
inline void InstallFakeFlow() {
    contracts::Service<contracts::PlayFacts>::Provide(&FakeFlow::Get());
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
