#pragma once
// The hand-over between the patient dialogue (the main world) and the inner mini-games its options
// start: it hides the dialogue behind a snapshot, has the level flow load the inner game's record
// while the dialogue's level stays the current level, and on return disposes of the inner game,
// makes the dialogue the current mini-game again and tells it whether the inner game succeeded. It
// also decides what closing the level-complete popup does in a scene with the dialogue.
#include "core/data/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace game {

class DialogMiniGameManager;
class MiniGameManager;

class MGSBridge : public engine::Behaviour {
  public:
    // Authored (or found under the orchestrator as "SnapShotCamera"): the camera the snapshots copy.
    engine::Ref<engine::Camera> _snapCamera;

    // (success): an inner game has handed back; the dialogue's level root listens.
    engine::Event<bool> OnReturnMainScene;

    // The bridge of the scene; null before Initialize or once it is gone.
    static MGSBridge* Instance();
    // True while the scene has a bridge whose patient dialogue has not finished.
    static bool IsPatientDialogueUnfinished();

    // Called by the boot object when the scene has a bridge; nothing of the boot object is kept.
    void Initialize(engine::Behaviour* gameManager);

    // Starts an inner game (a dialogue option): reports the choice, hides the main world behind a
    // snapshot and has the level flow load the inner level.
    void LoadLevel(MiniGameTypes type, int levelIndex, bool restarted);
    // Ends an inner game. Without a manager (the inner game could not be loaded) the dialogue stays
    // the current mini-game and resumes as after a failure.
    void ReturnToMainWorld(MiniGameManager* currentMinigameManager, bool isSuccess, bool showTransition);
    // The level-complete popup has closed: loads the next level once the dialogue has finished.
    void OnLevelEndPopupClosed();

    // Operations a main world or an inner game may call: store this bridge as the scene's; restart
    // the inner level; add money to the session or to the stored money.
    void Manipulator_Initialize();
    void RestartLevel(MiniGameManager* currentMinigame, int levelIndex);
    void MiniGameRelatedScore(int score);
    void NonMiniGameRelatedScore(int score);

    virtual void EnableWorld();
    virtual void DisableWorld();

    DialogMiniGameManager* DialogMinigameManager() const;
    void SetDialogMinigameManager(DialogMiniGameManager* dialog);

  private:
    int CurrentStageOrder() const;
    // The authored camera, else the one under the orchestrator, which is found in the scene: the
    // boot object initialises the bridge before the orchestrator.
    engine::Camera* SnapCamera();

    engine::Ref<DialogMiniGameManager> _dialogMinigameManager;
    bool _isLevelFinish = false;
    int _lastPlayedMinigameLevelIndex = 0;
    // The type the last option asked for: what a failed hand-back reports.
    MiniGameTypes _lastPlayedMinigameType = MiniGameTypes::Tinder;
    // A hand-back is behind its snapshot: a second one would dispose of the dialogue and commit the
    // level again.
    bool _handingBack = false;
};

}  // namespace game
