#include "engine/core/modules.h"
#include "minigames/heartpuzzle/heart_puzzle_types.h"

// The heart-puzzle game's component types and methods, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_heartpuzzle) {
    game::RegisterHeartPuzzleTypes();
}
