#pragma once
// The base of the managers whose game is one level-root template per play: an authored array of
// level templates, the variant rule (index modulo the number of templates, with the tutorial
// replacement of a game that has one), and the root instantiated under the manager for the current
// play. The subclass supplies the ten members of the mini-game base; its before-activation hook calls
// `InstantiateLevelRoot`, and its after-activation hook starts the root it gets from `RootToStart`
// (none when no root was instantiated, and the dialogue then has its turn back).
#include <vector>

#include "core/flow/mini_game_manager.h"
#include "engine/assets/catalog.h"
#include "minigames/framework/level_variant.h"
#include "minigames/framework/master_controller.h"

namespace game {

class LevelRootMiniGameManager : public MiniGameManager {
  public:
    // The level-root games have neither a fail screen nor restarts or keys of their own.
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

    // Authored: the level templates, by address; their roots carry a MasterControllerBase subclass.
    std::vector<engine::AssetReference> levels;

    // The root of the current play, as the game's own class; null before activation or when the
    // template could not be instantiated.
    template <class Root = MasterControllerBase>
    Root* MasterController() const {
        return dynamic_cast<Root*>(_masterController.get());
    }

  protected:
    // The game's tutorial rule; null when index modulo the number of templates decides alone.
    virtual const TutorialRule* Tutorial() const { return nullptr; }

    // Chooses the variant for `levelIndex` and instantiates its template under the manager as the
    // root of this play, replacing the previous one. Null (logged) when there are no templates, the
    // template cannot be loaded, or its root has no MasterControllerBase.
    MasterControllerBase* InstantiateLevelRoot(int levelIndex);

    // The root of this play as `Root`, for the after-activation hook to start; null when this play has
    // none, and then a failure is handed back, since a play without its level could never end.
    template <class Root = MasterControllerBase>
    Root* RootToStart() {
        Root* root = MasterController<Root>();
        if (!root) HandBackUnplayable();
        return root;
    }
    void HandBackUnplayable();

    engine::Ref<MasterControllerBase> _masterController;
};

}  // namespace game
