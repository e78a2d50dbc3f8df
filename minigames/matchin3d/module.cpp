#include "engine/core/modules.h"
#include "minigames/matchin3d/match_in_3d_mini_game_manager.h"

// The match-in-3D game's component types, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_matchin3d) {
    game::RegisterMatchIn3DTypes();
}
