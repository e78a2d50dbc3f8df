#pragma once
// A micro-game for trying the orchestration without a real one: it closes by itself an authored time
// (unscaled, as reward screens run) after it opened, unless a button closed it first. Authored as a
// 2D and a 3D variant through the base's Is2DGame.
#include "core/flow/micro_game_manager.h"
#include "core/tween/tween_wrapper.h"

namespace game {

class TestMicroGame : public MicroGameTemplate {
  public:
    // Authored.
    float _openSeconds = 1;

  protected:
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;

  private:
    TweenWrapper _closeTimer;
};

void RegisterTestMicroGameTypes();

}  // namespace game
