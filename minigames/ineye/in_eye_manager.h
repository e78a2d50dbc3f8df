#pragma once
// The in-eye game: the chosen level variant placed under the game's manager object, the laser and
// the eye of the template, the tutorial hand on the very first level, and the finish sequence (the
// eye turns to the hit, the camera's outro, the hand-back through the mini-game manager).
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/catalog.h"
#include "engine/reflect/asset_address.h"
#include "minigames/ineye/eye.h"
#include "minigames/ineye/laser.h"

namespace game::ineye {

// The root of a level variant. A level needs at least one cast of the beam to reach the eye: a count
// below 1 is refused when the level's content is read.
class InEyeLevelManager : public engine::Behaviour {
  public:
    static constexpr int kMinReflections = 1;
    static constexpr int kMaxReflections = 16;

    // Authored.
    int _reflectionCount = 1;

    int GetReflectionCount() const { return _reflectionCount; }
};

class InEyeManager : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<LaserBehaviour> _laserBehaviour;
    engine::Ref<EyeBehaviour> _eyeBehaviour;
    engine::Ref<engine::Animator> _camAnimator;
    engine::Ref<InEyeTutorialHandManager> _tutorialHandManager;
    float _startDelayTime = 0.5f;
    float _outroDelayTime = 0.5f;
    float _gameFinishDelay = 1;
    float _xThreshold = 100;
    std::vector<engine::AssetReference> _levelList;

    // Places level variant i mod n and, after the start delay, starts the laser (and the tutorial hand
    // when i is 0).
    void Initialize(int minigameLevelIndex);
    void FinishGame(glm::vec3 hitPos);
    void Dispose();

    int LevelIndex() const { return _levelIndex; }
    InEyeLevelManager* Level() const { return _level.get(); }
    bool IsFinished() const { return _finished; }

  private:
    void StartPlay(int minigameLevelIndex);

    int _levelIndex = 0;
    engine::Ref<InEyeLevelManager> _level;
    bool _finished = false;
};

}  // namespace game::ineye
