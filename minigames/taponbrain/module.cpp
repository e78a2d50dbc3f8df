#include "engine/core/modules.h"
#include "minigames/taponbrain/tap_on_brain_mini_game_manager.h"

// The tap-on-brain game's component types, which its templates name.
ENGINE_MODULE_INSTALLER(minigames_taponbrain) {
    game::RegisterTapOnBrainTypes();
}
