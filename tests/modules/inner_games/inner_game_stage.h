#pragma once
// The real main scene with a patient of content/: the dialogue is played through input (the prompt,
// an option, the rating slider) until an option launches the inner game under test; then the game's
// own test plays it through input, and the stage reports the hand-back, what the patient answered and
// the dialogue carrying on. The inner games' own tests and the end-to-end ones share it.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/modules.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/test_input.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"
#include "tests/core/boot/main_scene_fixture.h"

namespace game::testing {

class InnerGameStage : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::InstallModules();
    }

  public:
    static std::string PathOf(const engine::GameObject* object) { return engine::TestInput::PathOf(object); }

  protected:
    static PatientLevelManager* Patient() {
        auto* dialog =
            dynamic_cast<PatientDialogMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
        return dialog && dialog->gameObject()->activeInHierarchy() ? dialog->CurrentLevel() : nullptr;
    }

    // What the patient's balloon says.
    static std::string PatientSays() {
        PatientLevelManager* level = Patient();
        PatientBehaviour* patient = level ? level->GetComponentInChildren<PatientBehaviour>(true) : nullptr;
        return patient && patient->_textBubble ? patient->_textBubble->text : std::string();
    }

    // Boots on this level order and plays the patient's dialogue until an option that launches
    // `type` has been tapped; earlier stages take a plain option and a rating. The option tapped, or
    // none when the patient never offered it.
    const ButtonContainer* LaunchFromPatient(const std::string& levelOrder, MiniGameTypes type) {
        BootAnsweringLater(levelOrder);
        return LaunchNext(type);
    }

    // Goes on with the running patient until an option launches `type`.
    const ButtonContainer* LaunchNext(MiniGameTypes type) {
        const ButtonContainer* launched = nullptr;
        TickUntil([&] {
            if (!launched) launched = Step(type);
            return launched != nullptr;
        });
        handedBack.reset();
        if (launched && !_listening) {
            if (MGSBridge* bridge = MGSBridge::Instance()) {
                bridge->OnReturnMainScene.Subscribe([this](bool success) {
                    handedBack = success;
                    handBacks.push_back(success);
                });
                _listening = true;
            }
        }
        return launched;
    }

    // Boots on the patient `levelId` alone and plays its dialogue until the option launching `type`
    // has been tapped and that game, of class M, is active; null when it never was.
    template <class M>
    M* LaunchFromDialogue(const std::string& levelId, MiniGameTypes type) {
        return LaunchFromPatient("\"" + levelId + "\"", type) ? WaitForInnerGame<M>() : nullptr;
    }

    // After the hand-back: the dialogue is the running game again and its slider opens for the stage.
    bool DialogueResumes() {
        return TickUntil([] {
            PatientLevelManager* patient = Patient();
            return patient && patient->_sliderController && patient->_sliderController->IsReady();
        });
    }

    static glm::vec2 ScreenCentre() { return {540, 960}; }

    // The running inner game once it is active, as its manager's class.
    template <class M>
    M* WaitForInnerGame() {
        M* game = nullptr;
        TickUntil([&] {
            game = dynamic_cast<M*>(MiniGameSystemManager::CurrentMiniGameManager());
            return game && game->gameObject()->activeInHierarchy();
        });
        return game;
    }

    // Ticks until the inner game has handed back and the patient has answered the option.
    bool WaitForAnswer(const ButtonContainer& option) {
        return TickUntil([&] {
            if (!handedBack) return false;
            const std::string said = PatientSays();
            return said == option.patientAnswer || said == option.alternativePatientText;
        });
    }

    // A tap on the screen point of a 3D object, as this camera shows it.
    static void TapThrough(const engine::Camera& camera, glm::vec3 world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        engine::TestInput::TapAt({screen.x, screen.y});
    }
    static glm::vec2 ScreenOf(const engine::Camera& camera, glm::vec3 world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Every error and exception logged so far, one a line, for a failure message.
    std::string Errors() {
        std::string out;
        for (const auto& entry : log().Entries())
            if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception)
                out += entry.message + "\n";
        return out;
    }

    // The last hand-back since the launch, and every hand-back in order.
    std::optional<bool> handedBack;
    std::vector<bool> handBacks;

  private:
    // One look at the dialogue: the option tapped when it launched `type`.
    const ButtonContainer* Step(MiniGameTypes type) {
        PatientLevelManager* level = Patient();
        if (!level || engine::TestInput::pending() > 0) return nullptr;
        if (level != _patient) {
            _patient = level;
            _started = false;
            _reading = 0;
        }
        if (!_started) {
            SliderController* slider = level->_sliderController.get();
            GenericInputHandler* surface = slider ? slider->GetGenericInputHandler() : nullptr;
            if (++_reading < 30 || !surface || !surface->gameObject()->activeInHierarchy()) return nullptr;
            engine::TestInput::Tap(PathOf(surface->gameObject()));
            _started = true;
            return nullptr;
        }
        if (level->IsWaitingForChoice()) {
            DialogButtonHandler* plain = nullptr;
            DialogButtonHandler* toFigure = nullptr;  // taken when the stage offers nothing plainer
            for (const auto& ref : level->_dialogButtonHandlers) {
                DialogButtonHandler* button = ref.get();
                if (!button || button->IsDisabled() || !button->Container()) return nullptr;
                const ButtonContainer& option = *button->Container();
                engine::GameObject* target =
                    button->_buttonParent ? button->_buttonParent.get() : button->gameObject();
                if (option.isContainingMiniGame && option.miniGameType == type) {
                    engine::TestInput::Tap(PathOf(target));
                    _rated = false;
                    return &option;
                }
                if (!option.isContainingMiniGame && !option.isLeadingToFigure && !plain) plain = button;
                if (!option.isContainingMiniGame && option.isLeadingToFigure && !toFigure) toFigure = button;
            }
            if (!plain) plain = toFigure;
            if (plain) {
                engine::TestInput::Tap(
                    PathOf(plain->_buttonParent ? plain->_buttonParent.get() : plain->gameObject()));
                _rated = false;
            }
            return nullptr;
        }
        SliderController* slider = level->_sliderController.get();
        if (slider && slider->IsReady() && !_rated) {
            engine::RectTransform* handle = slider->_sliderRect.get();
            auto from =
                handle ? engine::TestInput::ScreenPointOf(PathOf(handle->gameObject())) : std::nullopt;
            if (!from) return nullptr;
            engine::TestInput::Press(0, *from);
            engine::TestInput::Move(0, *from + glm::vec2(40, 0));
            engine::TestInput::Move(0, *from + glm::vec2(80, 0));
            engine::TestInput::Release(0);
            _rated = true;
        }
        return nullptr;
    }

    PatientLevelManager* _patient = nullptr;
    bool _started = false;
    bool _rated = false;
    int _reading = 0;
    bool _listening = false;
};

}  // namespace game::testing
