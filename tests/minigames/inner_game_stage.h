#pragma once
// The real main scene on one patient of content/: the dialogue is played through the touch input
// (the prompt tapped, options without an inner game chosen and rated at 0) until an option that
// launches a wanted inner game is offered; that option is tapped and the inner game is played by the test,
// which then sees the hand-back and the dialogue carrying on.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/ui/test_input.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"
#include "tests/core/boot/main_scene_fixture.h"
#include "tests/minigames/patientdialog/patient_player.h"

namespace game::testing {

class InnerGameStage : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::InstallModules();
    }

    static PatientLevelManager* Patient() {
        auto* dialog =
            dynamic_cast<PatientDialogMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        return dialog && dialog->gameObject()->activeInHierarchy() ? dialog->CurrentLevel() : nullptr;
    }

    template <class T>
    static T* Running() {
        auto* game = dynamic_cast<T*>(MiniGameSystemManager::CurrentMiniGameManager());
        return game && game->gameObject()->activeInHierarchy() ? game : nullptr;
    }

    // Boots on the patient `levelId` and plays its dialogue until the option launching `type` has been
    // tapped and that game runs; null when it never did. The hand-backs are recorded in `handBacks`.
    template <class T>
    T* LaunchFromDialogue(const std::string& levelId, MiniGameTypes type) {
        BootAnsweringLater("\"" + levelId + "\"");
        if (!TickUntil([] { return Patient() && MGSBridge::Instance(); })) return nullptr;
        MGSBridge::Instance()->OnReturnMainScene.Subscribe([this](bool ok) { handBacks.push_back(ok); });
        PatientPlayer player(&InnerGameStage::Patient);
        Tick(30);  // a person reads the prompt first
        if (!player.Start()) return nullptr;
        while (player.WaitForOptions()) {
            const std::optional<std::size_t> option = OptionOf(*Patient(), type);
            if (option) {
                if (!PatientPlayer::TapButton(*Patient()->_dialogButtonHandlers[*option])) return nullptr;
                return TickUntil([] { return Running<T>() != nullptr; }) ? Running<T>() : nullptr;
            }
            if (!player.PlayStage(PlainOption(*Patient()), 0)) return nullptr;
        }
        return nullptr;
    }

    // After the hand-back: the dialogue is the running game again and its slider opens for the stage.
    bool DialogueResumes() {
        return TickUntil([] {
            PatientLevelManager* patient = Patient();
            return patient && patient->_sliderController && patient->_sliderController->IsReady();
        });
    }

    static glm::vec2 ScreenCentre() { return {540, 960}; }

    std::vector<bool> handBacks;

  private:
    // The option that launches `type`, if the stage offers one.
    static std::optional<std::size_t> OptionOf(const PatientLevelManager& patient, MiniGameTypes type) {
        for (std::size_t i = 0; i < patient._dialogButtonHandlers.size(); ++i) {
            const ButtonRef& option = patient._dialogButtonHandlers[i]->Container();
            if (option && option->isContainingMiniGame && option->miniGameType == type) return i;
        }
        return std::nullopt;
    }
    // The first option that launches no inner game.
    static std::size_t PlainOption(const PatientLevelManager& patient) {
        for (std::size_t i = 0; i < patient._dialogButtonHandlers.size(); ++i) {
            const ButtonRef& option = patient._dialogButtonHandlers[i]->Container();
            if (option && !option->isContainingMiniGame) return i;
        }
        return 0;
    }
};

}  // namespace game::testing
