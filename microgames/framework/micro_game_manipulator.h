#pragma once
// Shows one micro-game in a scene of its own, without the orchestrator: at creation it captures the
// scene's lighting, places the micro-game (a 2D one under the authored canvas) and activates it over
// the authored mini-game.
#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"

namespace game {

class MiniGameManager;

class MicroGameManipulator : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::GameObject> MicroManagerObject;  // holds the micro-game among its children
    engine::Ref<game::MiniGameManager> MiniGameManager;  // the mini-game it opens over; may be absent
    engine::Ref<engine::Canvas> _2dCanvas;

    void Awake() override;
};

}  // namespace game
