#include "app/player/rate_us.h"

#include <random>

#include "core/contracts/main_scene.h"
#include "core/ui/ui_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "screens/rate_us/android_rate_us.h"

namespace therapist {
namespace {

constexpr int kReadingFrames = 30;   // a person reads the question before answering
constexpr double kRateChance = 0.5;  // how often the player agrees to rate

}  // namespace

bool RateUsPlayer::Play(PlayerContext& context) {
    game::UIManager* ui = game::contracts::MainSceneUI();
    game::AndroidRateUs* prompt =
        ui ? ui->GetOverlayUI<game::AndroidRateUs>(game::OverlayTypes::AndroidRateUsOverlayUI) : nullptr;
    if (!prompt || !prompt->IsOpen()) {
        _framesShown = 0;
        _answered = false;
        return false;
    }
    // After the answer the prompt plays its closing animation; the buttons no longer answer.
    if (_answered || !prompt->ButtonsEnabled() || engine::TestInput::pending() > 0) return true;
    if (++_framesShown < kReadingFrames) return true;
    const bool rate = std::bernoulli_distribution(kRateChance)(context.random);
    const engine::Button* button = rate ? prompt->_rateButton.get() : prompt->_noThanksButton.get();
    if (button && engine::TestInput::Tap(PathOf(button->gameObject()))) {
        _answered = true;
        context.transcript.Line("rate us  %s", rate ? "rates the game" : "no thanks");
    }
    return true;
}

}  // namespace therapist
