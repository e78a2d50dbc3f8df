// Plays the look-at-the-patient game as a person would: holds a finger on the screen to open the
// blinds, sweeps it to look around, and lets go as soon as the red alert shows, then looks again
// until the bar is full. A careless player (now and then, as the seed says) keeps watching through
// the alert and loses the level to its second chance.
#include <glm/glm.hpp>
#include <random>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/test_input.h"
#include "minigames/lookcrazyone/look_crazy_one_minigame_manager.h"

namespace therapist {
namespace {

constexpr double kCarelessChance = 0.3;
constexpr int kRestFrames = 20;       // before the first look and between two looks
constexpr int kTakeFrames = 5;        // a held finger has opened the blinds by then
constexpr int kSweepEveryFrames = 8;  // a small move of the finger, which turns the view
constexpr float kSweepPixels = 60;

class LookCrazyOneStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext& context) override {
        using namespace game::lookcrazyone;
        auto* manager = dynamic_cast<game::LookCrazyOne_MinigameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        LookCrazyOne_GameplayManager* gameplay = manager ? manager->Gameplay() : nullptr;
        BlindController* blinds = gameplay ? gameplay->_blindController.get() : nullptr;
        LookCrazyOne_CrazyController* patient = gameplay ? gameplay->_crazyPerson.get() : nullptr;
        LookCrazyOne_FillerBarBehaviour* bar = gameplay ? gameplay->_fillerBarBehaviour.get() : nullptr;
        if (!blinds || !patient || !bar || !blinds->_inputManager || _over) return;
        if (!manager->gameObject()->activeInHierarchy() || engine::TestInput::pending() > 0) return;
        if (!_decided) {
            _decided = true;
            _careless = std::bernoulli_distribution(kCarelessChance)(context.random);
        }
        const engine::Animator* mood = patient->_animator.get();
        if (bar->FillAmount() >= 1 || (mood && mood->IsInState("Angry"))) {
            // The level is over: the finger comes off the screen before anything else is tapped.
            if (_holding) engine::TestInput::Release(0);
            _holding = false;
            _over = true;
            context.transcript.Line(
                "look LookCrazyOne  %d looks  %s", _looks,
                bar->FillAmount() >= 1 ? "bar full, won" : "watched too long, the patient got angry");
            return;
        }
        if (_holding) {
            // A press the blinds did not take (the screen was not listening yet) is tried again.
            if (++_held > kTakeFrames && !blinds->IsLooking()) {
                engine::TestInput::Release(0);
                _holding = false;
                _rest = kRestFrames;
                return;
            }
            const engine::Image* alert = patient->_redAlertImage.get();
            if (!_careless && alert && alert->color.a > 0) {
                engine::TestInput::Release(0);
                _holding = false;
                _rest = kRestFrames;
                return;
            }
            if (_held % kSweepEveryFrames == 0) {
                _sweep = -_sweep;
                engine::TestInput::Move(
                    0, _pressedAt + glm::vec2(_sweep * kSweepPixels, _sweep * kSweepPixels / 4));
            }
            return;
        }
        if (_rest > 0) {
            --_rest;
            return;
        }
        auto point = engine::TestInput::ScreenPointOf(PathOf(blinds->_inputManager->gameObject()));
        if (!point) return;
        _pressedAt = *point;
        engine::TestInput::Press(0, _pressedAt);
        _holding = true;
        _held = 0;
        ++_looks;
    }

  private:
    bool _decided = false;
    bool _careless = false;
    bool _holding = false;
    bool _over = false;
    int _held = 0;
    int _rest = kRestFrames;
    int _looks = 0;
    float _sweep = 1;
    glm::vec2 _pressedAt{0};
};

const StrategyRegistrar registrar("LookCrazyOne_MinigameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new LookCrazyOneStrategy); });

}  // namespace
}  // namespace therapist
