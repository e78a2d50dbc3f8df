#pragma once
// The match-in-3D game's manager: a level root per play, variant 0 the guided tutorial until the game
// has been finished once (then variant 2); the remote switch chooses the tap or the drag mechanic.
// It hands back with success 1.5 s after the last pair.
#include "minigames/framework/level_root_mini_game_manager.h"
#include "minigames/matchin3d/match_in_3d.h"

namespace game {

class MatchIn3DMiniGameManager : public LevelRootMiniGameManager {
  public:
    static constexpr const char* kFirstTimeKey = "MatchIn3DFirstTime";

    bool useTapMechanic = true;

    engine::Camera* MiniGameCamera() const override;
    engine::Canvas* MiniGameCanvas() const override;

    // The last pair is made: hands back 1.5 s later, once per play.
    void HandBack();

  protected:
    const TutorialRule* Tutorial() const override { return &_tutorial; }
    void OnJustBeforeMiniGameActivated(int levelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    TutorialRule _tutorial{kFirstTimeKey, 2};
    bool _handedBack = false;
};

void RegisterMatchIn3DTypes();

}  // namespace game
