#pragma once
// A mini-game for trying the level flow without a real game: built on the template mini-game, it
// finishes by itself an authored time after it became active, with an authored outcome, and can be
// asked to report a stage or a score on the way; while active, each tap on the game (not on
// the screen's buttons) reports a stage. With a fail screen, a lost game asks for a second chance.
#include "core/standalone/template_mini_game_manager.h"
#include "core/tween/tween_wrapper.h"

namespace game {

class TestMiniGameManager : public TemplateMiniGameManager {
  public:
    // Authored.
    float _playSeconds = 1;  // unscaled seconds from activation to the finish
    bool _succeeds = true;
    int _scorePerStage = 0;       // primary money gained with each reported stage
    bool _hasFailScreen = false;  // a lost game asks for a second chance instead of finishing

    bool HasFailScreen() const override { return _hasFailScreen; }

    // A stage is over (counted automatically), with its score gain.
    void CompleteStage(bool isSuccess);

  protected:
    void Update() override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    // A paused mini-game (its object switched off, as under the chest room) does not play on.
    void OnEnable() override { _finishTimer.Resume(); }
    void OnDisable() override { _finishTimer.Pause(); }

  private:
    TweenWrapper _finishTimer;
    bool _playing = false;  // from the activation to the finish
};

void RegisterTestMiniGameTypes();

}  // namespace game
