#pragma once
// Stand-alone scene runners: `Manipulator` drives a mini-game placed in its scene through its phases
// without the orchestrator (no micro-games, no snapshot); `CreativeSceneManipulator` prepares the
// player data of such a scene. The mini-game still reaches the game core through the boot object's
// accessors, so a runner scene provides the managers the mini-game uses.
#include "core/data/game_data_manager.h"
#include "core/flow/mini_game_manager.h"
#include "engine/core/component.h"

namespace game {

class Manipulator : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<MiniGameManager> _manager;
    int _miniGameLevelIndex = 0;

    // Captures the scene's lighting, imposes the mini-game's and activates it.
    void Awake() override;
    // After the mini-game's finish delay: deactivates the mini-game through its phases and destroys it.
    void FinishMiniGame();
};

class CreativeSceneManipulator : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<MiniGameManager> _manager;
    engine::Ref<game::GameDataManager> GameDataManager;

    void Awake() override;
    void FinishMiniGame();
};

}  // namespace game
