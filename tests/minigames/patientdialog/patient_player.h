#pragma once
// Plays one patient in tests as a thumb would, through the input queue only: taps the prompt, the
// option and classification buttons by their paths, and drags the slider handle to a rating. Each
// step ticks until the screen is ready for it and reports false when it never became ready.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/ui/test_input.h"
#include "minigames/patientdialog/patient_level_manager.h"

namespace game::testing {

inline std::string PathOf(const engine::GameObject* object) {
    return engine::TestInput::PathOf(object);
}

class PatientPlayer {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit PatientPlayer(std::function<PatientLevelManager*()> level) : _level(std::move(level)) {}

    // Ticks until `done` holds, at most `limit` frames.
    static bool TickUntil(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit && !done(); ++i) engine::Runtime::Current().Tick(1, kFrame);
        return done();
    }
    static void TickSeconds(double seconds) {
        engine::Runtime::Current().Tick(static_cast<int>(seconds * 60 + 0.5), kFrame);
    }

    // The first press on the slider's input surface.
    bool Start() const {
        PatientLevelManager* level = _level();
        if (!level || !level->_sliderController) return false;
        const bool tapped =
            engine::TestInput::Tap(PathOf(level->_sliderController->GetGenericInputHandler()->gameObject()));
        return tapped && TickUntil([] { return engine::TestInput::pending() == 0; });
    }

    // Whether every option button shows an option and takes presses.
    bool OptionsReady() const {
        PatientLevelManager* level = _level();
        if (!level || !level->IsWaitingForChoice()) return false;
        for (const auto& button : level->_dialogButtonHandlers)
            if (!button || button->IsDisabled() || !button->Container()) return false;
        return true;
    }
    bool WaitForOptions() const {
        return TickUntil([this] { return OptionsReady(); });
    }

    // Taps option button `index` once the options are shown.
    bool Choose(std::size_t index) const {
        if (!WaitForOptions() || !TapButton(*_level()->_dialogButtonHandlers.at(index))) return false;
        // Dispatched: the pulse has ended and the stage took the choice.
        return TickUntil(
            [this] { return engine::TestInput::pending() == 0 && !_level()->IsWaitingForChoice(); });
    }
    static bool TapButton(const DialogButtonHandler& button) {
        return engine::TestInput::Tap(
            PathOf(button._buttonParent ? button._buttonParent.get() : button.gameObject()));
    }

    bool WaitForSlider() const {
        return TickUntil([this] {
            PatientLevelManager* level = _level();
            return level && level->_sliderController && level->_sliderController->IsReady();
        });
    }
    // Drags the handle so that the slider shows `rating`, then lifts the finger; the bar then fills.
    bool DragTo(int rating) const {
        if (!WaitForSlider()) return false;
        SliderController& slider = *_level()->_sliderController;
        engine::RectTransform* handle = slider._sliderRect.get();
        auto from = engine::TestInput::ScreenPointOf(PathOf(handle->gameObject()));
        if (!from) return false;
        const float span = slider._xMaxClamp - slider._xMinClamp;
        const float targetX = slider._xMinClamp + span * static_cast<float>(rating) / slider._sliderFill;
        const float pixels = (targetX - handle->anchoredPosition().x) / slider._stepValue;
        // The first move passes the drag threshold on its own, so every later pixel counts.
        constexpr float kPastThreshold = 40;
        engine::TestInput::Press(0, *from);
        engine::TestInput::Move(0, *from + glm::vec2(pixels >= 0 ? -kPastThreshold : kPastThreshold, 0));
        engine::TestInput::Move(0, *from + glm::vec2(pixels, 0));
        engine::TestInput::Release(0);
        return TickUntil([] { return engine::TestInput::pending() == 0; });
    }
    // Rates the running stage and waits until the rating is confirmed and the slider has closed.
    bool Rate(int rating) const {
        PatientLevelManager* level = _level();
        const std::size_t before = level ? level->StageResults().size() : 0;
        if (!DragTo(rating)) return false;
        return TickUntil([this, before] {
            PatientLevelManager* l = _level();
            return l && l->StageResults().size() > before &&
                   !l->_sliderController->gameObject()->activeSelf();
        });
    }
    // Chooses option `index` (and figure choice `figure` when it opens the figure choices) and rates.
    bool PlayStage(std::size_t index, int rating, std::size_t figure = 0) const {
        if (!Choose(index)) return false;
        if (WaitForOptionsOrSlider() && OptionsReady() && !Choose(figure)) return false;
        return Rate(rating);
    }

    bool ClassificationReady() const {
        PatientLevelManager* level = _level();
        if (!level || !level->_decisionStageController) return false;
        auto& panel = *level->_decisionStageController;
        if (!panel.gameObject()->activeInHierarchy()) return false;
        for (const auto& button : panel._decisionButtons.buttons)
            if (!button || button->IsDisabled()) return false;
        return true;
    }
    bool Classify(Decision decision) const {
        if (!TickUntil([this] { return ClassificationReady(); })) return false;
        for (const auto& button : _level()->_decisionStageController->_decisionButtons.buttons)
            if (button->_decision == decision) return TapButton(*button);
        return false;
    }

  private:
    bool WaitForOptionsOrSlider() const {
        return TickUntil([this] {
            PatientLevelManager* level = _level();
            return OptionsReady() ||
                   (level && level->_sliderController && level->_sliderController->IsReady());
        });
    }

    std::function<PatientLevelManager*()> _level;
};

}  // namespace game::testing
