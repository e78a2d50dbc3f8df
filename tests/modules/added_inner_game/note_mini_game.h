#pragma once
// An inner game brought by a module of its own: a mini-game with a type value that the mini-game type
// enum does not declare, which its module adds under the name "Note". It shows through a camera of
// its own and finishes when it is answered.
#include "core/data/game_types.h"
#include "core/flow/mini_game_manager.h"
#include "engine/render/camera.h"

namespace game::testing {

inline constexpr auto kNoteGame = static_cast<MiniGameTypes>(40);

class NoteMiniGame : public MiniGameManager {
  public:
    int activatedLevelIndex = -1;

    void Answer(bool right) { FinishMiniGame(right, 0); }

    engine::Camera* MiniGameCamera() const override { return _camera.get(); }
    engine::Canvas* MiniGameCanvas() const override { return nullptr; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

  protected:
    void Awake() override;
    void OnJustBeforeMiniGameActivated(int levelIndex) override { activatedLevelIndex = levelIndex; }
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

  private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game::testing
