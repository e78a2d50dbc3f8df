#pragma once
// The root component of one level template of a level-root game (rope, dress code, heart puzzle,
// hypnosis, match in 3D). Each game has a class of its own deriving from this one, with the fields
// its level needs (canvas, camera, the game's own objects); the objects of a level are started by
// the calls the template authors in `OnGameStart`, and `OnGameEnd` carries the calls of the end plus
// the manager's own listener (`OnGameEnd.AddListener(this, &MyManager::FinishGame)`).
#include "engine/core/component.h"
#include "engine/reflect/authored_event.h"

namespace game {

class MasterControllerBase : public engine::Behaviour {
  public:
    // Authored.
    engine::AuthoredEvent OnGameStart;
    engine::AuthoredEvent OnGameEnd;

    // Invokes `OnGameStart`. A game that hooks its own finish first overrides this and calls it.
    virtual void StartGame();
    // Invokes `OnGameEnd`.
    virtual void FinishGame();
};

}  // namespace game
